// The level rooms: the second and third rooms' and the yard's backgrounds,
// every room item at room scale (its dirty state and its two finished looks),
// and the HUD, level list and settings art shared by all rooms.
#include <cmath>
#include <filesystem>

#include "Canvas.h"
#include "Content.h"

namespace gen {
namespace {

// Soft top-left light, darker toward the rim (the first level's style).
std::function<Rgba(V2, float)> Lit(Rgba base, V2 centre, float radius, float rim = 14.0f) {
    // The painter is returned and run later, so it holds copies of all four arguments. `d` is the
    // signed distance to the shape's edge, negative inside.
    return [=](V2 p, float d) {
        // `q` is the offset from the light's centre in units of `radius`, which must not be zero.
        V2 q = (p - centre) * (1.0f / radius);
        // The light falls off along the diagonal: 1.0 at the centre, 1.18 at q = (-1, -1) and 0.82
        // at q = (1, 1). It isn't clamped, so a shape much larger than `radius` gets stronger
        // contrast at its ends.
        float light = 1.0f + 0.18f * (-q.x - q.y) * 0.5f;
        // The rim factor multiplies the light instead of replacing it: full colour deeper than
        // `rim` pixels, down to 0.78 of it at the edge.
        return Shade(Shade(base, light), 1.0f - 0.22f * Smooth(-rim, 0.0f, d));
    };
}

// A white sheen laid over an already painted shape. It is strongest at `yTop` and above, and fades
// to nothing at `yBottom`. The two heights must differ, since their difference is a divisor.
void Gloss(Canvas& c, const Sdf& shape, float yTop, float yBottom, float alpha) {
    c.Fill(shape, [=](V2 p, float d) {
        float t = Clamp01((p.y - yTop) / (yBottom - yTop));
        // The edges are given high to low, so the sheen is zero at the outline and reaches full
        // strength 6 px inside it.
        float inside = Smooth(0.0f, -6.0f, d);
        return Rgba{1, 1, 1, alpha * (1 - t) * inside * (p.y < yBottom ? 1.0f : 0.0f)};
    });
}

// Repeatable scatter: the same `i` and `salt` give the same number, so a picture comes out alike
// on each run. The result runs from `lo` to just short of `hi` in 10000 steps; with -9 and 9, a
// hash ending in 5000 gives 0. Callers pass a different salt for each property, or x, y and size
// would move together.
float Rand(uint32_t i, uint32_t salt, float lo, float hi) {
    return lo + (hi - lo) * float(Hash(i * 2654435761U ^ salt) % 10000) / 10000.0f;
}

// Grime cut to a shape: fractal blotches of `col`, denser where `bias` is high.
void Grime(Canvas& c, const Sdf& shape, Rgba col, float scale, float threshold, uint32_t seed, float alpha = 0.85f) {
    c.Fill(shape, [=](V2 p, float d) {
        float n = Fbm(p.x / scale, p.y / scale, 4, seed);
        // `threshold` alone sets how much is covered: noise below it leaves the surface bare, and
        // noise 0.06 above it gives the full patch. Raising it makes patches fewer and smaller.
        float m = Smooth(threshold, threshold + 0.06f, n);
        // The grain stays about 4 px wide whatever `scale` is, and uses its own seed so that it
        // doesn't follow the outline of the blotches.
        float grain = Fbm(p.x / 4.0f, p.y / 4.0f, 2, seed + 7);
        Rgba g = Shade(col, 0.85f + 0.3f * grain);
        // The last factor softens the cut over one pixel on each side of the shape's edge.
        g.a = alpha * m * Smooth(1.0f, -1.0f, d);
        return g;
    });
}

// A corner cobweb: radial threads and sagging rings, from corner `at`
// spreading toward `dir` (a unit diagonal) over `size` pixels.
void Cobweb(Canvas& c, V2 at, V2 dir, float size) {
    const Rgba silk = Hex(0xF4F4F4, 0.75f);
    // Just the angle of `dir` is used, so its length has no effect; `size` sets the reach.
    const float base = std::atan2(dir.y, dir.x);
    std::vector<V2> ends;
    for (int i = 0; i < 6; i++) {
        // Six threads, 0.3 rad apart, from -0.75 to +0.75 around the middle. For a web in a top
        // left corner the middle is 0.785, so they run from 0.035 to 1.535 rad and just fit the
        // right angle between the two edges.
        float a = base - 0.75f + float(i) * 0.3f;
        V2 e = at + V2{std::cos(a), std::sin(a)} * size;
        // The tips are kept in order of angle, because the rings below join each thread to the
        // next one.
        ends.push_back(e);
        c.Fill(Capsule(at, e, 1.1f), silk);
    }
    for (int r = 1; r <= 4; r++) {
        // Dividing by 4.5 and not 4 keeps the outermost ring at 0.89 of the length, so the thread
        // tips stick out beyond it.
        float k = float(r) / 4.5f;
        for (size_t i = 0; i + 1 < ends.size(); i++) {
            V2 a = at + (ends[i] - at) * k, b = at + (ends[i + 1] - at) * k;
            // The middle of each ring piece is pulled 12% of the way back to the corner, which
            // gives the sag between two threads.
            V2 mid = (a + b) * 0.5f + (at - (a + b) * 0.5f) * 0.12f;
            c.Fill(Curve({a, mid, b}, 1.0f, 1.0f), silk);
        }
    }
}

// A jagged crack from `a` toward `b`.
void Crack(Canvas& c, V2 a, V2 b, uint32_t seed, Rgba col = Hex(0x2B2420, 0.85f)) {
    // The two ends stay exactly where the caller put them; the five points between them, at sixths
    // of the way, are moved by up to 9 px in x and in y. That makes seven points and six strokes.
    std::vector<V2> pts{a};
    for (int i = 1; i < 6; i++) {
        float t = float(i) / 6.0f;
        V2 p = a + (b - a) * t;
        pts.push_back(p + V2{Rand(uint32_t(i), seed, -9, 9), Rand(uint32_t(i), seed + 1, -9, 9)});
    }
    pts.push_back(b);
    // The stroke radius shrinks from 1.8 at `a` to 0.8 on the sixth piece, so the crack thins
    // toward `b`. More than nine pieces would take it to zero and below.
    for (size_t i = 0; i + 1 < pts.size(); i++) c.Fill(Capsule(pts[i], pts[i + 1], 1.8f - 0.2f * float(i)), col);
}

// Wooden floor planks below `floorY`.
void Planks(Canvas& c, float floorY, float rowH, Rgba light, Rgba dark, uint32_t seed) {
    // The floor reaches from `floorY` to the bottom of the canvas, so `floorY` must be less than
    // the canvas height.
    const float W = float(c.w), H = float(c.h);
    // The box is 4 px wider than the canvas on each side, which keeps its soft edges out of the
    // picture.
    c.Fill(Box({W / 2, (floorY + H) / 2}, {W / 2 + 4, (H - floorY) / 2}), [=](V2 p, float) {
        float row = std::floor((p.y - floorY) / rowH);
        // Shifts the boards of each row so that the end joints don't line up: rows 0, 1, 2 and 3
        // move by 0, 137, 54 and 191 px within the 220 px board length.
        float off = std::fmod(row * 137.0f, 220.0f);
        float seam = std::fmod(p.x + off, 220.0f);
        // Row and board number together pick the tone, so a whole board shares one shade between
        // 0.9 and 1.0.
        float tone = 0.9f + 0.1f * float(Hash(uint32_t(row) * 31u + uint32_t((p.x + off) / 220.0f) + seed) % 100) / 100.0f;
        // The noise is sampled 15 times more slowly along x than along y, which stretches it into
        // grain running along the board.
        float grain = Fbm(p.x / 60.0f, p.y / 4.0f, 3, seed);
        Rgba wood = Shade(Mix(light, dark, grain), tone);
        float yIn = std::fmod(p.y - floorY, rowH);
        // The first 2 px of each row and of each board form the dark gap.
        if (yIn < 2.0f || seam < 2.0f) wood = Shade(wood, 0.72f);
        float depth = Clamp01((p.y - floorY) / (H - floorY));
        // The far edge is darkened to 0.84 and the near edge brightened to 1.06, for a sense of
        // depth.
        return Shade(wood, 0.84f + 0.22f * depth);
    });
}

void Vignette(Canvas& c, float strength) {
    const float W = float(c.w), H = float(c.h);
    c.Paint([=](V2 p) {
        // The two factors make the squared distance exactly 1.0 in the corners (0.8² + 0.6²), 0.64
        // halfway down the sides and 0.36 at the middle of the top and bottom. Darkening starts at
        // 0.45, so the top and bottom middles stay untouched.
        float dx = (p.x / W - 0.5f) * 1.6f, dy = (p.y / H - 0.5f) * 1.2f;
        return Rgba{0.15f, 0.08f, 0.05f, strength * Smooth(0.45f, 1.1f, dx * dx + dy * dy)};
    });
}

// `potTop` is the middle of the pot's upper edge and `s` scales the plant around it. The leaves
// are painted first, so the pot and its rim cover the ends of their stems.
void Plant(Canvas& c, V2 potTop, float s) {
    Sdf pot = Polygon({{potTop.x - 34 * s, potTop.y}, {potTop.x + 34 * s, potTop.y},
                       {potTop.x + 25 * s, potTop.y + 70 * s}, {potTop.x - 25 * s, potTop.y + 70 * s}}, 4);
    for (int i = 0; i < 9; i++) {
        // y grows downward, so negative angles point up. The nine leaves fan from -2.6 (up left)
        // to -0.52 (up right), with the fifth at -1.56, almost straight up.
        float a = -2.6f + float(i) * 0.26f;
        V2 tip = potTop + V2{std::cos(a) * 95 * s, std::sin(a) * 120 * s};
        V2 mid = potTop + V2{std::cos(a) * 40 * s, std::sin(a) * 70 * s - 10 * s};
        Rgba g = i % 2 ? Hex(0x4E9A45) : Hex(0x6DBE55);
        c.Fill(Curve({potTop + V2{0, 4}, mid, tip}, 5 * s, 12 * s), Lit(g, mid, 60 * s, 6));
    }
    c.Shadow(pot, {4, 6}, 8, 0.25f);
    c.Fill(pot, Lit(Hex(0xE07A4F), potTop + V2{0, 30 * s}, 50 * s, 8));
    // The rim comes last because it overlaps the top of the pot.
    c.Fill(Box(potTop + V2{0, 6 * s}, {38 * s, 8 * s}, 3), Lit(Hex(0xEF9466), potTop, 40 * s, 4));
}

// ---- second room: living room --------------------------------------------

void DrawLivingRoom(Canvas& c) {
    // The width comes from the canvas, but the heights and most furniture positions are fixed
    // numbers for a 576 x 1024 picture. Painting goes from back to front: wall, panelling, floor,
    // furniture, then the vignette over everything.
    const float W = float(c.w), floorY = 700;
    c.Paint([&](V2 p) {  // sage wallpaper with a small diamond print
        Rgba wall = Mix(Hex(0xE3EDD6), Hex(0xCADDBE), p.y / floorY);
        // `u` and `v` are offsets from the middle of a 36 px cell, and every other column is
        // shifted by half a cell. Diamonds sit at x = 26 with y = 18, 54 and so on, then at x = 62
        // with y = 36, 72 and so on. The column number changes at multiples of 36, well away from
        // the diamonds, so none is cut in two.
        float u = std::fmod(p.x + 1000.0f, 36.0f) - 18.0f, v = std::fmod(p.y + (int(p.x / 36.0f) % 2) * 18.0f, 36.0f) - 18.0f;
        // Adding the absolute offsets, instead of taking the true distance, gives the diamond
        // outline; it fades out between 3 and 5 px from the centre.
        float dot = 1.0f - Smooth(3.0f, 5.0f, std::fabs(u) + std::fabs(v));
        return Shade(wall, 1.0f - 0.06f * dot);
    });
    // Wainscot below a chair rail.
    c.Fill(Box({W / 2, 640}, {W / 2 + 4, 62}), VGrad(Hex(0xF8F1E2), Hex(0xEDE1CB), 578, 702));
    // The panel centres run 58, 173, 288, 403, 518, symmetric about the middle of a 576 px wide
    // room.
    for (int i = 0; i < 5; i++) {
        float x = 58.0f + float(i) * 115.0f;
        c.Fill(Ring(Box({x, 644}, {44, 40}, 4), 2.0f), Hex(0xD9CBB0));
    }
    // The rail spans y 569 to 583 and hides the upper edge of the panelling at 578, so it has to
    // follow it.
    c.Fill(Box({W / 2, 576}, {W / 2 + 4, 7}, 3), Lit(Hex(0xFFFFFF), {W / 2, 572}, 300, 4));
    // Cornice.
    c.Fill(Box({W / 2, 10}, {W / 2 + 4, 14}), VGrad(Hex(0xFFFFFF), Hex(0xE8E2D4), 0, 24));
    Planks(c, floorY, 52, Hex(0xC8905C), Hex(0xA06A3E), 0x21A7u);
    // The skirting spans 679 to 703 and covers the join at `floorY`; drawn before the planks, its
    // lower edge would be lost.
    c.Fill(Box({W / 2, floorY - 9}, {W / 2 + 4, 12}), VGrad(Hex(0xFFF8EE), Hex(0xE3D6C4), floorY - 21, floorY + 3));
    // Wall sconce left of the window, round clock on the right.
    c.Fill(Box({62, 318}, {6, 16}, 3), Hex(0xB08A55));
    c.Fill(Polygon({{40, 300}, {84, 300}, {74, 268}, {50, 268}}, 4), Lit(Hex(0xFFE6A8), {62, 284}, 30, 5));
    // A lamp glow is a tint over the whole canvas whose alpha drops to zero 110 px from the lamp,
    // so it also warms the wallpaper around the shade.
    c.Paint([&](V2 p) { return Rgba{1.0f, 0.93f, 0.7f, 0.25f * Clamp01(1 - Len(p - V2{62, 290}) / 110.0f)}; });
    c.Shadow(Circle({516, 330}, 38), {3, 6}, 8, 0.25f);
    c.Fill(Circle({516, 330}, 38), Lit(Hex(0xB5753F), {516, 330}, 40, 6));
    c.Fill(Circle({516, 330}, 30), Hex(0xFFFCF4));
    for (int i = 0; i < 12; i++) {
        // 0.5236 rad is 30 degrees, so twelve steps close the circle.
        float a = float(i) * 0.5236f;
        c.Fill(Circle({516 + std::cos(a) * 24, 330 + std::sin(a) * 24}, 1.8f), Hex(0x5A4636));
    }
    c.Fill(Capsule({516, 330}, {516, 312}, 2.2f), Hex(0x3A2E26));
    c.Fill(Capsule({516, 330}, {530, 336}, 2.2f), Hex(0x3A2E26));
    // Plant by the right wall, side table with a lamp on the left.
    Plant(c, {505, 628}, 1.0f);
    c.Shadow(Box({86, 916}, {62, 10}, 6), {0, 4}, 10, 0.3f);
    for (float lx : {40.0f, 132.0f}) c.Fill(Box({lx, 880}, {5, 38}, 2), Hex(0x7A5238));
    // The table top spans 829 to 847 and covers the tops of the legs, which start at 842. The lamp
    // stem then stands on it.
    c.Fill(Box({86, 838}, {68, 9}, 4), Lit(Hex(0x9C6A44), {86, 834}, 70, 4));
    c.Fill(Capsule({86, 830}, {86, 780}, 3), Hex(0x8A7A6A));
    c.Fill(Polygon({{56, 784}, {116, 784}, {104, 738}, {68, 738}}, 4), Lit(Hex(0xFFE3A3), {86, 760}, 40, 5));
    c.Paint([&](V2 p) { return Rgba{1.0f, 0.92f, 0.7f, 0.2f * Clamp01(1 - Len(p - V2{86, 770}) / 120.0f)}; });
    // This must stay last, so that wall, floor and furniture darken together toward the corners.
    Vignette(c, 0.28f);
}

// ---- third room: a bright study ------------------------------------------

void DrawStudy(Canvas& c) {
    // The same back to front order as the living room, with a higher floor line. The wall between
    // the two pillars is left plain.
    const float W = float(c.w), floorY = 660;
    c.Paint([&](V2 p) { return Mix(Hex(0xFBF7EF), Hex(0xEFE6D6), p.y / floorY); });
    // Ceiling and cornice.
    c.Fill(Box({W / 2, 40}, {W / 2 + 4, 44}), VGrad(Hex(0xFFFFFF), Hex(0xF3EEE4), 0, 84));
    c.Fill(Box({W / 2, 96}, {W / 2 + 4, 14}), VGrad(Hex(0xFFFFFF), Hex(0xDCD3C2), 82, 112));
    // A thin strip over the join between the ceiling, which ends at 84, and the cornice, which
    // starts at 82.
    c.Fill(Box({W / 2, 82}, {W / 2 + 4, 3}), Hex(0xE2D9C8));
    // Pendant lamp.
    c.Fill(Capsule({W / 2, 0}, {W / 2, 52}, 1.6f), Hex(0x5A5048));
    c.Fill(Polygon({{W / 2 - 34, 82}, {W / 2 + 34, 82}, {W / 2 + 14, 52}, {W / 2 - 14, 52}}, 4), Lit(Hex(0xF2C14E), {W / 2, 66}, 40, 5));
    // Pillars framing the painted wall.
    for (float x : {100.0f, 476.0f}) {
        // The pillars reach down to 672, past the floor line at 660. The planks and skirting
        // painted later cut them off at the floor.
        c.Fill(Box({x, 390}, {12, 282}), Lit(Hex(0xFFFFFF), {x, 380}, 60, 5));
        c.Fill(Box({x, 118}, {16, 8}, 2), Hex(0xF1EBDF));
        c.Fill(Box({x, 654}, {16, 10}, 2), Hex(0xE6DDCC));
    }
    // Bookshelf on the left.
    c.Shadow(Box({46, 440}, {44, 222}), {4, 6}, 8, 0.25f);
    c.Fill(Box({46, 440}, {44, 222}, 3), Lit(Hex(0xF4EFE6), {46, 420}, 120, 5));
    const uint32_t book[] = {0xD95B4A, 0x4A7FD9, 0xF2B84B, 0x5DAA68, 0x9B6BC9, 0xE58AA6, 0x3FA7A3};
    // Five shelves 84 px apart. `top` is the upper limit of a compartment, and its board lies 72
    // px below that.
    for (int shelf = 0; shelf < 5; shelf++) {
        float top = 236.0f + float(shelf) * 84.0f;
        c.Fill(Box({46, top + 72}, {40, 4}), Hex(0xD8CDBB));
        float x = 10;
        // The row is filled by width and not by count: with books 7 to 12 px wide and a 1 px gap,
        // six to nine of them take up the 72 px.
        for (uint32_t b = 0; x < 82; b++) {
            // The shelf number is part of the salt, otherwise all five shelves would hold the same
            // row of sizes.
            float w = Rand(b, uint32_t(shelf) * 17u + 3u, 7, 12), h = Rand(b, uint32_t(shelf) * 17u + 5u, 44, 64);
            Rgba col = Hex(book[Hash(b * 7u + uint32_t(shelf)) % 7]);
            // The lower edge of each book is at `top` + 68, exactly the upper face of the board,
            // whatever its height. The tallest, at 64 px, still ends below `top`.
            c.Fill(Box({x + w / 2, top + 68 - h / 2}, {w / 2 - 0.5f, h / 2}, 1.5f), Lit(col, {x + w / 2, top + 40}, 30, 3));
            x += w + 1;
        }
    }
    // Tall plant and a floor lamp on the right.
    Plant(c, {530, 590}, 0.8f);
    c.Fill(Capsule({544, 250}, {544, 570}, 3), Hex(0x6A5A4A));
    c.Fill(Polygon({{514, 250}, {574, 250}, {562, 200}, {526, 200}}, 4), Lit(Hex(0xFFE9B8), {544, 225}, 40, 5));
    c.Paint([&](V2 p) { return Rgba{1.0f, 0.94f, 0.75f, 0.22f * Clamp01(1 - Len(p - V2{544, 230}) / 130.0f)}; });
    // Light oak floor, long boards.
    Planks(c, floorY, 44, Hex(0xE2BC8A), Hex(0xC89A68), 0x5713u);
    // Painted after the planks, to cover the line where the wall meets the floor.
    c.Fill(Box({W / 2, floorY - 8}, {W / 2 + 4, 10}), VGrad(Hex(0xFFFFFF), Hex(0xE6DDCC), floorY - 18, floorY + 2));
    // Sunlight falling across the floor from the left.
    c.Paint([&](V2 p) {
        // The painter is run over the whole canvas, so the wall has to be returned as fully
        // transparent.
        if (p.y < floorY) return Rgba{1, 1, 1, 0};
        // `band` is 0 in the middle of a 160 px period and 1 at its ends. The 0.7 slants the
        // strips to the right as they come nearer. The added 2000 keeps the argument of `fmod`
        // positive, as the slant alone could take it to about -255 at the lower left.
        float band = std::fabs(std::fmod(p.x - (p.y - floorY) * 0.7f + 2000.0f, 160.0f) - 80.0f) / 80.0f;
        // Light appears where `band` is below 0.5, a strip 80 px wide, at full strength in its
        // middle 16 px.
        return Rgba{1.0f, 0.97f, 0.85f, 0.12f * Smooth(0.5f, 0.1f, band)};
    });
    Vignette(c, 0.2f);
}

// ---- window (640 x 560) ---------------------------------------------------

const V2 kWin{320, 300};

// Paints the view into the pane only. It must run before the frame, which covers the pane's edge.
void WindowSky(Canvas& c, const Sdf& pane) {
    c.Fill(pane, [&](V2 p, float) {
        Rgba sky = Mix(Hex(0x8FD0F5), Hex(0xDDF2FC), Clamp01((p.y - 110) / 360));
        // Noise sampled twice as slowly along x as along y gives flat, wide clouds.
        float cl = Smooth(0.55f, 0.7f, Fbm(p.x / 60.0f, p.y / 30.0f, 4, 0xC20Du));
        return Mix(sky, Hex(0xFFFFFF), cl * 0.85f);
    });
    // The hills are larger than the window: this one reaches y = 500 while the pane ends at 490.
    // Cutting them with the pane keeps them from spilling onto the wall.
    c.Fill(Intersect(Ellipse({kWin.x - 90, 450}, 150, 50), pane), Hex(0x8CC77A));
    c.Fill(Intersect(Ellipse({kWin.x + 100, 470}, 180, 60), pane), Hex(0x6FB266));
}

// Draws the left curtain for s = -1 and the right one for s = 1, centred at x = 72 and x = 568.
void Curtains(Canvas& c, Rgba cloth, bool ragged) {
    for (int s : {-1, 1}) {
        float x0 = kWin.x + float(s) * 248.0f;
        // The lower corners are shifted 22 px toward the window's middle on both sides, and the
        // cloth narrows from 92 px at the top to 68 px at the hem.
        Sdf curtain = Polygon({{x0 - 46, 44}, {x0 + 46, 44}, {x0 + 34 - float(s) * 22, 520}, {x0 - 34 - float(s) * 22, 520}}, 6);
        // Five circles of radius 14, set 20 px apart so that neighbours can overlap, are cut out
        // at heights between 488 and 528. Each cut wraps the shape from the previous one, so the
        // final curtain carries them all.
        if (ragged) {
            // Torn hem: bites out of the bottom.
            for (uint32_t i = 0; i < 5; i++)
                curtain = Subtract(curtain, Circle({x0 - 40 + float(i) * 20 - float(s) * 20, 528 - Rand(i, 0x77u + uint32_t(s + 1), 0, 40)}, 14));
            curtain = Subtract(curtain, Ellipse({x0 + float(s) * 6, 300}, 10, 26));
        }
        // The folds are a sine along x with a period of about 50 px. They follow the canvas and
        // not the slanted cloth, so they hang straight down.
        c.Fill(curtain, [=](V2 p, float d) {
            float fold = 0.86f + 0.14f * std::sin(p.x / 8.0f);
            return Shade(Shade(cloth, fold), 1.0f - 0.15f * Smooth(-10, 0, d));
        });
        // Tie-back.
        if (!ragged) c.Fill(Box({x0 - float(s) * 10, 330}, {42, 6}, 3), Shade(cloth, 0.7f));
    }
}

// Shared by both finished windows; `wooden` switches the grain and the rod colours. The layers go
// from the sky outward to the room, so each covers the raw edge of the one before.
void DrawWindowLook(Canvas& c, Rgba frameCol, Rgba cloth, bool wooden) {
    Sdf pane = Box(kWin, {190, 190}, 6);
    c.Shadow(pane, {6, 10}, 12, 0.25f);
    WindowSky(c, pane);
    // Border and crossbars are joined into one shape, so the rim shading runs round the whole
    // outline and leaves no dark lines where the bars meet.
    Sdf frame = Union(Ring(Box(kWin, {190, 190}, 6), 11), Union(Box(kWin, {6, 190}), Box(kWin, {190, 6})));
    c.Fill(frame, [=](V2 p, float d) {
        // `Lit` returns a painter, which is called at once for this pixel so that the wood grain
        // can be laid over its result.
        Rgba f = Lit(frameCol, kWin, 190, 6)(p, d);
        if (wooden) f = Shade(f, 0.9f + 0.15f * Fbm(p.x / 40.0f, p.y / 3.0f, 3, 0x60D1u));
        return f;
    });
    c.Fill(Box({kWin.x, 500}, {214, 12}, 4), Lit(Shade(frameCol, wooden ? 1.0f : 0.97f), {kWin.x, 500}, 210, 4));
    // The sheen covers just the upper left quarter of the glass and has faded out by y = 240.
    Gloss(c, Box({kWin.x - 90, kWin.y - 90}, {90, 90}), 110, 240, 0.18f);
    Curtains(c, cloth, false);
    // The rod follows the curtains because it hides their upper edge at y = 44.
    c.Fill(Capsule({kWin.x - 300, 40}, {kWin.x + 300, 40}, 7), wooden ? Hex(0x6B4226) : Hex(0xC8CCD4));
    for (float x : {kWin.x - 304, kWin.x + 304}) c.Fill(Circle({x, 40}, 11), wooden ? Hex(0x5A361E) : Hex(0xB4B9C2));
}

// Uses the same pane, frame and sill geometry as `DrawWindowLook`. If one changes, change the
// other, or the window will seem to jump when its state changes.
void DrawWindowDirty(Canvas& c) {
    Sdf pane = Box(kWin, {190, 190}, 6);
    c.Shadow(pane, {6, 10}, 12, 0.25f);
    c.Fill(pane, [&](V2 p, float) {  // grimy glass, the sky barely showing
        Rgba g = Mix(Hex(0x9AA39A), Hex(0x6E6A5E), Clamp01((p.y - 110) / 380));
        return Shade(g, 0.85f + 0.3f * Fbm(p.x / 30.0f, p.y / 30.0f, 4, 0x61A5u));
    });
    // The dirt goes on before the frame, which keeps it behind the bars.
    Grime(c, pane, Hex(0x4A4236), 40, 0.55f, 0x9E11u, 0.7f);
    // Pale cracks, since the default dark colour would hardly show on this glass. Each has its own
    // seed and so its own jagged line.
    for (uint32_t i = 0; i < 4; i++) Crack(c, {kWin.x - 120 + float(i) * 90, kWin.y - 40 + float(i % 2) * 80},
                                           {kWin.x - 60 + float(i) * 70, kWin.y + 120 - float(i) * 30}, 0x3300u + i, Hex(0xE8ECEC, 0.8f));
    Sdf frame = Union(Ring(Box(kWin, {190, 190}, 6), 11), Union(Box(kWin, {6, 190}), Box(kWin, {190, 6})));
    c.Fill(frame, [](V2 p, float d) {  // peeling grey paint on old wood
        // A hard limit and not a blend: above 0.56 the bare wood shows, below it the paint, which
        // gives the sharp edge of flaked paint.
        float n = Fbm(p.x / 14.0f, p.y / 14.0f, 3, 0x7A11u);
        Rgba f = n > 0.56f ? Hex(0x7A5C3E) : Hex(0xB5B0A4);
        return Shade(f, 1.0f - 0.2f * Smooth(-6, 0, d));
    });
    c.Fill(Box({kWin.x, 500}, {214, 12}, 4), Hex(0x8E8676));
    // Boards nailed across.
    const float boards[][4] = {{100, 170, 540, 250}, {96, 360, 544, 300}, {120, 430, 520, 470}};
    // The count must match the number of rows in `boards`, each row being x and y of one end, then
    // of the other.
    for (int i = 0; i < 3; i++) {
        V2 a{boards[i][0], boards[i][1]}, b{boards[i][2], boards[i][3]};
        Sdf plank = Capsule(a, b, 26);
        c.Shadow(plank, {4, 8}, 8, 0.35f);
        // The board number is part of the seed, so the three planks don't share one grain.
        c.Fill(plank, [=](V2 p, float d) {
            float grain = Fbm(p.x / 50.0f, p.y / 5.0f, 3, 0xB0A2u + uint32_t(i));
            return Shade(Mix(Hex(0xA77A4E), Hex(0x7C5434), grain), 1.0f - 0.25f * Smooth(-8, 0, d));
        });
        // One nail 8% of the length in from each end; on the first board that puts the left one at
        // about (135, 176).
        for (V2 n : {a + (b - a) * 0.08f, b + (a - b) * 0.08f}) c.Fill(Circle(n, 5), Hex(0x4A4A4E));
    }
    Curtains(c, Hex(0x8C8478), true);
    // The rod hangs crooked, dropping 12 px to the right, and is 20 px shorter on that side.
    c.Fill(Capsule({kWin.x - 300, 40}, {kWin.x + 280, 52}, 7), Hex(0x6E5E50));
    // Each web starts just inside a corner of the pane and points toward the middle of the glass.
    Cobweb(c, {kWin.x - 188, kWin.y - 188}, {0.7f, 0.7f}, 90);
    Cobweb(c, {kWin.x + 188, kWin.y + 188}, {-0.7f, -0.7f}, 70);
}

// ---- fireplace (480 x 540) ------------------------------------------------

Sdf FireOpening() { return Union(Box({240, 400}, {100, 100}), Circle({240, 300}, 100)); }

// Painted inside the opening that `FireOpening` describes, so it must follow the dark fill of that
// opening.
void DrawFire(Canvas& c) {
    for (int i = 0; i < 3; i++) {  // logs
        float y = 470.0f - float(i % 2) * 14.0f;
        c.Fill(Capsule({170.0f + float(i) * 20, y}, {300.0f + float(i) * 10, y - 8}, 13), Lit(Hex(0x7A4B2A), {240, y}, 80, 6));
    }
    // Soft unions melt three ellipses and a pointed tip into one flame. Plain unions would leave
    // creases, as the colour below depends on the distance to the edge.
    Sdf flame = SmoothUnion(SmoothUnion(Ellipse({240, 400}, 56, 70), Ellipse({200, 420}, 34, 46), 20), Ellipse({282, 420}, 34, 48), 20);
    flame = SmoothUnion(flame, Polygon({{226, 340}, {254, 340}, {240, 290}}), 18);
    // The colour runs from yellow, 30 px or more inside, to orange at the edge, with a little more
    // orange lower down. The weights 0.8 and 0.2 add up to 1, so the mix can't overshoot.
    c.Fill(flame, [](V2 p, float d) { return Mix(Hex(0xFFE36B), Hex(0xF0561E), Smooth(-30, 0, d) * 0.8f + 0.2f * Clamp01((p.y - 320) / 160)); });
    c.Fill(Ellipse({240, 430}, 26, 34), Hex(0xFFF6C8, 0.9f));
    c.Paint([](V2 p) { return Rgba{1.0f, 0.6f, 0.2f, 0.25f * Clamp01(1 - Len(p - V2{240, 420}) / 160.0f)}; });
}

void DrawFireplaceLook(Canvas& c, bool brick) {
    Sdf body = Box({240, 300}, {190, 220}, 4);
    c.Shadow(body, {6, 8}, 12, 0.3f);
    // The opening is cut out of the body, so the masonry's rim shading also darkens the edge of
    // the arch.
    Sdf front = Subtract(body, FireOpening());
    if (brick) {
        c.Fill(front, [](V2 p, float d) {  // red bricks with pale mortar
            float row = std::floor(p.y / 30.0f);
            // Every other row moves by half a brick, the usual running bond.
            float off = std::fmod(row, 2.0f) * 30.0f;
            float u = std::fmod(p.x + off, 60.0f), v = std::fmod(p.y, 30.0f);
            // One number per brick, so all its pixels share a tone. At (100, 40) the row is 1 and
            // the shift 30, so x counts as 130: brick 2, with `u` = 10 and `v` = 10, which is past
            // the 4 px mortar.
            uint32_t id = Hash(uint32_t(row) * 97u + uint32_t((p.x + off) / 60.0f));
            Rgba b = Mix(Hex(0xC0503E), Hex(0x9C3A2E), float(id % 100) / 100.0f);
            b = Shade(b, 0.92f + 0.12f * Noise(p.x / 6, p.y / 6, 0xB41Cu));
            bool mortar = u < 4.0f || v < 4.0f;
            return Shade(mortar ? Hex(0xE9DCCB) : b, 1.0f - 0.18f * Smooth(-10, 0, d));
        });
    } else {
        // The brick scheme again with larger cells: blocks of 90 x 56 px, shifted by 45 px in odd
        // rows, with 3 px joints.
        c.Fill(front, [](V2 p, float d) {  // white stone blocks
            float row = std::floor(p.y / 56.0f);
            float off = std::fmod(row, 2.0f) * 45.0f;
            float u = std::fmod(p.x + off, 90.0f), v = std::fmod(p.y, 56.0f);
            uint32_t id = Hash(uint32_t(row) * 131u + uint32_t((p.x + off) / 90.0f));
            Rgba s = Mix(Hex(0xF7F5F0), Hex(0xDCD9D2), float(id % 100) / 100.0f);
            s = Shade(s, 0.95f + 0.08f * Fbm(p.x / 12, p.y / 12, 3, 0x5701u));
            bool joint = u < 3.0f || v < 3.0f;
            return Shade(joint ? Hex(0xB9B4AA) : s, 1.0f - 0.14f * Smooth(-10, 0, d));
        });
    }
    Sdf opening = FireOpening();
    c.Fill(opening, VGrad(Hex(0x2A1A14), Hex(0x140C0A), 200, 500));
    c.Fill(Ring(opening, 6), brick ? Hex(0x7E2E24) : Hex(0xC9C4BA));
    // The fire needs the dark opening behind it, while the shelf and hearth come afterwards.
    DrawFire(c);
    // Mantel shelf and hearth.
    const Rgba mantel = brick ? Hex(0x7A4A2C) : Hex(0xFFFFFF);
    c.Shadow(Box({240, 70}, {228, 20}, 6), {0, 8}, 8, 0.3f);
    // The shelf spans 50 to 90 and covers the top of the masonry at 80. The hearth does the same
    // for its foot at 520.
    c.Fill(Box({240, 70}, {228, 20}, 6), Lit(mantel, {240, 66}, 220, 6));
    c.Fill(Box({240, 518}, {222, 16}, 4), Lit(brick ? Hex(0x5E5450) : Hex(0xE9E6E0), {240, 514}, 220, 5));
    // A candle pair on the shelf.
    for (float x : {90.0f, 390.0f}) {
        c.Fill(Box({x, 34}, {9, 20}, 3), Hex(0xFFF6E4));
        c.Fill(Ellipse({x, 8}, 5, 9), Hex(0xFFC64A));
    }
}

// Same body, opening, shelf and hearth as `DrawFireplaceLook`, so the states swap in place. Keep
// their numbers in step.
void DrawFireplaceDirty(Canvas& c) {
    Sdf body = Box({240, 300}, {190, 220}, 4);
    c.Shadow(body, {6, 8}, 12, 0.3f);
    Sdf front = Subtract(body, FireOpening());
    c.Fill(front, [](V2 p, float d) {  // soot-stained old bricks
        float row = std::floor(p.y / 30.0f);
        float off = std::fmod(row, 2.0f) * 30.0f;
        float u = std::fmod(p.x + off, 60.0f), v = std::fmod(p.y, 30.0f);
        // The added 5 gives the old bricks a different pattern of tones from the restored ones.
        uint32_t id = Hash(uint32_t(row) * 97u + uint32_t((p.x + off) / 60.0f) + 5u);
        Rgba b = Mix(Hex(0x8A6A5A), Hex(0x5E4A40), float(id % 100) / 100.0f);
        bool mortar = u < 4.0f || v < 4.0f;
        return Shade(mortar ? Hex(0x8E8478) : b, 1.0f - 0.2f * Smooth(-10, 0, d));
    });
    // Soot rising from the opening.
    c.Fill(front, [](V2 p, float) {
        // Soot is strongest straight above the opening: it fades to nothing 140 px to either side,
        // starts at y = 420 and is at full strength from y = 200 upward.
        float up = Clamp01(1.0f - std::fabs(p.x - 240.0f) / 140.0f) * Clamp01((420 - p.y) / 220);
        float n = Fbm(p.x / 30, p.y / 30, 4, 0x5007u);
        return Rgba{0.08f, 0.07f, 0.07f, Clamp01(up * 1.4f * (0.6f + 0.6f * n))};
    });
    Grime(c, front, Hex(0x3A3430), 30, 0.58f, 0xF1E1u, 0.75f);
    // Missing bricks.
    for (V2 at : {V2{100, 160}, V2{372, 230}, V2{90, 420}})
        c.Fill(Box(at, {26, 12}, 2), Hex(0x1E1614));
    Crack(c, {380, 110}, {330, 250}, 0xC0u);
    Crack(c, {80, 250}, {130, 360}, 0xC1u);
    Sdf opening = FireOpening();
    // No fire is drawn here; the ash, the log and the litter are laid over this dark fill and must
    // follow it.
    c.Fill(opening, VGrad(Hex(0x1A1210), Hex(0x0A0606), 200, 500));
    // Ash heap, burnt log, litter.
    c.Fill(Ellipse({240, 488}, 88, 20), [](V2 p, float) { return Shade(Hex(0x8C8884), 0.8f + 0.35f * Noise(p.x / 4, p.y / 4, 0xA5u)); });
    c.Fill(Capsule({180, 470}, {300, 478}, 11), Hex(0x2C2420));
    c.Fill(Box({300, 462}, {18, 14}, 3), Hex(0xD9D2B8));          // crumpled paper
    c.Fill(Capsule({160, 482}, {150, 500}, 7), Hex(0x6E8C6A));     // a bottle
    c.Fill(Box({240, 70}, {228, 20}, 6), [](V2 p, float d) {    // dusty, chipped mantel
        return Shade(Mix(Hex(0x6A5A4C), Hex(0x8A7A6A), Fbm(p.x / 20, p.y / 5, 3, 0x3A7u)), 1.0f - 0.2f * Smooth(-6, 0, d));
    });
    c.Fill(Box({240, 518}, {222, 16}, 4), Hex(0x4E4844));
    Grime(c, Box({240, 518}, {222, 16}, 4), Hex(0x9A9690), 12, 0.5f, 0x44u, 0.6f);
    // The webs hang at y = 92, just under the shelf's lower edge, at the two sides of the body.
    Cobweb(c, {52, 92}, {0.7f, 0.7f}, 80);
    Cobweb(c, {428, 92}, {-0.7f, 0.7f}, 64);
}

// ---- sofa (720 x 400) -----------------------------------------------------

void SofaShape(Canvas& c, Rgba sofa, Rgba cushion, bool worn) {
    // All parts are placed relative to `cx` and `sy`. They are painted back to front: backrest,
    // its two cushions, seat, then the arms, which overlap the ends of both.
    const float cx = 360, sy = 220;
    c.Shadow(Box({cx, sy + 136}, {320, 16}, 12), {0, 4}, 16, 0.35f);
    for (float lx : {cx - 270, cx + 270}) c.Fill(Box({lx, sy + 140}, {10, 18}, 3), Hex(0x5E3E2A));
    // Builds a painter that holds its own copy of the `Lit` painter and adds a faint weave, so
    // each part gets its own light with the same cloth texture.
    auto fabric = [=](Rgba base, V2 centre, float r, float rim) {
        auto lit = Lit(base, centre, r, rim);
        return [=](V2 p, float d) {
            Rgba col = lit(p, d);
            // The two sines vary the brightness between 0.94 and 1.0 with a period of about 5 px.
            float weave = 0.97f + 0.03f * std::sin(p.x * 1.3f) * std::sin(p.y * 1.3f);
            return Shade(col, weave);
        };
    };
    c.Fill(Box({cx, sy - 90}, {280, 96}, 40), fabric(Shade(sofa, 0.92f), {cx, sy - 90}, 280, 22));
    for (int i = 0; i < 2; i++) {
        V2 cc{cx - 136 + float(i) * 272, sy - 84};
        c.Fill(Box(cc, {130, 80}, 34), fabric(sofa, cc, 140, 18));
    }
    c.Fill(Box({cx, sy + 60}, {286, 56}, 26), fabric(Shade(sofa, 1.05f), {cx, sy + 56}, 280, 16));
    c.Fill(Box({cx, sy + 36}, {2, 40}), Shade(sofa, 0.75f));
    // The arms sit 306 px either side of the middle, so they stand at x = 54 and x = 666.
    for (int s : {-1, 1}) {
        V2 ac{cx + float(s) * 306, sy + 20};
        c.Fill(Box(ac, {48, 104}, 40), fabric(Shade(sofa, 0.97f), ac, 80, 14));
    }
    // A worn sofa has no loose cushions, so `cushion` isn't used then and callers may pass any
    // colour.
    if (!worn) {
        c.Fill(Box({cx - 150, sy - 50}, {52, 48}, 20), Lit(cushion, {cx - 150, sy - 50}, 52, 10));
        c.Fill(Box({cx + 160, sy - 46}, {48, 44}, 20), Lit(Shade(cushion, 1.15f), {cx + 160, sy - 46}, 48, 10));
    }
}

void DrawSofaDirty(Canvas& c) {
    SofaShape(c, Hex(0x8C8272), Hex(0x000000), true);
    // The outline repeats the numbers that `SofaShape` works out for backrest, seat and arms. It
    // must be changed along with them, or the dirt will miss the sofa or fall beside it.
    Sdf all = Union(Union(Box({360, 130}, {280, 96}, 40), Box({360, 280}, {286, 56}, 26)),
                    Union(Box({54, 240}, {48, 104}, 40), Box({666, 240}, {48, 104}, 40)));
    Grime(c, all, Hex(0x5F7A3A), 36, 0.6f, 0xA16Au, 0.8f);   // green algae patches
    Grime(c, all, Hex(0x5A4632), 22, 0.62f, 0x51A1u, 0.6f);  // stains
    // Tears with stuffing poking out, and an open seam.
    for (V2 at : {V2{230, 130}, V2{470, 270}, V2{650, 200}}) {
        // The tear's own coordinates serve as salts for the stuffing, so each of the three gets a
        // different cluster of tufts.
        Sdf tear = Ellipse(at, 34, 18);
        c.Fill(tear, Hex(0x3A3028));
        for (uint32_t i = 0; i < 5; i++)
            c.Fill(Circle(at + V2{Rand(i, uint32_t(at.x), -24, 24), Rand(i, uint32_t(at.y), -10, 8)}, Rand(i, 91u, 8, 13)),
                   Lit(Hex(0xF4F0E6), at, 30, 4));
    }
    for (int i = 0; i < 10; i++) {  // broken stitching along the middle
        float y = 246.0f + float(i) * 5.0f;
        // Even stitches run from x = 357 to 363 and odd ones back again, which makes a zigzag down
        // the seat.
        c.Fill(Capsule({360 + float(i % 2) * 6 - 3, y}, {360 - float(i % 2) * 6 + 3, y + 4}, 1.4f), Hex(0xE9E2D0));
    }
    Cobweb(c, {86, 40}, {0.7f, 0.7f}, 70);
}

// ---- wall (538 x 822) -----------------------------------------------------

void DrawWallLook(Canvas& c, Rgba paint) {
    // Fills the canvas from edge to edge; the heights are fixed numbers for a picture 822 px tall.
    const float W = float(c.w), H = float(c.h);
    c.Fill(Box({W / 2, H / 2}, {W / 2, H / 2}), [=](V2 p, float) {
        float roller = 0.985f + 0.015f * Fbm(p.x / 3.0f, p.y / 40.0f, 2, 0x1Fu);
        // Brightest at the top middle with 1.04, falling to 0.94 at the bottom middle and 0.92 in
        // the lower corners.
        float light = 1.04f - 0.1f * (p.y / H) - 0.04f * std::fabs(p.x / W - 0.5f);
        return Shade(Shade(paint, roller), light);
    });
    // Dado rail and skirting in white.
    c.Fill(Box({W / 2, 560}, {W / 2, 7}, 2), Lit(Hex(0xFFFFFF), {W / 2, 556}, 260, 3));
    c.Fill(Box({W / 2, H - 14}, {W / 2, 14}), VGrad(Hex(0xFFFFFF), Hex(0xE3DDD2), H - 28, H));
    for (int i = 0; i < 3; i++) {  // panel mouldings below the rail
        // The centres 90, 269 and 448 are symmetric about the middle of a 538 px wide wall.
        float x = 90.0f + float(i) * 179.0f;
        c.Fill(Ring(Box({x, 680}, {70, 92}, 4), 2.0f), Shade(paint, 0.88f));
    }
    // A framed print on the wall.
    c.Shadow(Box({W / 2, 300}, {120, 96}, 3), {4, 8}, 10, 0.25f);
    c.Fill(Box({W / 2, 300}, {120, 96}, 3), Lit(Hex(0x3A3A40), {W / 2, 300}, 120, 4));
    c.Fill(Box({W / 2, 300}, {104, 80}, 2), Hex(0xFFFFFF));
    // The picture lies 20 px inside the white mount on each side, and its gradient runs over
    // exactly its own height, 240 to 360.
    c.Fill(Box({W / 2, 300}, {84, 60}, 2), VGrad(Hex(0xBFE3F2), Hex(0xF7E2B5), 240, 360));
    // The hills are cut with the picture's box, so they can't run onto the mount.
    c.Fill(Intersect(Polygon({{W / 2 - 84, 360}, {W / 2 - 20, 270}, {W / 2 + 30, 330}, {W / 2 + 60, 290}, {W / 2 + 84, 360}}),
                     Box({W / 2, 300}, {84, 60})), Hex(0x7FB77E));
    c.Fill(Circle({W / 2 + 40, 262}, 12), Hex(0xFFD36B));
}

void DrawWallDirty(Canvas& c) {
    const float W = float(c.w), H = float(c.h);
    // The whole canvas as a shape, reused by each layer below. Bricks come first, then paper,
    // dirt, shade and damage on top.
    Sdf all = Box({W / 2, H / 2}, {W / 2, H / 2});
    c.Fill(all, [](V2 p, float) {  // old bricks
        float row = std::floor(p.y / 34.0f);
        float off = std::fmod(row, 2.0f) * 36.0f;
        float u = std::fmod(p.x + off, 72.0f), v = std::fmod(p.y, 34.0f);
        uint32_t id = Hash(uint32_t(row) * 61u + uint32_t((p.x + off) / 72.0f));
        Rgba b = Mix(Hex(0xA8604A), Hex(0x7E4536), float(id % 100) / 100.0f);
        b = Shade(b, 0.88f + 0.2f * Noise(p.x / 5, p.y / 5, 0xB51Cu));
        bool mortar = u < 5.0f || v < 5.0f;
        return mortar ? Hex(0x9C9284) : b;
    });
    // Peeling old wallpaper left over the bricks.
    c.Fill(all, [](V2 p, float) {
        // The torn edge further down samples this same noise, with the same scale and seed. Change
        // both together, or the pale line will no longer follow the paper's outline.
        float n = Fbm(p.x / 90.0f, p.y / 90.0f, 4, 0x9A9Eu);
        // Bricks show where the noise is below 0.47, and paper covers them fully above 0.5. The
        // colour carries this as its alpha.
        float m = Smooth(0.47f, 0.5f, n);
        float stripe = std::fmod(p.x, 40.0f) < 20.0f ? 1.0f : 0.92f;
        Rgba paper = Shade(Mix(Hex(0xD8C9A0), Hex(0xB8A67C), Fbm(p.x / 20, p.y / 20, 2, 0x44u)), stripe);
        paper.a = m;
        return paper;
    });
    c.Fill(all, [](V2 p, float) {  // torn paper edges curl lighter
        float n = Fbm(p.x / 90.0f, p.y / 90.0f, 4, 0x9A9Eu);
        // Rising times falling gives a narrow band with its peak at 0.485, right in the paper's
        // transition zone.
        float edge = Smooth(0.47f, 0.485f, n) * (1.0f - Smooth(0.485f, 0.5f, n));
        return Rgba{0.96f, 0.93f, 0.84f, 0.9f * edge};
    });
    Grime(c, all, Hex(0x4E6E34), 50, 0.62f, 0x3A1Fu, 0.8f);   // algae low down and in corners
    Grime(c, all, Hex(0x3C342C), 28, 0.64f, 0x7777u, 0.55f);
    // A dark tint that begins at 60% of the height and grows to 0.35 at the floor.
    c.Fill(all, [=](V2 p, float) { return Rgba{0.2f, 0.18f, 0.12f, 0.35f * Clamp01((p.y - H * 0.6f) / (H * 0.4f))}; });
    for (V2 at : {V2{120, 200}, V2{400, 460}, V2{230, 700}}) c.Fill(Box(at, {32, 13}, 2), Hex(0x2A201C));
    Crack(c, {60, 90}, {180, 330}, 0xD0u);
    Crack(c, {470, 240}, {380, 520}, 0xD1u);
    Crack(c, {300, 600}, {240, 800}, 0xD2u);
    Cobweb(c, {2, 2}, {0.7f, 0.7f}, 110);
    Cobweb(c, {W - 2, 2}, {-0.7f, 0.7f}, 90);
}

// ---- rug (860 x 390) ------------------------------------------------------

// The rug seen on the floor: a trapezoid, far edge narrower.
std::vector<V2> RugCorners(float inset) {
    // Corners go round from far left. The sides slant, so x moves a little more than y to keep the
    // border's width even: an inset of 34 turns the far left corner (120, 46) into (157.4, 80) and
    // the near left one (34, 344) into (74.8, 310).
    return {{120 + inset * 1.1f, 46 + inset}, {740 - inset * 1.1f, 46 + inset}, {826 - inset * 1.2f, 344 - inset}, {34 + inset * 1.2f, 344 - inset}};
}

// The strands stand on the far and near edges of `RugCorners(0)`, repeated here as 120 + 620 and
// 34 + 792. Call it before filling the rug, which then covers their inner ends.
void Fringe(Canvas& c, Rgba col) {
    for (int i = 0; i <= 30; i++) {
        float t = float(i) / 30.0f;
        V2 top{120 + 620 * t, 46}, bottom{34 + 792 * t, 344};
        c.Fill(Capsule(top, top + V2{0, -14}, 2.2f), col);
        c.Fill(Capsule(bottom, bottom + V2{0, 16}, 2.4f), col);
    }
}

// Flat shapes stacked from the outside in: fringe, border, field, a thin line, then the medallion.
// Each `RugCorners` inset must be larger than the one before to leave a visible band.
void DrawRugLook(Canvas& c, Rgba field, Rgba border, Rgba accent) {
    Sdf rug = Polygon(RugCorners(0), 6);
    c.Shadow(rug, {0, 8}, 10, 0.3f);
    Fringe(c, Shade(border, 0.95f));
    // Noise about 3 px wide gives the pile its rough look; the field uses another seed.
    c.Fill(rug, [=](V2 p, float) { return Shade(border, 0.95f + 0.08f * Noise(p.x / 3, p.y / 3, 0x8u)); });
    Sdf inner = Polygon(RugCorners(34), 4);
    c.Fill(inner, [=](V2 p, float) { return Shade(field, 0.94f + 0.1f * Noise(p.x / 3, p.y / 3, 0x9u)); });
    c.Fill(Ring(Polygon(RugCorners(48), 3), 3.0f), border);
    // Centre medallion and corner motifs.
    const V2 mid{430, 195};
    c.Fill(Ellipse(mid, 150, 70), Shade(field, 0.8f));
    c.Fill(Ring(Ellipse(mid, 150, 70), 4), border);
    // The diamond reaches 96 and 56 px from the middle and so stays inside the 150 x 70 ellipse
    // around it.
    c.Fill(Polygon({{mid.x, mid.y - 56}, {mid.x + 96, mid.y}, {mid.x, mid.y + 56}, {mid.x - 96, mid.y}}, 4), accent);
    c.Fill(Ellipse(mid, 30, 16), border);
    for (V2 k : {V2{180, 100}, V2{680, 100}, V2{130, 290}, V2{730, 290}})
        c.Fill(Polygon({{k.x, k.y - 18}, {k.x + 30, k.y}, {k.x, k.y + 18}, {k.x - 30, k.y}}, 3), border);
}

// Same outline, inset field and medallion position as `DrawRugLook`, with faded colours and damage
// on top.
void DrawRugDirty(Canvas& c) {
    Sdf rug = Polygon(RugCorners(0), 6);
    c.Shadow(rug, {0, 8}, 10, 0.3f);
    Fringe(c, Hex(0x8A8070));
    c.Fill(rug, [](V2 p, float) { return Shade(Hex(0x8E8072), 0.9f + 0.14f * Noise(p.x / 3, p.y / 3, 0x18u)); });
    Sdf inner = Polygon(RugCorners(34), 4);
    c.Fill(inner, [](V2 p, float) { return Shade(Hex(0x7A6C60), 0.9f + 0.14f * Noise(p.x / 3, p.y / 3, 0x19u)); });
    c.Fill(Ring(Ellipse({430, 195}, 150, 70), 4), Hex(0x968A7C));
    Grime(c, rug, Hex(0x4A3624), 34, 0.58f, 0x2B6Eu, 0.8f);   // mud and coffee stains
    // A smaller scale and a higher threshold than the stains above turn the same function into
    // fine, sparse specks.
    Grime(c, rug, Hex(0xB0A898), 12, 0.7f, 0x2C11u, 0.5f);     // dust
    for (uint32_t i = 0; i < 40; i++) {  // crumbs and hairs
        // These ranges lie within the rug even near its narrow far edge, so no crumb lands on the
        // floor.
        V2 at{Rand(i, 0xAAu, 120, 740), Rand(i, 0xABu, 70, 320)};
        // Every third item is a hair and the others are crumbs: 14 hairs and 26 crumbs out of 40.
        if (i % 3) c.Fill(Circle(at, Rand(i, 0xACu, 2, 4)), Hex(0xC9B48A));
        else c.Fill(Curve({at, at + V2{8, -6}, at + V2{18, 2}}, 1.0f, 1.0f), Hex(0x3A3028, 0.8f));
    }
    c.Fill(Ellipse({610, 250}, 40, 18), Hex(0x5A4A3E));   // a worn hole
    c.Fill(Ellipse({610, 250}, 30, 11), Hex(0xC29A6E));
}

// ---- fourth level: a sunny back yard -------------------------------------
// The upper middle is left for the house front and the drive on the right
// for the car; both come as items of their own.

void Stone(Canvas& c, V2 at, float rx, float ry, uint32_t seed) {
    // `seed` changes just the texture; the outline is a plain ellipse.
    Sdf s = Ellipse(at, rx, ry);
    c.Shadow(s, {2, 4}, 4, 0.25f);
    c.Fill(s, [=](V2 p, float d) {
        Rgba col = Shade(Hex(0xD9CDB8), 0.92f + 0.14f * Noise(p.x / 5, p.y / 5, seed));
        return Shade(col, 1.0f - 0.2f * Smooth(-6, 0, d));
    });
}

void Bush(Canvas& c, V2 at, float s, uint32_t seed, Rgba flower) {
    // Starts from one circle and joins five more at random offsets into a single shape. The
    // shadow, light and rim then apply to the whole bush and not to each ball.
    Sdf b = Circle(at, 30 * s);
    for (uint32_t i = 0; i < 5; i++)
        b = Union(b, Circle(at + V2{Rand(i, seed, -34, 34) * s, Rand(i, seed + 1, -18, 6) * s}, Rand(i, seed + 2, 18, 28) * s));
    c.Shadow(b, {4, 8}, 8, 0.25f);
    c.Fill(b, [=](V2 p, float d) {
        float n = Fbm(p.x / 9, p.y / 9, 3, seed);
        return Shade(Lit(Hex(0x4FA64A), at + V2{0, -10 * s}, 50 * s, 10)(p, d), 0.85f + 0.3f * n);
    });
    for (uint32_t i = 0; i < 7; i++)
        c.Fill(Circle(at + V2{Rand(i, seed + 3, -40, 40) * s, Rand(i, seed + 4, -30, 10) * s}, 4.5f * s), flower);
}

void DrawYard(Canvas& c) {
    // `lawnY` is the horizon: sky gradient, hedge, lawn, drive and the upper path stones are
    // placed from it, while the terrace and bushes have fixed heights.
    const float W = float(c.w), H = float(c.h), lawnY = 420;
    c.Paint([&](V2 p) {  // sky, sun glow in the top right
        Rgba sky = Mix(Hex(0x5DB7F0), Hex(0xC9ECFF), Clamp01(p.y / lawnY));
        // The second factor thins the clouds out to nothing at y = 320, above the hedge.
        float cl = Smooth(0.58f, 0.72f, Fbm(p.x / 80.0f, p.y / 26.0f, 4, 0x5C1Du)) * Clamp01(1 - p.y / 320.0f);
        sky = Mix(sky, Hex(0xFFFFFF), cl * 0.9f);
        float glow = Clamp01(1 - Len(p - V2{W - 70, 70}) / 260.0f);
        // Squaring pulls the glow in toward the sun: halfway out, at 130 px, the tint is 0.2
        // against 0.8 at the centre.
        return Mix(sky, Hex(0xFFF6C8), glow * glow * 0.8f);
    });
    c.Fill(Circle({W - 70, 70}, 38), Lit(Hex(0xFFE066), {W - 70, 70}, 40, 6));
    // Tree line and a hedge behind where the house stands.
    for (uint32_t i = 0; i < 9; i++) {
        // Centres may lie up to 20 px outside the canvas, so the tree line runs off both sides
        // without a gap at the border.
        V2 at{Rand(i, 0x71u, -20, W + 20), Rand(i, 0x72u, 300, 350)};
        c.Fill(Circle(at, Rand(i, 0x73u, 60, 90)), Lit(i % 2 ? Hex(0x5FAE58) : Hex(0x4C9A4C), at, 90, 12));
    }
    // The hedge reaches 20 px below the horizon, and the lawn painted next cuts it off in a
    // straight line.
    c.Fill(Box({W / 2, lawnY - 20}, {W / 2 + 4, 40}, 10), [](V2 p, float) {
        return Shade(Hex(0x3F8C45), 0.85f + 0.3f * Fbm(p.x / 8, p.y / 8, 3, 0x4ED6u));
    });
    // Lawn with mowing stripes.
    c.Fill(Box({W / 2, (lawnY + H) / 2}, {W / 2 + 4, (H - lawnY) / 2}), [=](V2 p, float) {
        // Light and dark stripes of 48 px each, leaning by a quarter pixel per row.
        float stripe = std::fmod(p.x + (p.y - lawnY) * 0.25f + 1000.0f, 96.0f) < 48.0f ? 1.04f : 0.96f;
        Rgba g = Mix(Hex(0x8ED36A), Hex(0x6FBE52), Clamp01((p.y - lawnY) / (H - lawnY)));
        return Shade(Shade(g, stripe), 0.9f + 0.2f * Fbm(p.x / 6, p.y / 6, 3, 0x6A55u));
    });
    // Concrete drive on the right, where the car parks.
    Sdf drive = Polygon({{W - 200, lawnY + 40}, {W + 10, lawnY + 40}, {W + 10, 640}, {W - 250, 640}}, 10);
    c.Fill(drive, [](V2 p, float d) {
        Rgba col = Shade(Hex(0xC9C6BE), 0.93f + 0.12f * Noise(p.x / 4, p.y / 4, 0xD21Eu));
        // Joints fall on multiples of 70 px, which puts three of them, at 490, 560 and 630, on the
        // drive.
        if (std::fmod(p.y, 70.0f) < 2.0f) col = Shade(col, 0.8f);
        return Shade(col, 1.0f - 0.15f * Smooth(-8, 0, d));
    });
    // Stone terrace round the pool.
    Sdf terrace = Box({W / 2, 790}, {W / 2 - 22, 142}, 30);
    c.Shadow(terrace, {0, 6}, 8, 0.2f);
    c.Fill(terrace, [](V2 p, float d) {
        float u = std::fmod(p.x + 2000.0f, 64.0f), v = std::fmod(p.y, 48.0f);
        // The whole-number divisions come before the multiplication and yield column and row of
        // the slab. At (100, 700) that is column 32 and row 14, so the hash input is 32 * 37 + 14
        // = 1198 for the whole slab.
        uint32_t id = Hash(uint32_t(p.x + 2000.0f) / 64u * 37u + uint32_t(p.y) / 48u);
        Rgba col = Shade(Hex(0xEEE2CC), 0.94f + 0.08f * float(id % 100) / 100.0f);
        if (u < 2.0f || v < 2.0f) col = Hex(0xCDBFA6);
        return Shade(col, 1.0f - 0.12f * Smooth(-6, 0, d));
    });
    // Garden path: stepping stones from the house door down the left,
    // then from the terrace to the bottom.
    for (int i = 0; i < 5; i++) {
        float t = float(i) / 4.0f;
        // The first five stones go from (200, 482) to about (84, 632); the sine bends the path to
        // the right on the way, to about (170, 557) at the third.
        V2 at{200 - 120 * t + 30 * std::sin(t * 3.0f), lawnY + 62 + 150 * t};
        Stone(c, at, 30 - 4 * t, 16, 0x5700u + uint32_t(i));
    }
    for (int i = 0; i < 2; i++) Stone(c, {300.0f - float(i) * 40, 960.0f + float(i) * 44}, 34, 18, 0x5710u + uint32_t(i));
    // Flower beds and bushes along the edges.
    Bush(c, {36, 560}, 0.9f, 0xB051u, Hex(0xFF7BA8));
    // Bushes come after lawn, drive and terrace, since they overlap their edges.
    Bush(c, {60, 990}, 1.1f, 0xB052u, Hex(0xFFD54A));
    Bush(c, {W - 60, 985}, 1.0f, 0xB053u, Hex(0xFF6F61));
    Bush(c, {W - 30, 680}, 0.7f, 0xB054u, Hex(0xFFFFFF));
    // Warm sunlight from the top right.
    c.Paint([=](V2 p) { return Rgba{1.0f, 0.96f, 0.8f, 0.12f * Clamp01(1 - Len(p - V2{W, 0}) / 900.0f)}; });
}

// ---- pool (880 x 480) -----------------------------------------------------
// Seen from above and a little in front: the far edge narrower.

std::vector<V2> PoolCorners(float inset) {
    // Works like `RugCorners`: an inset of 30 gives the far left corner (143, 70) and the near
    // left one (66, 410). Coping, water and gloss all take their outline from here, which keeps
    // them parallel.
    return {{110 + inset * 1.1f, 40 + inset}, {770 - inset * 1.1f, 40 + inset}, {850 - inset * 1.2f, 440 - inset}, {30 + inset * 1.2f, 440 - inset}};
}

// Fills the whole pool outline, not just the border; `Basin` then paints over the inner part and
// leaves a rim of stone.
void Coping(Canvas& c, Rgba stone) {
    Sdf outer = Polygon(PoolCorners(0), 18);
    c.Shadow(outer, {0, 8}, 10, 0.3f);
    c.Fill(outer, [=](V2 p, float d) {
        Rgba col = Shade(stone, 0.94f + 0.1f * Noise(p.x / 4, p.y / 4, 0xC0Au));
        return Shade(col, 1.0f - 0.18f * Smooth(-8, 0, d));
    });
}

// The basin: `tile(p)` gives the floor and walls, seen through water of `water`.
void Basin(Canvas& c, const std::function<Rgba(V2)>& tile, Rgba water, float clarity) {
    Sdf inner = Polygon(PoolCorners(30), 8);
    c.Fill(inner, [=](V2 p, float d) {
        Rgba floor = tile(p);
        // 0 at y = 440 and 1 at y = 60.
        float depth = Clamp01((440 - p.y) / 380);   // deeper at the far end
        // The share of water colour. With a clarity of 0.85 it goes from 0.15 at the near end to
        // about 0.45 at the far end; with 0.35 it goes from 0.65 to about 0.77. For a clarity
        // between 0 and 1 it stays within 0 and 1.
        Rgba col = Mix(floor, water, (1 - clarity) + clarity * 0.35f * depth);
        // Caustics: bright wavy lines of light on the floor.
        float w = std::sin(p.x / 19.0f + std::sin(p.y / 23.0f) * 2.2f) * std::sin(p.y / 17.0f + std::sin(p.x / 29.0f) * 2.0f);
        // Scaled by clarity, so murky water shows hardly any light on the floor. The gloss below
        // is scaled in the same way.
        col = Mix(col, Hex(0xFFFFFF), clarity * 0.3f * Smooth(0.55f, 0.9f, w));
        return Shade(col, 1.0f - 0.3f * Smooth(-24, 0, d));   // shade under the rim
    });
    Gloss(c, Polygon(PoolCorners(40), 8), 80, 300, 0.12f * clarity);
}

void Ladder(Canvas& c) {
    for (float x : {690.0f, 740.0f}) {
        // Each rail arches over the far edge of the pool and ends 14 px right of its start, at x =
        // 704 and x = 754.
        c.Fill(Curve({{x, 58}, {x + 4, 40}, {x + 14, 50}, {x + 14, 140}}, 5, 5), Lit(Hex(0xE4E8EE), {x, 60}, 40, 3));
    }
    // The rungs span x 701 to 753 and so bridge the straight parts of the two rails.
    for (int i = 0; i < 3; i++) c.Fill(Box({727, 90.0f + float(i) * 20}, {26, 3}, 2), Hex(0xC8CED6, 0.8f));
}

void DrawPoolLook(Canvas& c, bool mosaic) {
    Coping(c, mosaic ? Hex(0xF1DDB8) : Hex(0xF7F5F0));
    // A `std::function`, because the two lambdas below have different types and one variable has
    // to hold either.
    std::function<Rgba(V2)> tile;
    if (mosaic)
        tile = [](V2 p) {   // small turquoise pieces, many shades
            float u = std::fmod(p.x, 14.0f), v = std::fmod(p.y, 14.0f);
            // Column times 131 plus row gives each piece its own number, which picks one of five
            // shades. All pixels of a piece agree on it.
            uint32_t id = Hash(uint32_t(p.x / 14.0f) * 131u + uint32_t(p.y / 14.0f));
            const uint32_t shades[] = {0x2EC4B6, 0x3FD6C8, 0x1FA89F, 0x6FE3D6, 0x18B0B0};
            Rgba col = Hex(shades[id % 5]);
            return u < 1.5f || v < 1.5f ? Hex(0xE8F6F2) : col;
        };
    else
        tile = [](V2 p) {   // square blue tiles with white grout
            float u = std::fmod(p.x, 36.0f), v = std::fmod(p.y, 36.0f);
            Rgba col = Shade(Hex(0x3D8FE0), 0.95f + 0.08f * float(Hash(uint32_t(p.x / 36.0f) * 71u + uint32_t(p.y / 36.0f)) % 100) / 100.0f);
            return u < 2.5f || v < 2.5f ? Hex(0xEAF4FF) : col;
        };
    Basin(c, tile, mosaic ? Hex(0x7FE8DE) : Hex(0x8CCBFF), 0.85f);
    // Lane line (tiles) or a mosaic sun in the middle.
    if (mosaic) c.Fill(Ring(Ellipse({440, 250}, 90, 50), 5), Hex(0xF6F1D8, 0.7f));
    else c.Fill(Box({440, 250}, {250, 7}, 3), Hex(0x1F5FA8, 0.55f));
    // Follows the basin, so the water's tint doesn't cover the rails.
    Ladder(c);
    // A floating ring.
    c.Fill(Ring(Ellipse({250, 320}, 42, 24), 11), [](V2 p, float) {
        float a = std::atan2(p.y - 320, p.x - 250);
        // The quarter turn splits into a red and a white half, which gives four stripes of each
        // colour. `atan2` can be negative, and adding 7 makes it positive for `fmod`. The stripes
        // also meet where the angle wraps, as a full turn is four quarter turns.
        return std::fmod(a + 7.0f, 1.5708f) < 0.785f ? Hex(0xFF5A4E) : Hex(0xFFFFFF);
    });
}

void DrawPoolDirty(Canvas& c) {
    Coping(c, Hex(0xB8B0A2));
    Sdf outer = Polygon(PoolCorners(0), 18);
    // The dirt is laid over the whole outline here, before the basin, so it remains visible on the
    // stone rim only. The algae further down go on after the basin.
    Grime(c, outer, Hex(0x5E5444), 24, 0.6f, 0x9001u, 0.7f);
    auto tile = [](V2 p) {   // cracked grey tiles, some missing
        float u = std::fmod(p.x, 36.0f), v = std::fmod(p.y, 36.0f);
        uint32_t id = Hash(uint32_t(p.x / 36.0f) * 71u + uint32_t(p.y / 36.0f) + 0x55u);
        // One hash value in nine marks a tile as missing and gives it the dark bed colour; the
        // rest vary slightly in grey.
        Rgba col = id % 9 == 0 ? Hex(0x6A6358) : Shade(Hex(0x9FA39A), 0.9f + 0.1f * float(id % 100) / 100.0f);
        return u < 2.5f || v < 2.5f ? Hex(0x7C786C) : col;
    };
    // The low clarity lets the green hide most of the tiles.
    Basin(c, tile, Hex(0x5E7A3A), 0.35f);
    Sdf inner = Polygon(PoolCorners(30), 8);
    Grime(c, inner, Hex(0x3F5E22), 40, 0.5f, 0x9002u, 0.85f);   // algae
    Grime(c, inner, Hex(0x6E8A3A), 16, 0.66f, 0x9003u, 0.6f);   // scum on the water
    // Fallen leaves and litter floating.
    for (uint32_t i = 0; i < 14; i++) {
        V2 at{Rand(i, 0x9A1u, 140, 740), Rand(i, 0x9A2u, 90, 400)};
        float a = Rand(i, 0x9A3u, 0, 6.28f);
        // Half the leaf's length as a vector. Its y part is halved to match the slanted view, so
        // leaves pointing away look shorter.
        V2 d{std::cos(a) * 14, std::sin(a) * 7};
        c.Fill(Capsule(at - d, at + d, 6), i % 3 ? Hex(0xB97A2E) : Hex(0x8A5A24));
    }
    c.Fill(Box({560, 330}, {22, 12}, 5), Lit(Hex(0xD9403A), {560, 330}, 22, 3));      // a can
    c.Fill(Capsule({300, 160}, {350, 178}, 10), Hex(0xA8D8C8, 0.85f));                 // a bottle
    Crack(c, {120, 60}, {230, 120}, 0x9C1u);
    Crack(c, {780, 420}, {660, 380}, 0x9C2u);
    Crack(c, {40, 400}, {140, 300}, 0x9C3u);
    // A broken ladder: one rail, rusty.
    c.Fill(Curve({{690, 58}, {694, 40}, {704, 50}, {704, 130}}, 5, 5), Hex(0x8A6A4A));
}

// ---- HUD, level list and settings ----------------------------------------

// A round HUD button face: white disc with a coloured rim; the icon goes on top.
void RoundButton(Canvas& c, Rgba rim) {
    // Sized from the canvas width, so the canvas should be square. At 160 px the rim has radius 70
    // and the white face radius 58, centred at (80, 76); the icons are placed around that point.
    const float r = float(c.w) / 2;
    c.Shadow(Circle({r, r}, r - 10), {0, 5}, 6, 0.3f);
    c.Fill(Circle({r, r - 2}, r - 10), VGrad(Shade(rim, 1.15f), Shade(rim, 0.85f), 10, 2 * r));
    c.Fill(Circle({r, r - 4}, r - 22), VGrad(Hex(0xFFFFFF), Hex(0xF1EBE2), 20, 2 * r - 20));
}

// Eight round-ended teeth, 0.7854 rad (45 degrees) apart, joined to a disc. They start at 0.6 r,
// inside the disc of 0.72 r, so no gap opens, and their caps reach about 1.03 r.
Sdf Gear(V2 c, float r) {
    Sdf g = Circle(c, r * 0.72f);
    for (int i = 0; i < 8; i++) {
        float a = float(i) * 0.7854f;
        V2 d{std::cos(a), std::sin(a)};
        g = Union(g, Capsule(c + d * (r * 0.6f), c + d * (r * 0.86f), r * 0.17f));
    }
    // The hole of 0.3 r stays clear of the tooth roots, which come no closer than 0.43 r.
    return Subtract(g, Circle(c, r * 0.3f));
}

void DrawGearButton(Canvas& c) {
    RoundButton(c, Hex(0xF2A65A));
    c.Fill(Gear({80, 76}, 44), Lit(Hex(0x7A8594), {80, 76}, 44, 5));
}

void DrawLevelsButton(Canvas& c) {
    RoundButton(c, Hex(0xF2A65A));
    for (int i = 0; i < 3; i++) {  // a grid of level tiles
        for (int j = 0; j < 3; j++) {
            // The nine centres lie around (80, 76), the middle of the button's face.
            V2 at{54.0f + float(j) * 26, 50.0f + float(i) * 26};
            c.Fill(Box(at, {10, 10}, 3), i == 2 && j == 2 ? Hex(0xB0B6BE) : Hex(0x5FA8E8));
        }
    }
}

void DrawLock(Canvas& c) {
    // The shackle is a closed ring, so the body has to be painted after it to hide the lower part.
    c.Fill(Ring(Box({64, 44}, {26, 30}, 26), 7), Lit(Hex(0xB8BEC8), {64, 40}, 30, 4));
    Sdf body = Box({64, 84}, {40, 32}, 8);
    c.Shadow(body, {0, 4}, 5, 0.3f);
    c.Fill(body, Lit(Hex(0xF2C14E), {64, 84}, 40, 8));
    c.Fill(Union(Circle({64, 78}, 8), Box({64, 92}, {4, 10}, 2)), Hex(0x7A5A1E));
}

void DrawLevelTile(Canvas& c) {
    Sdf tile = Box({100, 96}, {88, 84}, 28);
    c.Shadow(tile, {0, 6}, 8, 0.3f);
    // A darker copy 10 px lower shows below the face as the tile's thick edge, so it must be
    // painted first.
    c.Fill(Box({100, 106}, {88, 84}, 28), Hex(0x2F7CC0));
    c.Fill(tile, VGrad(Hex(0x7CC4FF), Hex(0x3E8EE0), 12, 180));
    Gloss(c, Box({100, 60}, {74, 40}, 24), 16, 80, 0.35f);
}

void DrawSelectedRing(Canvas& c) {
    // The half sizes 98 x 94 are the tile's 88 x 84 plus 10 px each way. The canvas is 20 px
    // larger than the tile's for the same reason.
    c.Fill(Ring(Box({110, 110}, {98, 94}, 34), 7), Hex(0xFFD54A));
    c.Fill(Ring(Box({110, 110}, {106, 102}, 40), 2), Hex(0xFFFFFF, 0.7f));
}

void DrawClose(Canvas& c) {
    c.Shadow(Circle({64, 64}, 54), {0, 4}, 5, 0.3f);
    c.Fill(Circle({64, 62}, 54), VGrad(Hex(0xFF7A6A), Hex(0xD8453A), 8, 116));
    // The cross is centred at (64, 62) like the disc, which sits 2 px above the middle to leave
    // room for its shadow.
    c.Fill(Union(Capsule({42, 40}, {86, 84}, 8), Capsule({86, 40}, {42, 84}, 8)), Hex(0xFFFFFF));
}

void DrawBadgeTodo(Canvas& c) {
    c.Shadow(Circle({48, 48}, 40), {0, 3}, 4, 0.3f);
    c.Fill(Circle({48, 46}, 40), VGrad(Hex(0xFFB74D), Hex(0xF57C1F), 6, 86));
    c.Fill(Ring(Circle({48, 46}, 34), 2), Hex(0xFFFFFF, 0.6f));
    c.Fill(Capsule({48, 24}, {48, 52}, 6), Hex(0xFFFFFF));
    c.Fill(Circle({48, 68}, 6.5f), Hex(0xFFFFFF));
}

// A new value also needs a case in `DrawToggle` and an on and off picture in the job list; without
// the case, just the button face and the slash would be drawn.
enum class Icon { Sound, Music, Vibration };

void DrawToggle(Canvas& c, Icon icon, bool on) {
    RoundButton(c, on ? Hex(0x6CCB5F) : Hex(0xB0B6BE));
    const Rgba ink = on ? Hex(0x3A4A5C) : Hex(0x9AA2AC);
    switch (icon) {
        case Icon::Sound:
            c.Fill(Union(Box({56, 76}, {12, 16}, 3), Polygon({{60, 76}, {90, 48}, {90, 104}}, 3)), ink);
            // Two circles of radius 22 and 34 around the speaker's mouth; cutting them with a box
            // that starts at x = 96 leaves just the arcs on the right.
            for (int i = 1; i <= 2; i++)
                c.Fill(Intersect(Ring(Circle({92, 76}, 10.0f + float(i) * 12), 3.5f), Box({120, 76}, {24, 40})), ink);
            break;
        case Icon::Music:
            c.Fill(Union(Ellipse({62, 104}, 14, 10), Ellipse({102, 96}, 14, 10)), ink);
            c.Fill(Union(Box({74, 74}, {3.5f, 30}), Box({114, 66}, {3.5f, 30})), ink);
            // The beam slopes like the note heads, the right side being higher, and overlaps the
            // tops of both stems.
            c.Fill(Polygon({{71, 44}, {118, 34}, {118, 50}, {71, 60}}), ink);
            break;
        case Icon::Vibration:
            c.Fill(Ring(Box({80, 76}, {20, 34}, 6), 4), ink);
            c.Fill(Circle({80, 100}, 3.5f), ink);
            for (int s : {-1, 1}) {
                float x = 80.0f + float(s) * 34;
                // `s` mirrors only the zigzag's outward kinks, so the two lines beside the phone
                // are mirror images.
                c.Fill(Curve({{x, 52}, {x + float(s) * 6, 64}, {x, 76}, {x + float(s) * 6, 88}, {x, 100}}, 2.5f, 2.5f), ink);
            }
            break;
    }
    // The slash goes over the finished icon, so the off state can be told by more than its grey
    // colours.
    if (!on) c.Fill(Capsule({46, 46}, {114, 106}, 6), Hex(0xE0463C));
}

}  // namespace

int WriteRoomsContent(const std::string& root) {
    const std::string dir = (std::filesystem::path(root) / "art" / "rooms").string();
    // Each job is a file name, width, height and painter. Most painters place things by fixed
    // pixel numbers, so a size here can't be changed without reworking its painter. The dirty
    // picture and both looks of an item share one size, which lets them take each other's place.
    const std::vector<PictureJob> jobs = {
        {"level2_room.png", 576, 1024, DrawLivingRoom},
        {"level3_room.png", 576, 1024, DrawStudy},
        {"window_dirty.png", 640, 560, DrawWindowDirty},
        {"window_look1.png", 640, 560, [](Canvas& c) { DrawWindowLook(c, Hex(0xFFFFFF), Hex(0x4A8FE0), false); }},
        {"window_look2.png", 640, 560, [](Canvas& c) { DrawWindowLook(c, Hex(0xA8703E), Hex(0xD9403A), true); }},
        {"fireplace_dirty.png", 480, 540, DrawFireplaceDirty},
        {"fireplace_look1.png", 480, 540, [](Canvas& c) { DrawFireplaceLook(c, true); }},
        {"fireplace_look2.png", 480, 540, [](Canvas& c) { DrawFireplaceLook(c, false); }},
        {"sofa_dirty.png", 720, 400, DrawSofaDirty},
        {"sofa_look1.png", 720, 400, [](Canvas& c) { SofaShape(c, Hex(0x4F7FD0), Hex(0xF7C95C), false); }},
        {"sofa_look2.png", 720, 400, [](Canvas& c) { SofaShape(c, Hex(0x4FA66A), Hex(0xF6E7D8), false); }},
        {"wall_dirty.png", 538, 822, DrawWallDirty},
        {"wall_look1.png", 538, 822, [](Canvas& c) { DrawWallLook(c, Hex(0xF4E6C4)); }},
        {"wall_look2.png", 538, 822, [](Canvas& c) { DrawWallLook(c, Hex(0xBFDDF2)); }},
        {"rug_dirty.png", 860, 390, DrawRugDirty},
        {"rug_look1.png", 860, 390, [](Canvas& c) { DrawRugLook(c, Hex(0xC0392B), Hex(0xE8B84A), Hex(0x8E2418)); }},
        {"rug_look2.png", 860, 390, [](Canvas& c) { DrawRugLook(c, Hex(0x1E9E96), Hex(0xFAFAF6), Hex(0x137069)); }},
        {"level4_room.png", 576, 1024, DrawYard},
        {"pool_dirty.png", 880, 480, DrawPoolDirty},
        {"pool_look1.png", 880, 480, [](Canvas& c) { DrawPoolLook(c, false); }},
        {"pool_look2.png", 880, 480, [](Canvas& c) { DrawPoolLook(c, true); }},
        {"hud_settings.png", 160, 160, DrawGearButton},
        {"hud_levels.png", 160, 160, DrawLevelsButton},
        {"lock.png", 128, 128, DrawLock},
        {"level_tile.png", 200, 200, DrawLevelTile},
        {"level_selected.png", 220, 220, DrawSelectedRing},
        {"close.png", 128, 128, DrawClose},
        {"badge_todo.png", 96, 96, DrawBadgeTodo},
        {"sound_on.png", 160, 160, [](Canvas& c) { DrawToggle(c, Icon::Sound, true); }},
        {"sound_off.png", 160, 160, [](Canvas& c) { DrawToggle(c, Icon::Sound, false); }},
        {"music_on.png", 160, 160, [](Canvas& c) { DrawToggle(c, Icon::Music, true); }},
        {"music_off.png", 160, 160, [](Canvas& c) { DrawToggle(c, Icon::Music, false); }},
        {"vibration_on.png", 160, 160, [](Canvas& c) { DrawToggle(c, Icon::Vibration, true); }},
        {"vibration_off.png", 160, 160, [](Canvas& c) { DrawToggle(c, Icon::Vibration, false); }},
    };
    // The result of `DrawAll` is passed on to the caller unchanged.
    return DrawAll(dir, jobs);
}

}  // namespace gen
