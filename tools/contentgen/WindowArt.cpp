// The window item: a boarded, dusty window with cobwebs, bugs and cracked
// panes, the parts that restore it, its two finished looks and the tools.
// The window pictures share one layout (frame.png's 480 × 540 pixels, 100 to
// a world unit): the opening is x 60…420, y 40…460, split by a 20-pixel
// cross into four panes of 170 × 200; the sill is the band y 500…540.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Canvas.h"
#include "Content.h"

namespace gen {
namespace {

// Soft top-left light with a darker rim, as on the first level's pictures.
std::function<Rgba(V2, float)> Lit(Rgba base, V2 centre, float radius, float rim = 10.0f) {
    return LitShader(base, centre, radius, rim, 0.08f);
}

// Planks: a base colour with streaks of grain running along x (or y).
std::function<Rgba(V2, float)> Wood(Rgba base, uint32_t seed, bool alongY = false, float rim = 6.0f) {
    return [=](V2 p, float d) {
        // The grain is sampled 15 times more slowly along u (divided by 90) than across it in v
        // (divided by 6), which stretches the noise into long streaks. Swapping the axes with
        // alongY turns the streaks upright.
        float u = alongY ? p.y : p.x, v = alongY ? p.x : p.y;
        float grain = Fbm(u / 90.0f, v / 6.0f, 3, seed);
        // Adding the grain to the sine's phase makes the rings wander with the streaks instead of
        // forming ruler-straight bands.
        float ring = 0.5f + 0.5f * std::sin(v * 0.9f + grain * 9.0f);
        Rgba c = Shade(base, 0.9f + 0.14f * grain + 0.05f * ring);
        // d is the distance to the shape's edge, negative inside, so the wood loses up to a
        // quarter of its brightness over the last rim pixels.
        return Shade(c, 1.0f - 0.25f * Smooth(-rim, 0.0f, d));
    };
}

// ---- the window layout ---------------------------------------------------

struct Rect {
    // Left, top, right and bottom edges, not a corner and a size; y grows downward. half() gives
    // half extents because that is what Box takes.
    float x0, y0, x1, y1;
    V2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    V2 half() const { return {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}; }
};
constexpr Rect kOuter{20, 0, 460, 500};
constexpr Rect kOpening{60, 40, 420, 460};
// Top-left, top-right, bottom-left, bottom-right. The 20-pixel gaps between them are the bars of
// CrossV and CrossH, so the three definitions must change together.
constexpr Rect kPanes[4] = {{60, 40, 230, 240}, {250, 40, 420, 240}, {60, 260, 230, 460}, {250, 260, 420, 460}};
// Starts 6 pixels above the frame's lower edge at 500. The sill is drawn after the frame, so the
// overlap leaves no gap at the frame's rounded bottom corners.
constexpr Rect kSill{0, 494, 480, 540};

Sdf BoxOf(Rect r, float round = 0.0f) { return Box(r.centre(), r.half(), round); }

// The garden seen through the opening: sky, a cloud, a tree and a hedge.
void DrawOutside(Canvas& c, V2 o) {
    // Coordinates below are local to the opening; o moves them onto the canvas. One drawing thus
    // serves outside.png with o at (0, 0) and the finished look with o at (60, 40).
    auto at = [o](float x, float y) { return V2{o.x + x, o.y + y}; };
    // The clip for the scenery. The hedge box, for example, runs from local x -10 to 370 in a
    // 360-pixel opening and would otherwise spill under and past the frame.
    const Rect r{o.x, o.y, o.x + 360, o.y + 420};
    c.Fill(BoxOf(r), VGrad(Hex(0x7CC8F2), Hex(0xCDEBFA), r.y0, r.y1), 0.5f);
    Sdf cloud = Union(Union(Circle(at(90, 90), 34), Circle(at(130, 74), 42)), Union(Circle(at(172, 92), 30), Box(at(130, 110), {70, 14}, 14)));
    c.Fill(Intersect(cloud, BoxOf(r)), Hex(0xFFFFFF, 0.95f));
    c.Fill(Intersect(Circle(at(300, 60), 26), BoxOf(r)), Hex(0xFFE27A));
    c.Fill(Intersect(Box(at(270, 330), {12, 60}), BoxOf(r)), Hex(0x8A5A33));
    Sdf crown = Union(Circle(at(270, 250), 58), Union(Circle(at(230, 280), 40), Circle(at(312, 282), 42)));
    c.Fill(Intersect(crown, BoxOf(r)), Lit(Hex(0x5DB04A), at(260, 240), 80, 12));
    Sdf hedge = Intersect(Union(Box(at(180, 392), {190, 34}), Circle(at(60, 360), 40)), BoxOf(r));
    c.Fill(hedge, [](V2 p, float) { return Shade(Hex(0x4E9A3E), 0.9f + 0.2f * Fbm(p.x / 14, p.y / 14, 3, 0x11E5u)); });
}

// The frame box with its opening cut out, and the sill under it.
void DrawFrame(Canvas& c, Rgba wood, bool painted, uint32_t seed) {
    Sdf outer = BoxOf(kOuter, 6), opening = BoxOf(kOpening, 2);
    // The opening is left unpainted rather than filled, so whatever lies behind the frame, such as
    // the garden and panes in DrawWindowLook, stays visible through it.
    Sdf frame = Subtract(outer, opening);
    c.Shadow(frame, {0, 5}, 6, 0.25f);
    // Painted wood is a smooth lit colour without grain, and seed then has no effect on the
    // picture.
    if (painted) c.Fill(frame, Lit(wood, kOuter.centre(), 260, 8));
    else c.Fill(frame, Wood(wood, seed));
    // Bevel: a light inner lip and a dark line around the opening.
    c.Fill(Ring(BoxOf({kOpening.x0 - 8, kOpening.y0 - 8, kOpening.x1 + 8, kOpening.y1 + 8}, 4), 1.5f), Hex(0xFFFFFF, 0.35f));
    c.Fill(Ring(opening, 2.0f), Shade(wood, 0.55f));
    Sdf sill = BoxOf(kSill, 5);
    c.Shadow(sill, {0, 4}, 5, 0.3f);
    if (painted) c.Fill(sill, Lit(Shade(wood, 0.96f), kSill.centre(), 240, 6));
    else c.Fill(sill, Wood(Shade(wood, 0.92f), seed + 1));
    c.Fill(BoxOf({kSill.x0 + 4, kSill.y0 + 2, kSill.x1 - 4, kSill.y0 + 8}, 3), Hex(0xFFFFFF, 0.3f));
}

// The cross between the panes, in the frame's layout.
Rect CrossV() { return {230, 40, 250, 460}; }
// Crosses CrossV in the square x 230…250, y 240…260. Whichever bar is drawn later covers the other
// there; DrawWindowLook draws this one second.
Rect CrossH() { return {60, 240, 420, 260}; }

void DrawBar(Canvas& c, Rect r, Rgba wood, bool painted, uint32_t seed) {
    Sdf bar = BoxOf(r, 3);
    c.Shadow(bar, {2, 3}, 3, 0.25f);
    if (painted) c.Fill(bar, Lit(wood, r.centre(), 200, 4));
    else c.Fill(bar, Wood(wood, seed, r.y1 - r.y0 > r.x1 - r.x0, 4));
}

void DrawCleanPane(Canvas& c, Rect r) {
    Sdf pane = BoxOf(r);
    // The alpha stays between 0.35 and 0.45, so the garden shows through the glass. Clamp01 holds
    // the gradient at its end colours for soft edge pixels that fall just outside r.
    c.Fill(pane, [=](V2 p, float) { return Mix(Hex(0xDDF4FF, 0.35f), Hex(0xA9DDF5, 0.45f), Clamp01((p.y - r.y0) / (r.y1 - r.y0))); });
    const float w = r.x1 - r.x0, h = r.y1 - r.y0;
    // The glints are placed as fractions of the pane, so the same code fits the 170 × 200 panes
    // and the smaller glass piece.
    Sdf shine = Polygon({{r.x0 + w * 0.15f, r.y0 + h * 0.55f}, {r.x0 + w * 0.55f, r.y0 + h * 0.1f},
                         {r.x0 + w * 0.72f, r.y0 + h * 0.1f}, {r.x0 + w * 0.32f, r.y0 + h * 0.55f}});
    c.Fill(Intersect(shine, pane), Hex(0xFFFFFF, 0.45f));
    c.Fill(Intersect(Capsule({r.x0 + w * 0.6f, r.y0 + h * 0.62f}, {r.x0 + w * 0.85f, r.y0 + h * 0.32f}, 5), pane), Hex(0xFFFFFF, 0.35f));
}

// A cracked, grimy pane with a star of cracks and a hole near its middle.
void DrawCrackedPane(Canvas& c, Rect r, uint32_t seed) {
    Sdf pane = BoxOf(r);
    // The centre shared by the hole, the cracks and the ring; (93.5, 90) in a 170 × 200 pane.
    const V2 hit{r.x0 + (r.x1 - r.x0) * 0.55f, r.y0 + (r.y1 - r.y0) * 0.45f};
    Sdf hole = Polygon({{hit.x - 18, hit.y - 6}, {hit.x - 4, hit.y - 20}, {hit.x + 14, hit.y - 10}, {hit.x + 20, hit.y + 8},
                        {hit.x + 2, hit.y + 18}, {hit.x - 14, hit.y + 12}});
    // The hole is cut from the fill, not painted over it, so it stays see-through. Noise below
    // 0.35 gives the paler glass and noise above 0.75 the full grime, with a blend between.
    c.Fill(Subtract(pane, hole), [=](V2 p, float) {
        float n = Fbm(p.x / 30, p.y / 30, 4, seed);
        return Mix(Hex(0xB9CBC8, 0.7f), Hex(0x8C8A70, 0.85f), Smooth(0.35f, 0.75f, n));
    });
    for (int i = 0; i < 9; i++) {
        // Nine cracks sit 40 degrees apart, each turned by at most about 17 degrees more. The
        // jitter is smaller than the step, so two cracks can't swap places or fall on one another.
        float a = float(i) * 2.0f * kPi / 9.0f + 0.3f * float(Hash(seed + uint32_t(i)) % 100) / 100.0f;
        // Lengths run from 60 to 119 pixels, which can pass the pane's border; the Intersect below
        // cuts them off there.
        float len = 60.0f + float(Hash(seed * 3 + uint32_t(i)) % 60);
        V2 dir{std::cos(a), std::sin(a)};
        // Moving the middle point 6 pixels sideways bends the crack. It starts 16 pixels from the
        // hit point, about where the edge of the hole lies.
        V2 mid = hit + dir * (len * 0.5f) + V2{-dir.y, dir.x} * 6.0f;
        c.Fill(Intersect(Curve({hit + dir * 16.0f, mid, hit + dir * len}, 1.8f, 0.8f), pane), Hex(0xFFFFFF, 0.85f));
    }
    c.Fill(Intersect(Ring(Circle(hit, 44), 1.4f), pane), Hex(0xFFFFFF, 0.6f));
    c.Fill(Intersect(Ring(hole, 1.5f), pane), Hex(0xFFFFFF, 0.9f));
}

// A hanging curtain, gathered at the top rod, in folds down to a hem.
void DrawCurtain(Canvas& c, Rect r, Rgba cloth, bool tieBack) {
    const float w = r.x1 - r.x0;
    // The third point is the waist. With tieBack a 120-pixel curtain is drawn in by 30 pixels at
    // 62% of its height; without it the point lies on the straight right edge and the outline is a
    // plain rectangle.
    Sdf shape = Polygon({{r.x0, r.y0}, {r.x1, r.y0}, {r.x1 - (tieBack ? w * 0.25f : 0.0f), r.y0 + (r.y1 - r.y0) * 0.62f},
                         {r.x1, r.y1}, {r.x0, r.y1}}, 4);
    c.Shadow(shape, {4, 6}, 6, 0.25f);
    c.Fill(shape, [=](V2 p, float d) {
        // Two and a half waves across the width, with light folds at 10%, 50% and 90%. The folds
        // depend on x alone, so they hang straight even where the tie narrows the cloth.
        float fold = 0.5f + 0.5f * std::sin((p.x - r.x0) / w * kPi * 5.0f);
        Rgba k = Shade(cloth, 0.82f + 0.22f * fold);
        return Shade(k, 1.0f - 0.2f * Smooth(-6, 0, d));
    });
    c.Fill(BoxOf({r.x0, r.y1 - 14, r.x1, r.y1}, 3), Shade(cloth, 0.75f));
    if (tieBack) c.Fill(Box({r.x1 - w * 0.25f - 4, r.y0 + (r.y1 - r.y0) * 0.62f}, {w * 0.42f, 8}, 6), Hex(0xF2C94C));
    for (int i = 0; i < 5; i++)   // the rings on the rod
        c.Fill(Ring(Circle({r.x0 + w * (0.1f + 0.2f * float(i)), r.y0 + 2}, 7), 2.0f), Hex(0xB88A3A));
}

// ---- the dirt ------------------------------------------------------------

void DrawDust(Canvas& c) {
    c.Paint([](V2 p) {
        float n = Fbm(p.x / 40, p.y / 40, 5, 0xD057u), fine = Fbm(p.x / 6, p.y / 6, 2, 0x77A1u);
        float streak = 0.5f + 0.5f * std::sin(p.x * 0.05f + n * 6.0f);
        Rgba k = Mix(Hex(0x9C8F78), Hex(0x6E6450), n);
        k = Shade(k, 0.92f + 0.14f * fine);
        // With n in 0…1 the alpha lies between 0.62 and 0.95, so the dust dims the window without
        // hiding it fully.
        k.a = 0.62f + 0.25f * n + 0.08f * streak;
        return k;
    });
    // Finger-drawn smears and specks make it read as dust.
    for (uint32_t i = 0; i < 40; i++) {
        // The moduli are the size of dust.png and must follow it. Steps of 5 in the hash input
        // keep the x, y and radius draws of different specks from sharing a value.
        V2 p{float(Hash(i * 5 + 1) % 480), float(Hash(i * 5 + 2) % 540)};
        c.Fill(Circle(p, 2.0f + float(Hash(i * 5 + 3) % 4)), Hex(0x5A503F, 0.55f));
    }
}

void DrawGrime(Canvas& c) {
    // Fills the 448 × 64 picture, 28 by 4 blocks of 16 pixels, except for a 2-pixel margin on all
    // sides.
    Sdf strip = Box({224, 32}, {222, 30}, 6);
    c.Fill(strip, [](V2 p, float d) {
        float n = Fbm(p.x / 18, p.y / 10, 4, 0x6E1Au);
        Rgba k = Mix(Hex(0x4D5A33), Hex(0x2E2A1E), n);
        // The edges are passed in falling order, so the result drops from 1 at 4 pixels inside the
        // strip to 0 at 2 pixels outside and the grime has a soft border.
        k.a = (0.8f + 0.2f * n) * Smooth(2, -4, d);
        return k;
    });
    for (uint32_t i = 0; i < 12; i++) {   // drips
        float x = 20.0f + float(Hash(i + 90) % 408);
        // The longest drip ends at y 59 and its radius adds 3, which reaches 62, the lower edge of
        // the strip.
        c.Fill(Capsule({x, 46}, {x + 1, 50.0f + float(Hash(i + 50) % 10)}, 3), Hex(0x3A3F24, 0.85f));
    }
}

void DrawBoard(Canvas& c) {
    // The points (300, 76), (292, 68) and (270, 78) form a small chip in the lower edge.
    Sdf plank = Polygon({{6, 18}, {474, 8}, {476, 70}, {300, 76}, {292, 68}, {270, 78}, {8, 74}}, 6);
    c.Shadow(plank, {0, 6}, 6, 0.35f);
    c.Fill(plank, Wood(Hex(0x9A7650), 0xB0A4u));
    c.Fill(Intersect(plank, Capsule({30, 44}, {450, 38}, 1.5f)), Hex(0x5E4428, 0.6f));
    // Nail columns at both ends and one off centre, two nails in each. The light's centre is
    // shifted up and left to agree with the highlight dot.
    for (float x : {40.0f, 440.0f, 150.0f})
        for (float y : {28.0f, 58.0f}) {
            c.Fill(Circle({x, y}, 7), Lit(Hex(0x8D9196), {x - 2, y - 2}, 8, 3));
            c.Fill(Circle({x - 2, y - 2}, 2), Hex(0xFFFFFF, 0.6f));
        }
}

void DrawCobweb(Canvas& c) {
    // A corner web: spokes from the top-left corner, threads between them.
    const V2 hub{14, 14};
    const Rgba thread = Hex(0xFFFFFF, 0.85f);
    // Seven spokes bound six gaps of 15 degrees, hence <= here and < in the loop over the threads.
    // Both loops must use the same angles, or the threads would miss the spokes.
    for (int s = 0; s <= 6; s++) {
        float a = float(s) / 6.0f * kPi * 0.5f;
        c.Fill(Capsule(hub, hub + V2{std::cos(a), std::sin(a)} * 190.0f, 1.4f), thread);
    }
    for (int k = 1; k <= 6; k++) {
        // k starts at 1, so r is never zero in the division below. The outermost thread, at 168,
        // stays inside the 190-pixel spokes.
        float r = 28.0f * float(k);
        for (int s = 0; s < 6; s++) {
            float a0 = float(s) / 6.0f * kPi * 0.5f, a1 = float(s + 1) / 6.0f * kPi * 0.5f;
            V2 p0 = hub + V2{std::cos(a0), std::sin(a0)} * r, p1 = hub + V2{std::cos(a1), std::sin(a1)} * r;
            // The chord's middle is about 0.99 r from the hub, so scaling by 6 / r pulls it in by
            // about 6 pixels at all six radii.
            V2 mid = (p0 + p1) * 0.5f - (((p0 + p1) * 0.5f - hub) * (6.0f / r));   // sags toward the hub
            c.Fill(Curve({p0, mid, p1}, 1.1f, 1.1f), Hex(0xFFFFFF, 0.7f));
        }
    }
    c.Fill(Circle({70, 96}, 9), Lit(Hex(0x3A3030), {66, 92}, 9, 3));   // a little spider
    for (int l = -1; l <= 1; l += 2)
        for (int i = 0; i < 3; i++)
            c.Fill(Capsule({70, 92.0f + float(i) * 4}, {70.0f + float(l) * 16, 84.0f + float(i) * 10}, 1.3f), Hex(0x3A3030));
}

void DrawBug(Canvas& c) {
    // Seen from above, heading right (+x).
    const V2 body{50, 48};
    // Three legs on either side, all starting on the body's centre line. They are drawn before the
    // body, which hides where they meet.
    for (int s = -1; s <= 1; s += 2)
        for (int i = -1; i <= 1; i++)
            c.Fill(Curve({body + V2{float(i) * 12, 0}, body + V2{float(i) * 14, float(s) * 24}, body + V2{float(i) * 18 - 6, float(s) * 34}}, 2.2f, 1.5f), Hex(0x2A2020));
    c.Fill(Ellipse(body, 28, 20), Lit(Hex(0x7A3FA0), body, 28, 6));
    c.Fill(Capsule(body + V2{-24, 0}, body + V2{18, 0}, 1.5f), Hex(0x2A1A35, 0.8f));
    c.Fill(Ellipse(body + V2{-6, -8}, 12, 5), Hex(0xFFFFFF, 0.35f));
    c.Fill(Circle(body + V2{30, 0}, 11), Hex(0x2A2020));
    // Mirrored pairs of eyes, pupils and feelers. The pupils sit 1.5 pixels ahead of the eyes'
    // centres, so the bug looks where it is heading.
    for (int s = -1; s <= 1; s += 2) {
        c.Fill(Circle(body + V2{34, float(s) * 6}, 4), Hex(0xFFFFFF));
        c.Fill(Circle(body + V2{35.5f, float(s) * 6}, 2), Hex(0x000000));
        c.Fill(Curve({body + V2{38, float(s) * 5}, body + V2{46, float(s) * 12}, body + V2{46, float(s) * 20}}, 1.4f, 1.0f), Hex(0x2A2020));
    }
}

void DrawClump(Canvas& c) {
    // Only the last circle is blended in smoothly; the ellipse and the first circle meet in a
    // plain union.
    Sdf clump = SmoothUnion(Union(Ellipse({48, 56}, 34, 22), Circle({36, 42}, 16)), Circle({62, 40}, 14), 8);
    c.Shadow(clump, {0, 4}, 4, 0.3f);
    c.Fill(clump, [](V2 p, float d) {
        float n = Fbm(p.x / 7, p.y / 7, 3, 0xC1D9u);
        return Shade(Mix(Hex(0x6B4A2C), Hex(0x8F6A42), n), 1.0f - 0.3f * Smooth(-8, 0, d));
    });
    c.Fill(Polygon({{54, 30}, {80, 14}, {72, 36}}, 2), Hex(0xC98B3A));   // a dry leaf stuck in it
}

// ---- the finished window -------------------------------------------------

void DrawWindowLook(Canvas& c, Rgba wood, bool painted, Rgba cloth) {
    // Painted from back to front: garden, glass, frame, cross, rod, curtains. The coordinates are
    // fixed, so the canvas must be 480 × 540.
    DrawOutside(c, {kOpening.x0, kOpening.y0});
    for (const Rect& r : kPanes) DrawCleanPane(c, r);
    // The same seed and position as in frame.png, so the unpainted look has the same grain on its
    // frame as the separate part.
    DrawFrame(c, wood, painted, 0xF4A3u);
    DrawBar(c, CrossV(), wood, painted, 0xF4A4u);
    DrawBar(c, CrossH(), wood, painted, 0xF4A5u);
    c.Fill(Capsule({6, 10}, {474, 10}, 7), Lit(Hex(0xB88A3A), {240, 6}, 240, 3));   // the curtain rod
    DrawCurtain(c, {0, 6, 120, 530}, cloth, true);
    // The right curtain mirrors the left one.
    Canvas right(120, 524);
    DrawCurtain(right, {0, 0, 120, 524}, cloth, true);
    for (int y = 0; y < right.h; y++)
        for (int x = 0; x < right.w; x++) {
            const Rgba s = right.At(right.w - 1 - x, y);
            Rgba& d = c.At(360 + x, 6 + y);
            // Source-over blending for colours not multiplied by their alpha. With both alphas at
            // 0.5 the result's alpha is 0.75, and the curtain counts for two thirds of the colour
            // and the pixel below for one third.
            const float a = s.a + d.a * (1 - s.a);
            // Both pixels are fully transparent; going on would divide by zero.
            if (a <= 0) continue;
            d = {(s.r * s.a + d.r * d.a * (1 - s.a)) / a, (s.g * s.a + d.g * d.a * (1 - s.a)) / a,
                 (s.b * s.a + d.b * d.a * (1 - s.a)) / a, a};
        }
}

// ---- the tools -----------------------------------------------------------

// A claw hammer, head up; `tilt` (radians) turns it about the grip.
void DrawHammer(Canvas& c, float tilt, Rgba head) {
    const V2 grip{100, 176};
    // Turns a point about the grip. Since y grows downward, a negative tilt swings the head to the
    // left: at -0.45 the point (100, 28) lands near (36, 43). At 0 the points are unchanged.
    auto rot = [&](V2 p) {
        V2 q = p - grip;
        return grip + V2{q.x * std::cos(tilt) - q.y * std::sin(tilt), q.x * std::sin(tilt) + q.y * std::cos(tilt)};
    };
    Sdf handle = Capsule(rot({100, 60}), rot({100, 186}), 11);
    c.Shadow(handle, {3, 4}, 4, 0.25f);
    c.Fill(handle, Lit(Hex(0xC98B4E), rot({96, 120}), 60, 5));
    c.Fill(Capsule(rot({100, 150}), rot({100, 186}), 12), Hex(0xD94A3A));
    Sdf block = Polygon({rot({56, 28}), rot({134, 28}), rot({134, 66}), rot({56, 66})}, 6);
    Sdf claw = Polygon({rot({134, 36}), rot({170, 20}), rot({160, 46}), rot({134, 60})}, 3);
    c.Shadow(Union(block, claw), {3, 4}, 4, 0.3f);
    // Filling head and claw as one union gives them a common rim and light, with no seam where
    // they join.
    c.Fill(Union(block, claw), Lit(head, rot({90, 40}), 60, 5));
    c.Fill(Polygon({rot({60, 32}), rot({128, 32}), rot({128, 40}), rot({60, 40})}, 2), Hex(0xFFFFFF, 0.4f));
}

void DrawDuster(Canvas& c) {
    Sdf handle = Capsule({80, 150}, {80, 306}, 10);
    c.Fill(handle, Lit(Hex(0x4F8FD9), {76, 220}, 60, 4));
    for (int i = 0; i < 11; i++) {   // fluffy feathers fanned upward
        // Eleven feathers fan out from straight up to about 49 degrees on either side.
        float a = -kPi * 0.5f + (float(i) - 5.0f) * 0.17f;
        // The middle feather is 120 pixels long, and each step outward takes off 6, down to 90 for
        // the outer two.
        V2 tip = V2{80, 150} + V2{std::cos(a), std::sin(a)} * (120.0f - std::fabs(float(i) - 5.0f) * 6.0f);
        Sdf feather = Curve({{80, 150}, (V2{80, 150} + tip) * 0.5f + V2{0, 4}, tip}, 9, 17);
        Rgba col = (i % 2) ? Hex(0xF6C2D8) : Hex(0xF9E27A);
        c.Fill(feather, Lit(col, tip, 60, 6));
    }
    // Drawn last to cover the feathers' common root at y 150 and the top of the handle.
    c.Fill(Box({80, 156}, {16, 10}, 4), Hex(0x3A6FB0));
}

// A glossy strip down a can, at x 56.
void Gloss(Canvas& c, const Sdf& shape) {
    c.Fill(shape, [](V2 p, float d) {
        // Full strength at x 56, fading to nothing 8 pixels to either side. The second fade, by d,
        // lets the strip die out before the shape's edge.
        float band = Smooth(8, 0, std::fabs(p.x - 56.0f));
        return Rgba{1, 1, 1, 0.35f * band * Smooth(0, -6, d)};
    });
}

void DrawSprayCan(Canvas& c) {
    Sdf can = Box({80, 150}, {46, 80}, 18);
    c.Shadow(can, {4, 5}, 5, 0.3f);
    c.Fill(can, Lit(Hex(0x49B35A), {70, 130}, 80, 8));
    c.Fill(Box({80, 150}, {46, 26}, 4), Hex(0xF2F2F2));
    c.Fill(Polygon({{62, 160}, {80, 134}, {98, 160}}, 3), Hex(0xD94A3A));   // a warning mark
    c.Fill(Box({80, 62}, {28, 12}, 6), Hex(0xBFC5CC));
    c.Fill(Box({80, 44}, {14, 12}, 4), Hex(0xF2F2F2));
    c.Fill(Box({64, 40}, {8, 5}, 2), Hex(0x555555));   // the nozzle, pointing left
    // Comes after the label and the mark so that the shine runs over them as well.
    Gloss(c, can);
}

void DrawVacuum(Canvas& c) {
    // A hand-held dust machine, nozzle up-left where the effect comes out.
    Sdf body = Union(Ellipse({140, 120}, 70, 46), Capsule({90, 90}, {44, 40}, 18));
    c.Shadow(body, {4, 6}, 6, 0.3f);
    c.Fill(body, Lit(Hex(0xF29A3A), {130, 100}, 90, 8));
    c.Fill(Ellipse({150, 118}, 34, 24), Hex(0x9FD8F0, 0.9f));   // the see-through dust tank
    c.Fill(Ellipse({156, 128}, 26, 10), Hex(0x9C8F78, 0.8f));
    Sdf handle = Ring(Ellipse({176, 150}, 40, 30), 8);
    // The box keeps only the part of the ring below y 146, leaving a grip that hangs under the
    // body.
    c.Fill(Intersect(handle, Box({176, 176}, {60, 30})), Lit(Hex(0x444A55), {176, 170}, 40, 4));
    c.Fill(Circle({36, 32}, 14), Hex(0x333840));
}

void DrawRodHandle(Canvas& c) {
    Sdf stick = Capsule({60, 40}, {60, 250}, 9);
    c.Fill(stick, Lit(Hex(0x8A8F99), {56, 140}, 80, 4));
    c.Fill(Capsule({60, 190}, {60, 250}, 13), Lit(Hex(0x3A6FB0), {56, 220}, 30, 4));
    c.Fill(Box({60, 40}, {22, 10}, 4), Hex(0x555A62));
}

void DrawRodBrush(Canvas& c) {
    const V2 hub{70, 70};
    // An even count lets the two colours alternate without a break where the circle closes. The
    // bristles reach 65.5 pixels from the hub, within the 70 available in the 140-pixel picture.
    for (int i = 0; i < 36; i++) {   // bristles all round
        float a = float(i) / 36.0f * 2.0f * kPi;
        c.Fill(Capsule(hub, hub + V2{std::cos(a), std::sin(a)} * 62.0f, 3.5f), (i % 2) ? Hex(0xF5D76E) : Hex(0xE8B93C));
    }
    c.Fill(Circle(hub, 20), Lit(Hex(0x3A6FB0), hub, 20, 4));
    c.Fill(Circle(hub, 6), Hex(0xDDDDDD));
}

void DrawCurtainPiece(Canvas& c) {
    // Folded cloth on a wooden hanger-ring: the piece the player carries.
    Sdf cloth = Polygon({{20, 30}, {130, 30}, {140, 180}, {10, 180}}, 8);
    c.Shadow(cloth, {4, 5}, 5, 0.3f);
    c.Fill(cloth, [](V2 p, float d) {
        float fold = 0.5f + 0.5f * std::sin(p.x * 0.16f);
        // This colour equals cream in WriteWindowContent, which curtain_hung.png uses; change both
        // to keep the carried and the hung cloth alike.
        return Shade(Shade(Hex(0xF3E6CF), 0.84f + 0.2f * fold), 1.0f - 0.2f * Smooth(-6, 0, d));
    });
    c.Fill(Capsule({14, 28}, {136, 28}, 7), Hex(0xB88A3A));
}

void DrawGlassPiece(Canvas& c) {
    // The 6-pixel margin leaves room for the shadow, which is shifted by 3 and 4 pixels.
    const Rect r{6, 6, 166, 196};
    c.Shadow(BoxOf(r, 4), {3, 4}, 4, 0.25f);
    DrawCleanPane(c, r);
    c.Fill(Ring(BoxOf(r, 4), 2.0f), Hex(0xFFFFFF, 0.8f));
}

// Centred thumbnails of the two looks, on a white card, for the look panel.
void DrawLookCard(Canvas& c, Rgba wood, bool painted, Rgba cloth) {
    c.Fill(Box({256, 300}, {250, 294}, 30), Hex(0xFFFFFF));
    // DrawWindowLook works in fixed window coordinates, so the look is drawn at full size first
    // and shrunk afterwards.
    Canvas look(480, 540);
    DrawWindowLook(look, wood, painted, cloth);
    // Scaled down 0.95 into the card, nearest texel.
    for (int y = 0; y < 513; y++)
        for (int x = 0; x < 456; x++) {
            // 480 × 0.95 is 456 and 540 × 0.95 is 513, the loop limits above; the offsets 28 and
            // 44 centre that area on the 512 × 600 card. All of these depend on the scale. The min
            // calls keep rounding from reading past the last row or column.
            const Rgba s = look.At(std::min(479, int(float(x) / 0.95f)), std::min(539, int(float(y) / 0.95f)));
            Rgba& d = c.At(28 + x, 44 + y);
            // The source is made opaque and its own alpha becomes the blend weight, so the white
            // card shows where the look is transparent.
            d = Mix(d, Rgba{s.r, s.g, s.b, 1.0f}, s.a);
        }
}

// The room wall around the window: striped paper over a wooden floor.
void DrawWall(Canvas& c) {
    c.Paint([](V2 p) {
        bool stripe = int(std::floor(p.x / 36.0f)) % 2 == 0;
        Rgba k = stripe ? Hex(0xF6E3C6) : Hex(0xF1D8B4);
        // Distance to the centre of a 36 × 48 cell, which puts one dot in the middle of the stripe
        // per 48 pixels of height. Only the darker stripes use it.
        float dot = Len(V2{std::fmod(p.x, 36.0f) - 18.0f, std::fmod(p.y, 48.0f) - 24.0f});
        if (!stripe && dot < 4.0f) k = Hex(0xE8C697);
        // The paper darkens downward from y 300; at the floor's top edge, y 844, the blend has
        // reached about 31%.
        return Mix(k, Hex(0xE2C49C), Clamp01((p.y - 300.0f) / 700.0f) * 0.4f);
    });
    c.Fill(Box({288, 934}, {300, 90}), Wood(Hex(0xB97A48), 0xF1A0u));
    for (int i = 1; i < 6; i++) c.Fill(Box({float(i) * 100.0f - 12.0f, 934}, {1.5f, 90}), Hex(0x7E5030, 0.5f));
    // The skirting board spans y 826…850 and is drawn last to hide the seam between paper and
    // floor at 844.
    c.Fill(Box({288, 838}, {300, 12}), Lit(Hex(0xFFFFFF), {288, 834}, 300, 4));
}

// ---- sounds --------------------------------------------------------------

struct Noise {
    uint32_t state;
    float Next() {
        // Unsigned overflow wraps, which this generator relies on. With a fixed starting state the
        // sequence, and so the sound, is the same on each run.
        state = state * 1664525u + 1013904223u;
        // The low 8 bits, the least random in this kind of generator, are dropped. The remaining
        // 24 fit a float exactly and map to -1 up to just below 1.
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

// A wooden knock: a low thump with a short click on top.
std::vector<float> Knock() {
    std::vector<float> s(size_t(0.25f * float(kRate)));
    Noise n{0xC0FFu};
    for (size_t i = 0; i < s.size(); i++) {
        float t = float(i) / float(kRate);
        // The pitch heard is the slope of the phase, 140 - 120 t, so it falls from 140 to 110 Hz
        // over the quarter second. By then the decay has brought the thump to about 0.4%.
        float thump = std::sin(2 * kPi * (140.0f - 60.0f * t) * t) * std::exp(-t * 22.0f);
        float click = n.Next() * std::exp(-t * 160.0f);
        // The weights add up to 1.05, but the thump starts from zero while the click is loudest,
        // so the sum stays below 1.
        s[i] = 0.7f * thump + 0.35f * click;
    }
    return s;
}

// Breaking glass: a crash of noise and a scatter of high tinkles.
std::vector<float> Shatter() {
    std::vector<float> s(size_t(0.7f * float(kRate)));
    Noise n{0x61A55u};
    float hp = 0, last = 0;
    for (size_t i = 0; i < s.size(); i++) {
        float t = float(i) / float(kRate);
        float x = n.Next();
        // A simple high-pass filter: a steady input gives no difference and fades out by the
        // factor 0.9. last must be updated after this line, or the difference would always be
        // zero.
        hp = 0.9f * (hp + x - last);   // keep the bright part of the noise
        last = x;
        float v = 0.6f * hp * std::exp(-t * 9.0f);
        for (int k = 0; k < 7; k++) {
            // Tinkles start 0.08 s apart, from 0.03 to 0.51 s. As 5 and 7 share no factor, (k * 5)
            // % 7 takes each value from 0 to 6 once, giving 3200, 6700, 5300 Hz and so on in a
            // jumbled order. The highest, 7400 Hz, needs a kRate above 14800.
            float at = 0.03f + 0.08f * float(k), f = 3200.0f + 700.0f * float((k * 5) % 7);
            // The phase counts from the tinkle's own start, so it begins at zero and adds no
            // click.
            if (t > at) v += 0.12f * std::sin(2 * kPi * f * (t - at)) * std::exp(-(t - at) * 40.0f);
        }
        s[i] = v;
    }
    return s;
}

struct SpriteJob {
    PictureJob picture;
    float pixelsPerUnit;   // 0: no sprite asset (a texture of its own use)
};

}  // namespace

// Writes pictures, sprite files and sounds under root and returns the number of failures, 0 when
// all went well. A failure doesn't stop the rest from being written.
int WriteWindowContent(const std::string& root) {
    namespace fs = std::filesystem;
    const Rgba pine = Hex(0xD9B98C);
    const Rgba cream = Hex(0xF3E6CF);
    // The sizes must match the coordinates fixed in the drawing functions. Pixels divided by
    // pixelsPerUnit give the size in the world: the wall is 576 / 102.4 = 5.625 units wide and 10
    // high.
    const std::vector<SpriteJob> jobs = {
        {{"wall.png", 576, 1024, DrawWall}, 102.4f},
        {{"outside.png", 360, 420, [](Canvas& c) { DrawOutside(c, {0, 0}); }}, 100},
        {{"frame.png", 480, 540, [=](Canvas& c) { DrawFrame(c, pine, false, 0xF4A3u); }}, 100},
        {{"pane_cracked.png", 170, 200, [](Canvas& c) { DrawCrackedPane(c, {0, 0, 170, 200}, 0xC4A1u); }}, 100},
        {{"pane_clean.png", 170, 200, [](Canvas& c) { DrawCleanPane(c, {0, 0, 170, 200}); }}, 100},
        {{"bar_upright.png", 24, 424, [=](Canvas& c) { DrawBar(c, {2, 2, 22, 422}, pine, false, 0xF4A4u); }}, 100},
        {{"bar_across.png", 364, 24, [=](Canvas& c) { DrawBar(c, {2, 2, 362, 22}, pine, false, 0xF4A5u); }}, 100},
        {{"board.png", 480, 84, DrawBoard}, 100},
        {{"cobweb.png", 200, 200, DrawCobweb}, 100},
        {{"bug.png", 100, 96, DrawBug}, 150},
        {{"clump.png", 96, 80, DrawClump}, 120},
        {{"dust.png", 480, 540, DrawDust}, 100},
        // The progress measure covers whole 16-pixel blocks of the mask.
        {{"grime.png", 448, 64, DrawGrime}, 100},
        {{"curtain_piece.png", 150, 190, DrawCurtainPiece}, 100},
        {{"curtain_hung.png", 120, 524, [=](Canvas& c) { DrawCurtain(c, {0, 0, 120, 524}, cream, false); }}, 100},
        {{"glass_piece.png", 172, 202, DrawGlassPiece}, 100},
        {{"look1.png", 512, 600, [](Canvas& c) { DrawLookCard(c, Hex(0xF7F7F2), true, Hex(0x4A86D9)); }}, 100},
        {{"look2.png", 512, 600, [](Canvas& c) { DrawLookCard(c, Hex(0xA8703F), false, Hex(0xD94A4A)); }}, 100},
        {{"hammer.png", 200, 200, [](Canvas& c) { DrawHammer(c, 0.0f, Hex(0x8D9196)); }}, 140},
        {{"mallet_idle.png", 200, 200, [](Canvas& c) { DrawHammer(c, 0.0f, Hex(0xF2883A)); }}, 140},
        {{"mallet_hit.png", 200, 200, [](Canvas& c) { DrawHammer(c, -0.45f, Hex(0xF2883A)); }}, 140},
        {{"duster.png", 160, 320, DrawDuster}, 130},
        {{"spray.png", 160, 240, DrawSprayCan}, 140},
        {{"vacuum.png", 240, 200, DrawVacuum}, 130},
        {{"rod_handle.png", 120, 260, DrawRodHandle}, 130},
        {{"rod_brush.png", 140, 140, DrawRodBrush}, 130},
        {{"wipe.png", 64, 64, [](Canvas& c) { c.Fill(Circle({32, 32}, 31), Hex(0xFFFFFF), 0.5f); }}, 0},
    };
    std::vector<PictureJob> pictures;
    for (const SpriteJob& j : jobs) pictures.push_back(j.picture);
    int failures = DrawAll((fs::path(root) / "art" / "window").string(), pictures);

    const fs::path data = fs::path(root) / "data" / "window";
    std::error_code ec;
    // The error code form doesn't throw. If the folder can't be made, the opens below fail and are
    // counted there.
    fs::create_directories(data, ec);
    for (const SpriteJob& j : jobs) {
        // wipe.png is drawn with the other pictures but gets no sprite file.
        if (j.pixelsPerUnit <= 0) continue;
        const std::string stem = fs::path(j.picture.file).stem().string();
        // Binary mode keeps the newline a single byte on all platforms.
        FILE* f = std::fopen((data / (stem + ".sprite.json")).string().c_str(), "wb");
        if (!f) {
            failures++;
            continue;
        }
        // %g rounds to six significant digits, so the float 102.4 is written as 102.4 and not with
        // its binary tail. The file name goes in unescaped and must hold no quotes or backslashes.
        std::fprintf(f, "{\"texture\": \"art/window/%s\", \"pixelsPerUnit\": %g}\n", j.picture.file.c_str(),
                     double(j.pixelsPerUnit));
        // Buffered text may reach the disk only on closing, so a full disk can show up here first.
        if (std::fclose(f) != 0) failures++;
    }

    const fs::path sounds = fs::path(root) / "sounds" / "window";
    fs::create_directories(sounds, ec);
    // A true result from WriteWav adds nothing to the count; false adds one.
    failures += WriteWav((sounds / "knock.wav").string(), Knock()) ? 0 : 1;
    failures += WriteWav((sounds / "shatter.wav").string(), Shatter()) ? 0 : 1;
    return failures;
}

}  // namespace gen
