// The sofa: the torn, grimy sofa and its clean and finished looks, the
// things to fix on it (gum, mould, springs, a broken rail, rips), the tools,
// and the sounds of scraping, pulling, knocking and sewing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Content.h"

namespace gen {
namespace {

// Lighter up-left, darker toward the rim.
std::function<Rgba(V2, float)> Soft(Rgba base, V2 centre, float radius, float rim = 16.0f) {
    // Captures by value because the returned painter runs after these parameters are gone. With q
    // scaled by radius, a point one radius left and one up is shaded 1.2 and the opposite point
    // 0.8. Distance d is negative inside the shape, so the second Shade darkens only the last rim
    // pixels, by up to a fifth.
    return [=](V2 p, float d) {
        V2 q = (p - centre) * (1.0f / radius);
        Rgba c = Shade(base, 1.0f + 0.1f * (-q.x - q.y));
        return Shade(c, 1.0f - 0.2f * Smooth(-rim, 0.0f, d));
    };
}

std::function<Rgba(V2, float)> Wood(Rgba base, uint32_t seed) {
    return [=](V2 p, float d) {
        // Noise is stretched ten times further along x than along y, so the grain runs in
        // horizontal streaks. A grain of 0.5 leaves the base colour unchanged, since 0.85 + 0.15
        // is 1.
        float grain = Fbm(p.x / 40.0f, p.y / 4.0f, 3, seed);
        return Shade(Shade(base, 0.85f + 0.3f * grain), 1.0f - 0.25f * Smooth(-5.0f, 0.0f, d));
    };
}

// Turns p about c by degrees. As y grows downward in these pictures, a positive angle turns
// clockwise on screen and a negative one lifts whatever lies right of c.
V2 Rot(V2 p, V2 c, float deg) {
    float a = deg * kPi / 180.0f, s = std::sin(a), k = std::cos(a);
    V2 q = p - c;
    return {c.x + q.x * k - q.y * s, c.y + q.x * s + q.y * k};
}

// A blob whose radius wobbles with fixed-seed noise around the centre.
Sdf Blob(V2 c, float r, float wobble, uint32_t seed) {
    // Noise is sampled round a circle instead of by raw angle, so the outline meets itself where
    // atan2 jumps from pi to -pi. For noise from 0 to 1 the radius stays between r * (1 - wobble)
    // and r * (1 + wobble): the mould spot, 48 with 0.25, runs from 36 to 60.
    return [=](V2 p) {
        V2 q = p - c;
        float a = std::atan2(q.y, q.x);
        float n = Noise(std::cos(a) * 1.6f + 4.0f, std::sin(a) * 1.6f + 4.0f, seed);
        return Len(q) - r * (1.0f - wobble + 2.0f * wobble * n);
    };
}

// ---- the sofa (640 x 448; the scene places it at 128 px a unit) ---------

struct SofaParts {
    // Boxes are given as centre, half size and corner radius. Neighbours overlap slightly so no
    // gap shows: the skirt ends at y 382, the rail covers 380 to 398 and the legs start at 394.
    Sdf back = Box({320, 150}, {250, 100}, 40);
    Sdf backCushionL = Box({205, 162}, {104, 70}, 28);
    Sdf backCushionR = Box({435, 162}, {104, 70}, 28);
    Sdf armL = Box({62, 258}, {54, 116}, 36);
    Sdf armR = Box({578, 258}, {54, 116}, 36);
    Sdf seatL = Box({205, 284}, {112, 38}, 18);
    Sdf seatR = Box({435, 284}, {112, 38}, 18);
    Sdf deck = Box({320, 284}, {258, 44}, 10);   // under the seat cushions
    Sdf skirt = Box({320, 346}, {262, 36}, 14);
    Sdf rail = Box({320, 389}, {262, 9}, 4);
    Sdf legs = Union(Box({100, 412}, {13, 18}, 4), Box({540, 412}, {13, 18}, 4));
    // The whole silhouette, wood included. DrawSofa uses it to keep grime, spots and worn patches
    // off the transparent background.
    Sdf all() const {
        return Union(Union(Union(back, armL), Union(armR, skirt)), Union(Union(deck, Union(seatL, seatR)), Union(rail, legs)));
    }
};

// Paints back to front, so the order of the fills decides what covers what. The geometry is the
// same for every fabric and for both states, which lets the finished pictures replace the dirty
// one without any shift.
void DrawSofa(Canvas& c, Rgba fabric, bool dirty) {
    const SofaParts s;
    c.Shadow(Ellipse({320, 428}, 290, 14), {0, 0}, 12, 0.35f);
    c.Fill(s.legs, Wood(Hex(0x7A4A26), 0x1E65u));
    c.Fill(s.rail, Wood(Hex(0x9C6436), 0x2A11u));
    const Rgba deep = Shade(fabric, 0.82f), mid = Shade(fabric, 0.92f);
    c.Fill(s.back, Soft(deep, {320, 150}, 250, 24));
    c.Fill(s.deck, Shade(deep, 0.9f));
    c.Fill(s.skirt, Soft(mid, {320, 346}, 262, 12));
    for (int i = 0; i < 2; i++) {
        Sdf cushion = i == 0 ? s.backCushionL : s.backCushionR;
        V2 at{i == 0 ? 205.0f : 435.0f, 162};
        // The shadow goes down just before its own cushion, so it falls on the sofa back and the
        // cushion then hides the part beneath it.
        c.Shadow(cushion, {0, 6}, 6, 0.25f);
        c.Fill(cushion, Soft(fabric, at, 110, 22));
        for (int b = -1; b <= 1; b += 2)  // tufting buttons
            c.Fill(Circle({at.x + float(b) * 40, at.y - 6}, 6), Shade(fabric, 0.7f));
    }
    // Arms come after the back cushions and before the seats: the left arm covers the cushion's
    // edge from x 101 to 116, and the left seat, starting at x 93, then overlaps the arm.
    for (int i = 0; i < 2; i++) {
        Sdf arm = i == 0 ? s.armL : s.armR;
        V2 at{i == 0 ? 62.0f : 578.0f, 258};
        c.Fill(arm, Soft(mid, at, 80, 26));
        Rgba seam = Shade(fabric, 0.75f);
        seam.a = 0.6f;
        c.Fill(Ring(Ellipse({at.x, 168}, 40, 14), 2.0f), seam);
    }
    for (int i = 0; i < 2; i++) {
        Sdf seat = i == 0 ? s.seatL : s.seatR;
        V2 at{i == 0 ? 205.0f : 435.0f, 284};
        c.Shadow(seat, {0, 5}, 5, 0.25f);
        c.Fill(seat, Soft(Shade(fabric, 1.04f), at, 110, 14));
        // The piping follows a box 8 px narrower and 7 px lower on each side than the seat, so the
        // line sits inside the cushion's edge.
        c.Fill(Ring(Box(at, {104, 31}, 14), 1.5f), Hex(0x000000, 0.12f));   // piping
    }
    c.Fill(Ring(Box({320, 346}, {254, 28}, 10), 1.5f), Hex(0x000000, 0.12f));
    if (!dirty) {
        // A little sheen on clean fabric.
        c.Fill(Union(s.backCushionL, s.backCushionR), [](V2 p, float d) {
            // The sheen is full above y 95 and gone by y 145, so only the top of the cushions,
            // which span 92 to 232, catches light. The distance term fades it out toward the rim.
            return Rgba{1, 1, 1, 0.16f * Smooth(0.0f, -10.0f, d) * (1 - Clamp01((p.y - 95) / 50))};
        });
        return;
    }
    // Grime: faded, blotchy, darker low down, with a few drips and spots.
    c.Fill(s.all(), [](V2 p, float d) {
        float n = Fbm(p.x / 55.0f, p.y / 55.0f, 4, 0x50FAu);
        // Height shifts the noise before the threshold below: y 50 subtracts 0.1 and y 450 adds
        // 0.1, so blotches become more common toward the floor.
        float v = n + 0.1f * (p.y - 250.0f) / 200.0f;
        Rgba grime = Mix(Hex(0x5E4A30), Hex(0x8A7350), Fbm(p.x / 8.0f, p.y / 8.0f, 2, 0x77u));
        // Even the gaps between blotches keep an alpha of 0.12, a thin overall film, while full
        // blotches reach 0.57. The last factor softens the film at the silhouette.
        grime.a = (0.12f + 0.45f * Smooth(0.5f, 0.62f, v)) * Smooth(1.0f, -2.0f, d);
        return grime;
    });
    for (uint32_t i = 0; i < 18; i++) {
        // Stepping by five gives every spot its own hash inputs: spot 0 uses 1, 2 and 3, spot 1
        // uses 6, 7 and 8. Centres fall within x 40 to 599 and y 70 to 389, some of them off the
        // sofa, hence the Intersect below.
        float x = 40.0f + float(Hash(i * 5 + 1) % 560), y = 70.0f + float(Hash(i * 5 + 2) % 320);
        float r = 4.0f + float(Hash(i * 5 + 3) % 8);
        c.Fill(Intersect(Blob({x, y}, r, 0.3f, i + 9), s.all()), Hex(0x4A3A24, 0.5f));
    }
    // Threadbare patches where the fabric is worn.
    for (V2 at : {V2{150, 140}, V2{470, 300}, V2{560, 210}})
        c.Fill(Intersect(Blob(at, 26, 0.35f, uint32_t(at.x)), s.all()),
               [](V2 p, float d) { return Hex(0xD8CDB8, (0.35f + 0.2f * Fbm(p.x / 3, p.y / 3, 2, 5)) * Smooth(2, -8, d)); });
}

// ---- things on the sofa ---------------------------------------------------

void DrawGum(Canvas& c) {
    // The last argument of SmoothUnion sets how far the circles melt into each other; a plain
    // Union would leave sharp creases where they meet.
    Sdf gum = SmoothUnion(SmoothUnion(Circle({44, 50}, 26), Circle({62, 42}, 18), 10), Circle({52, 64}, 16), 10);
    c.Shadow(gum, {2, 4}, 4, 0.3f);
    c.Fill(gum, Soft(Hex(0xF27BB0), {48, 48}, 34, 10));
    c.Fill(Capsule({70, 58}, {84, 74}, 3), Hex(0xF49CC4));   // a stretched string
    c.Fill(Circle({86, 76}, 5), Hex(0xF27BB0));
    c.Fill(Ellipse({38, 38}, 9, 5), Hex(0xFFFFFF, 0.7f));
    c.Fill(Circle({58, 34}, 3), Hex(0xFFFFFF, 0.6f));
}

void DrawMould(Canvas& c) {
    Sdf spot = Blob({64, 64}, 48, 0.25f, 0xA16Eu);
    c.Fill(spot, [](V2 p, float d) {
        float n = Fbm(p.x / 9.0f, p.y / 9.0f, 3, 0x3F1u);
        Rgba g = Mix(Hex(0x2F4A1A), Hex(0x7FA04A), n);
        g.a = 0.92f * Smooth(2.0f, -10.0f, d);
        return g;
    });
    for (uint32_t i = 0; i < 9; i++) {   // fuzzy speckles round the edge
        // Nine steps of 0.7 radians go round almost exactly once. A speckle reaches at most 57 + 6
        // = 63 px from the centre, just inside the 64 px half width of the picture.
        float a = float(i) * 0.7f + 0.3f, r = 46.0f + float(Hash(i + 40) % 12);
        c.Fill(Circle({64 + std::cos(a) * r, 64 + std::sin(a) * r}, 3.0f + float(Hash(i + 70) % 4)), Hex(0x4E6B2A, 0.8f));
    }
}

void DrawBubble(Canvas& c, V2 at, float r) {
    c.Fill(Circle(at, r), [=](V2 p, float d) {
        // The rim tint starts at 65% of the radius. The middle is paler and a quarter see-through,
        // while the edge is opaque, so overlapping bubbles stay distinct.
        float rim = Smooth(-r * 0.35f, 0.0f, d);
        Rgba col = Mix(Hex(0xF6FBFF), Hex(0xA9D4F5), rim);
        col.a = 0.75f + 0.25f * rim;
        (void)p;
        return col;
    });
    // Offsets and size scale with r, so bubbles of any size carry the same highlight up and to the
    // left.
    c.Fill(Ellipse({at.x - r * 0.35f, at.y - r * 0.4f}, r * 0.28f, r * 0.16f), Hex(0xFFFFFF, 0.9f));
}

// A heap of soap bubbles big enough to hide a mould spot.
void DrawFoam(Canvas& c) {
    Sdf heap = Circle({80, 80}, 52);
    for (int i = 0; i < 8; i++) {
        float a = float(i) * kPi / 4.0f;
        // The outer circles reach 42 + 26 = 68 px from the centre, inside the 80 px half width of
        // the picture.
        heap = Union(heap, Circle({80 + std::cos(a) * 42, 80 + std::sin(a) * 42}, 26));
    }
    // This pale base goes under the bubbles so that the gaps between them, and their see-through
    // middles, do not reveal what the foam is laid over.
    c.Fill(heap, [](V2, float d) { return Hex(0xF4F9FF, Smooth(2.0f, -6.0f, d)); });
    for (uint32_t i = 0; i < 14; i++) {
        // A step of 2.4 radians is close to the golden angle, so successive bubbles scatter round
        // the heap instead of lining up in spokes.
        float a = float(i) * 2.4f, r = float(Hash(i + 3) % 60);
        V2 at{80 + std::cos(a) * r, 80 + std::sin(a) * r};
        DrawBubble(c, at, 10.0f + float(Hash(i + 11) % 14));
    }
}

// A steel coil sprung out of the sofa, its loose end up top (96 x 192).
void DrawSpring(Canvas& c) {
    const Rgba steel = Hex(0x9AA4AE);
    // Coils are drawn from the bottom up, each 22 px higher and 3 px further right. The dark back
    // strand goes first and the bright front strand shares its end points, so together they read
    // as one loop.
    for (int i = 0; i < 7; i++) {
        float y = 170.0f - float(i) * 22.0f, x = 48.0f + float(i) * 3.0f;
        Sdf back = Capsule({x - 30, y + 6}, {x + 30, y - 6}, 5);
        c.Fill(back, Shade(steel, 0.7f));
        Sdf front = Curve({{x - 30, y + 6}, {x, y + 12}, {x + 30, y - 6}}, 6, 6);
        c.Fill(front, [=](V2 p, float) { return Shade(steel, 1.15f - 0.3f * Clamp01((p.y - y) / 12)); });
    }
    // Starts at {66, 38}, the centre of the last coil (48 + 6 * 3, 170 - 6 * 22). If the number or
    // spacing of the coils changes, these points must follow.
    c.Fill(Curve({{66, 38}, {80, 24}, {70, 10}}, 5, 4), steel);   // the bent loose end
    c.Fill(Circle({70, 10}, 5), Shade(steel, 1.2f));
}

// A snapped piece of the wooden rail jutting out, with a bent nail (224 x 112).
void DrawBrokenRail(Canvas& c) {
    // The plank is laid out level and then tilted by 18 degrees about its left end, which lifts
    // the broken end: {150, 76} lands near {140.5, 36.3}. The splinter, nail and nail head below
    // repeat the same pivot and angle to stay attached.
    std::vector<V2> plank = {{20, 76}, {150, 76}, {162, 66}, {170, 80}, {184, 70}, {196, 88}, {182, 100}, {20, 96}};
    for (V2& p : plank) p = Rot(p, {20, 86}, -18);
    Sdf piece = Polygon(plank, 2);
    c.Shadow(piece, {3, 6}, 5, 0.35f);
    // Same colour and seed as the rail in DrawSofa, so the broken piece matches the sofa's wood.
    c.Fill(piece, Wood(Hex(0x9C6436), 0x2A11u));
    c.Fill(Polygon({Rot({150, 76}, {20, 86}, -18), Rot({170, 80}, {20, 86}, -18), Rot({182, 100}, {20, 86}, -18),
                    Rot({160, 96}, {20, 86}, -18)}, 1),
           Hex(0xE3C08C, 0.9f));   // the raw splintered end
    c.Fill(Capsule(Rot({90, 80}, {20, 86}, -18), Rot({100, 48}, {20, 86}, -18), 3), Hex(0x6F747A));
    c.Fill(Circle(Rot({90, 82}, {20, 86}, -18), 6), Hex(0x8A9096));
}

// An open rip: a dark slit with frayed edges (256 x 96).
void DrawCutOpen(Canvas& c) {
    // The half height follows a sine arch, 22 px at x 128 and about zero at both ends, roughened
    // by a little noise. Beyond the ends t is clamped and the noise could still leave a thin line,
    // so the max with the x limits cuts the slit off at 18 and 238.
    Sdf slit = [](V2 p) {
        float t = Clamp01((p.x - 18) / 220);
        float half = 22.0f * std::sin(t * kPi) + 3.0f * (Noise(p.x / 7, 1, 0xC07u) - 0.5f);
        return std::max(std::fabs(p.y - 48) - half, std::max(18 - p.x, p.x - 238));
    };
    c.Fill(slit, [](V2 p, float d) {
        Rgba in = Mix(Hex(0x2A1C14), Hex(0x4A3626), Clamp01((p.y - 30) / 40));
        return Shade(in, 1.0f + 0.6f * Smooth(-4, 0, d));
    });
    for (uint32_t i = 0; i < 22; i++) {   // frayed threads over the edges
        float x = 30.0f + float(i) * 9.5f, side = (i % 2) ? 1.0f : -1.0f;
        // Uses the slit's arch without its noise, so each thread is rooted within a pixel or two
        // of the edge. It then leans 5 to 11 px inward over the dark opening.
        float t = Clamp01((x - 18) / 220), edge = 48 + side * 22.0f * std::sin(t * kPi);
        c.Fill(Capsule({x, edge}, {x + 3, edge - side * (5.0f + float(Hash(i) % 7))}, 1.3f), Hex(0xE8DCC8, 0.9f));
    }
}

// Stuffing bulging out of a rip (160 x 96).
void DrawStuffing(Canvas& c) {
    Sdf tuft = Circle({80, 52}, 26);
    for (V2 at : {V2{48, 56}, V2{112, 56}, V2{64, 38}, V2{98, 36}, V2{30, 62}, V2{130, 62}})
        tuft = SmoothUnion(tuft, Circle(at, 18), 8);
    c.Fill(tuft, [](V2 p, float d) {
        float n = Fbm(p.x / 10, p.y / 10, 3, 0x5707u);
        // For noise from 0 to 1 the factor never exceeds 1, so the base colour is the brightest
        // tone and the folds and rim only darken it.
        return Shade(Hex(0xFBF7EE), 0.86f + 0.14f * n - 0.12f * Smooth(-8, 0, d));
    });
}

// Neat stitches over a closed seam; see-through elsewhere (256 x 96).
void DrawSeamSewn(Canvas& c) {
    // Shares the size and the centre line, y 48, of the open rip from DrawCutOpen, so one picture
    // can take the other's place.
    c.Fill(Capsule({24, 48}, {232, 48}, 2.5f), Hex(0x000000, 0.22f));
    for (int i = 0; i < 12; i++) {
        float x = 30.0f + float(i) * 18.0f;
        c.Fill(Capsule({x - 5, 40}, {x + 5, 56}, 2.2f), Hex(0xC8963E));
        c.Fill(Capsule({x + 5, 40}, {x - 5, 56}, 2.2f), Hex(0xB07E2C));
    }
}

// Where to draw: dashes along a seam ending in an arrow (256 x 64).
void DrawHintLine(Canvas& c) {
    // Dashes start every 30 px and are 14 px long before their round caps. The last ends at x 214,
    // leaving a gap before the arrow head at 226.
    for (int i = 0; i < 7; i++) {
        float x = 20.0f + float(i) * 30.0f;
        c.Fill(Capsule({x, 32}, {x + 14, 32}, 5), Hex(0xFFF27A, 0.95f));
    }
    c.Fill(Polygon({{226, 16}, {250, 32}, {226, 48}}, 3), Hex(0xFFF27A, 0.95f));
}

// ---- tools (256 x 256) ------------------------------------------------------

void DrawScraper(Canvas& c) {
    Sdf blade = Polygon({{92, 128}, {164, 128}, {186, 24}, {70, 24}}, 4);
    c.Shadow(blade, {4, 6}, 6, 0.3f);
    c.Fill(blade, [](V2 p, float) { return Mix(Hex(0xE9EEF2), Hex(0x9AA6B0), Clamp01((p.x - 70) / 116)); });
    c.Fill(Capsule({84, 30}, {172, 30}, 3), Hex(0xFFFFFF, 0.8f));
    // The collar covers the blade's lower edge, and the handle, drawn next from y 144, overlaps
    // the collar's last 6 px so the parts look joined.
    c.Fill(Box({128, 138}, {30, 12}, 3), Soft(Hex(0xC0C6CC), {128, 138}, 30, 4));
    Sdf handle = Box({128, 192}, {24, 48}, 14);
    c.Fill(handle, Wood(Hex(0xD0463A), 0x5C4u));
    c.Fill(Circle({128, 220}, 6), Hex(0x5A1E18));
}

void DrawPliers(Canvas& c) {
    const Rgba metal = Hex(0x8E98A2);
    c.Fill(Polygon({{112, 150}, {120, 30}, {134, 30}, {138, 150}}, 3), Soft(metal, {120, 90}, 60, 6));
    // The second jaw lies a few pixels to the right and is lighter, so a strip of the first stays
    // visible as the split between them. The pivot drawn next hides where both end.
    c.Fill(Polygon({{118, 150}, {122, 30}, {136, 30}, {144, 150}}, 3), Soft(Shade(metal, 1.1f), {136, 90}, 60, 6));
    c.Fill(Circle({128, 150}, 14), Soft(Shade(metal, 0.9f), {128, 150}, 14, 4));
    c.Fill(Circle({128, 150}, 4), Hex(0x4A5058));
    // The sign mirrors one grip about x 128; the ends spread to x 82 and 174.
    for (int s : {-1, 1})
        c.Fill(Curve({{128.0f + float(s) * 8, 162}, {128.0f + float(s) * 30, 200}, {128.0f + float(s) * 46, 240}}, 12, 14),
               Soft(Hex(0xE2452F), {128.0f + float(s) * 30, 200}, 40, 6));
}

void DrawHammer(Canvas& c) {
    // The handle goes first so that the head, which reaches down to y 96, covers its rounded top
    // at y 86.
    c.Fill(Capsule({128, 100}, {128, 238}, 14), Wood(Hex(0xC8904E), 0x4A3u));
    Sdf head = Union(Box({110, 70}, {62, 26}, 8), Polygon({{170, 52}, {214, 30}, {204, 62}, {170, 88}}, 4));
    c.Shadow(head, {3, 5}, 5, 0.3f);
    c.Fill(head, [](V2 p, float) { return Mix(Hex(0x9AA4AE), Hex(0x4E565E), Clamp01((p.y - 44) / 52)); });
    c.Fill(Capsule({56, 54}, {150, 54}, 3), Hex(0xFFFFFF, 0.5f));
}

void DrawSponge(Canvas& c) {
    Sdf top = Box({128, 112}, {96, 46}, 20), pad = Box({128, 166}, {96, 18}, 10);
    c.Shadow(Union(top, pad), {4, 6}, 6, 0.3f);
    c.Fill(pad, Soft(Hex(0x3DA35A), {128, 166}, 96, 6));
    c.Fill(top, Soft(Hex(0xF6C945), {128, 112}, 96, 12));
    // Holes need no clipping: centres lie within x 46 to 209 and y 78 to 141 with a radius of at
    // most 6, which keeps them inside the yellow block.
    for (uint32_t i = 0; i < 16; i++)
        c.Fill(Circle({46.0f + float(Hash(i + 1) % 164), 78.0f + float(Hash(i + 2) % 64)}, 3.0f + float(Hash(i + 3) % 4)),
               Hex(0xD9A62A, 0.8f));
}

void DrawScrubBrush(Canvas& c) {
    // Bristles are painted before the block, whose lower edge at y 148 hides their tops at 140.
    for (int i = 0; i < 20; i++) {
        float x = 44.0f + float(i) * 8.8f;
        c.Fill(Capsule({x, 140}, {x + 2, 214}, 3), Mix(Hex(0xF2D27A), Hex(0xD9A84A), float(i % 3) / 2.0f));
    }
    Sdf block = Box({128, 118}, {96, 30}, 14);
    c.Shadow(block, {3, 5}, 5, 0.3f);
    c.Fill(block, Wood(Hex(0x4A8FD8), 0x61Bu));
    c.Fill(Ring(Ellipse({128, 86}, 62, 44), 10), Wood(Hex(0x3A74B8), 0x61Cu));
    // Wood takes its grain from the picture position, so the same colour and seed as the block
    // continue its pattern here while covering part of the handle ring.
    c.Fill(Box({128, 100}, {70, 16}, 4), Wood(Hex(0x4A8FD8), 0x61Bu));
}

void DrawSewingMachine(Canvas& c) {
    const Rgba body = Hex(0xF3EFE6), accent = Hex(0xE65A7A);
    Sdf base = Box({128, 206}, {112, 20}, 8);
    Sdf pillar = Box({198, 142}, {28, 60}, 12);
    Sdf arm = Box({130, 90}, {104, 28}, 16);
    // Joined into one shape before shading; filled separately, each part would get its own dark
    // rim and the joints would show as lines.
    Sdf frame = Union(Union(base, pillar), arm);
    c.Shadow(frame, {4, 6}, 6, 0.3f);
    c.Fill(frame, Soft(body, {128, 140}, 120, 10));
    c.Fill(Capsule({40, 84}, {210, 84}, 5), accent);
    c.Fill(Box({46, 126}, {12, 12}, 3), Soft(Hex(0xB8BEC4), {46, 126}, 12, 3));   // needle bar
    c.Fill(Capsule({46, 136}, {46, 182}, 2.5f), Hex(0x9AA4AE));
    c.Fill(Circle({232, 104}, 20), Soft(Hex(0x9AA4AE), {232, 104}, 20, 6));       // hand wheel
    c.Fill(Box({110, 48}, {10, 14}, 3), Hex(0xD93A3A));                            // spool
    c.Fill(Capsule({110, 56}, {46, 126}, 1.2f), Hex(0xD93A3A, 0.9f));              // thread
}

void DrawSparkle(Canvas& c) {
    // The glow falls to nothing at 40 px while the star's tips reach 56 px, so the points stand
    // out beyond it.
    c.Fill(Circle({64, 64}, 40), [](V2 p, float) {
        return Hex(0xFFF6C0, 0.45f * (1 - Clamp01(Len(p - V2{64, 64}) / 40)));
    });
    c.Fill(Polygon({{64, 8}, {74, 54}, {120, 64}, {74, 74}, {64, 120}, {54, 74}, {8, 64}, {54, 54}}, 2), Hex(0xFFFBE0));
}

// ---- sounds -------------------------------------------------------------------

std::vector<float> Synth(float seconds, const std::function<float(float)>& fn) {
    // Calls fn exactly once per sample in time order. The sounds below rely on that, because their
    // lambdas carry filter, noise or phase state from one sample to the next. The length must not
    // be negative.
    std::vector<float> s(size_t(seconds * float(kRate)));
    for (size_t i = 0; i < s.size(); i++) s[i] = fn(float(i) / float(kRate));
    // Capping n at the length keeps the backward index in range for very short sounds, and an
    // empty one skips the loop. The very last sample is multiplied by 0.
    size_t n = std::min<size_t>(s.size(), 220);   // a short fade so it ends without a click
    for (size_t i = 0; i < n; i++) s[s.size() - 1 - i] *= float(i) / float(n);
    return s;
}

// A blade dragged across fabric: rasping band-passed noise (0.6 s).
std::vector<float> Scrape() {
    // The fixed seed makes the sound the same on every run. Capturing these locals by reference
    // works because Synth has finished calling the lambda before it returns.
    NoiseGen r{0x5C4Au};
    BandPass bp;
    return Synth(0.6f, [&](float t) {
        // Rises over 25 ms, holds, then fades between 0.45 s and 0.6 s.
        float env = std::min(1.0f, t * 40.0f) * (1 - Clamp01((t - 0.45f) / 0.15f));
        // Swings the loudness between 0.2 and 1.0, 28 times a second, which gives the catching,
        // ragged feel.
        float rasp = 0.6f + 0.4f * std::sin(2 * kPi * 28.0f * t);
        return 0.55f * env * rasp * bp.Step(r.Next(), 2600.0f + 800.0f * t, 2.0f);
    });
}

// A spring let go: a wobbling, falling twang (0.7 s).
std::vector<float> Boing() {
    float phase = 0;
    return Synth(0.7f, [&](float t) {
        // Starts at 320 Hz and settles toward 180. The 14 Hz wobble sits inside the decaying term,
        // so it dies away along with the fall in pitch.
        float freq = 180.0f + 140.0f * std::exp(-t * 5.0f) * (1 + 0.3f * std::sin(2 * kPi * 14.0f * t));
        // The phase is summed step by step because the frequency keeps changing; multiplying the
        // current frequency by t would bend the pitch far from the intended value.
        phase += 2 * kPi * freq / float(kRate);
        float env = std::min(1.0f, t * 300.0f) * std::exp(-t * 4.5f);
        return 0.6f * env * (std::sin(phase) + 0.3f * std::sin(2 * phase));
    });
}

// A hammer on wood: a thud with a short knock (0.35 s).
std::vector<float> Knock() {
    NoiseGen r{0x7A3Du};
    BandPass bp;
    return Synth(0.35f, [&](float t) {
        float thud = std::sin(2 * kPi * (110.0f + 60.0f * std::exp(-t * 30.0f)) * t) * std::exp(-t * 18.0f);
        // The knock dies faster than the thud: after 0.1 s it is down to about 2% and the thud to
        // about 17%, so the hit opens sharp and ends dull.
        float knock = bp.Step(r.Next(), 900.0f, 4.0f) * std::exp(-t * 40.0f);
        // The half-millisecond ramp keeps the noise from starting with an abrupt step.
        return std::min(1.0f, t * 2000.0f) * (0.6f * thud + 0.8f * knock);
    });
}

// A sewing machine running for two seconds: a fast needle tick over a motor hum.
std::vector<float> Sew() {
    NoiseGen r{0x5E3Bu};
    BandPass tick;
    return Synth(2.0f, [&](float t) {
        float env = std::min(1.0f, t * 20.0f) * (1 - Clamp01((t - 1.8f) / 0.2f));
        float hum = 0.25f * std::sin(2 * kPi * 95.0f * t) + 0.1f * std::sin(2 * kPi * 190.0f * t);
        // The sine is shifted into 0 to 1 and raised to the eighth power, which squeezes each
        // swing into a short pulse: 1 stays 1 but 0.5 becomes about 0.004. At 16 a second that
        // makes 32 ticks in the sound.
        float beat = std::pow(0.5f + 0.5f * std::sin(2 * kPi * 16.0f * t), 8.0f);
        // The filter is stepped on every sample, even between ticks, so its state runs on without
        // breaks and only the beat shapes the loudness.
        return env * (hum + 0.5f * beat * tick.Step(r.Next(), 3200.0f, 3.0f));
    });
}

}  // namespace

// Writes the pictures and sounds under root and returns the failure count, with each sound that
// cannot be written adding one.
int WriteSofaContent(const std::string& root) {
    const std::string art = (std::filesystem::path(root) / "art" / "sofa").string();
    // Width and height must agree with the fixed pixel coordinates inside each drawing function;
    // changing a size here does not rescale the art.
    const std::vector<PictureJob> jobs = {
        {"sofa_dirty.png", 640, 448, [](Canvas& c) { DrawSofa(c, Hex(0xB9AC92), true); }},
        {"sofa_clean.png", 640, 448, [](Canvas& c) { DrawSofa(c, Hex(0xEADCC2), false); }},
        {"sofa_blue.png", 640, 448, [](Canvas& c) { DrawSofa(c, Hex(0x3F7FD0), false); }},
        {"sofa_green.png", 640, 448, [](Canvas& c) { DrawSofa(c, Hex(0x4CAF6A), false); }},
        {"gum.png", 96, 96, DrawGum},
        {"mould.png", 128, 128, DrawMould},
        {"foam.png", 160, 160, DrawFoam},
        {"spring.png", 96, 192, DrawSpring},
        {"broken_rail.png", 224, 112, DrawBrokenRail},
        {"cut_open.png", 256, 96, DrawCutOpen},
        {"stuffing.png", 160, 96, DrawStuffing},
        {"seam_sewn.png", 256, 96, DrawSeamSewn},
        {"hint_line.png", 256, 64, DrawHintLine},
        {"scraper.png", 256, 256, DrawScraper},
        {"pliers.png", 256, 256, DrawPliers},
        {"hammer.png", 256, 256, DrawHammer},
        {"sponge.png", 256, 256, DrawSponge},
        {"brush.png", 256, 256, DrawScrubBrush},
        {"sewing_machine.png", 256, 256, DrawSewingMachine},
        {"sparkle.png", 128, 128, DrawSparkle},
    };
    int failures = DrawAll(art, jobs);

    const std::filesystem::path sounds = std::filesystem::path(root) / "sounds" / "sofa";
    std::error_code ec;
    // The error_code overload reports trouble without throwing. The code is not checked here
    // because a missing folder makes the writes below fail, and those are counted.
    std::filesystem::create_directories(sounds, ec);
    const std::pair<const char*, std::vector<float>> wavs[] = {
        {"scrape.wav", Scrape()}, {"boing.wav", Boing()}, {"knock.wav", Knock()}, {"sew.wav", Sew()}};
    for (const auto& [name, samples] : wavs)
        if (!WriteWav((sounds / name).string(), samples)) {
            // Reports the file and carries on, so one bad write does not stop the remaining
            // sounds.
            std::fprintf(stderr, "contentgen: cannot write %s\n", (sounds / name).string().c_str());
            failures++;
        }
    return failures;
}

}  // namespace gen
