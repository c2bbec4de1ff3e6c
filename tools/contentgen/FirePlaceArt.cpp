// The fireplace item: the room behind it, the fireplace in its clean and
// finished looks, every kind of dirt its steps remove, the tools and the
// mantel decorations; plus the few sounds its tools make.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Canvas.h"
#include "Content.h"

namespace gen {
namespace {

// Lighter up-left, darker toward the rim.
std::function<Rgba(V2, float)> Lit(Rgba base, V2 centre, float radius, float rim = 12.0f) {
    // At 0.7 radii left of and 0.7 above the centre the factor is 1 + 0.09 * 1.4 = 1.126; the last
    // `rim` pixels inside the outline then darken by up to 22%.
    return LitShader(base, centre, radius, rim, 0.09f);
}

// Rotates a shape by `a` radians about `mid`.
Sdf Turned(Sdf s, V2 mid, float a) {
    // The sample point is turned by -a, which turns the shape by +a. Since y grows downward, a
    // positive angle looks clockwise: with a = kPi / 2, a pixel straight below `mid` reads the
    // shape's right side.
    float cs = std::cos(a), sn = std::sin(a);
    return [=](V2 p) {
        V2 q = p - mid;
        return s(V2{q.x * cs + q.y * sn, -q.x * sn + q.y * cs} + mid);
    };
}

// ---- the fireplace (512 x 512; same outline in every state) ----------------

enum class Facing { Plaster, RedBrick, WhiteStone };

// Spans y 47 to 77. DrawFireplace lightens it above y 54 and DrawSoot lays dust above y 80, so
// moving the shelf means changing those limits too.
Sdf Shelf() { return Box({256, 62}, {248, 15}, 5); }
Sdf Surround() { return Box({256, 262}, {212, 174}, 3); }
// The circle is centred on the box's top edge (342 - 96 = 246) and shares its half-width of 112,
// so the arch runs into the straight sides without a step. The bottom, at y 438, meets the top of
// the hearth.
Sdf Opening() { return Union(Box({256, 342}, {112, 96}), Circle({256, 246}, 112)); }
Sdf Hearth() { return Box({256, 468}, {242, 30}, 6); }
Sdf WholeFireplace() { return Union(Union(Shelf(), Surround()), Hearth()); }

// Colour depends on the picture position alone, so the pattern runs on unbroken from the surround
// into the pilasters drawn over it.
Rgba FacingColour(Facing f, V2 p) {
    switch (f) {
        case Facing::Plaster: {
            float n = Fbm(p.x / 30.0f, p.y / 30.0f, 3, 0xF1A5u);
            return Shade(Hex(0xF2E3CB), 0.96f + 0.06f * n);
        }
        case Facing::RedBrick: {
            const float bw = 52, bh = 24;
            float row = std::floor(p.y / bh);
            // Odd rows shift by half a brick, 26 px, so the upright joints alternate.
            float x = p.x + (int(row) % 2 ? bw / 2 : 0.0f);
            float col = std::floor(x / bw);
            float u = std::fmod(x, bw), v = std::fmod(p.y, bh);
            if (u < 3 || v < 3) return Hex(0xE9DCCB);   // mortar
            // Hashing row and column gives a whole brick one tone, from 0.85 up to just under
            // 1.05.
            float tone = 0.85f + 0.2f * float(Hash(uint32_t(row * 97 + col * 13 + 1000)) % 100) / 100.0f;
            Rgba b = Shade(Mix(Hex(0xC4452E), Hex(0xA3301F), Fbm(p.x / 9, p.y / 9, 2, 0xB41Cu)), tone);
            // The reversed edges make Smooth fall as v grows: full light at v = 3, right under the
            // mortar, and none from v = 6 on.
            return Shade(b, 1.0f + 0.12f * Smooth(6, 3, v));   // lit top edge
        }
        case Facing::WhiteStone: {
            // Irregular blocks: the nearest of a few jittered points per cell.
            const float cell = 58;
            float best = 1e9f, second = 1e9f;
            uint32_t id = 0;
            int cx = int(p.x / cell), cy = int(p.y / cell);
            // One ring of neighbouring cells is enough to find the nearest point. The points sit
            // between 0.2 and 0.8 of the way across their cells, so the cell's own point is at
            // most 0.8 * 1.414 = 1.13 cells away, while a point two cells off is at least 1.2
            // away.
            for (int j = -1; j <= 1; j++)
                for (int i = -1; i <= 1; i++) {
                    // The + 50 keeps the sums positive for cell -1, which is visited at the top
                    // and left edges.
                    uint32_t h = Hash(uint32_t((cx + i + 50) * 131 + (cy + j + 50) * 7919));
                    V2 c{(float(cx + i) + 0.2f + 0.6f * float(h % 100) / 100.0f) * cell,
                         (float(cy + j) + 0.2f + 0.6f * float((h / 100) % 100) / 100.0f) * cell};
                    float d = Len(p - c);
                    if (d < best) {
                        // The old nearest must move to second place before it is overwritten, or
                        // the joint test below would compare the wrong pair.
                        second = best;
                        best = d;
                        id = h;
                    } else if (d < second) {
                        second = d;
                    }
                }
            // Near the border between two blocks both points are almost equally far. The
            // difference grows by 2 for each pixel walked from one point straight toward the
            // other, so a limit of 4 gives joints about 4 px wide at their narrowest.
            if (second - best < 4.0f) return Hex(0xA9A49C);   // joints
            float tone = 0.92f + 0.08f * float(id % 100) / 100.0f;
            return Shade(Mix(Hex(0xF7F5F0), Hex(0xDCD8D0), Fbm(p.x / 14, p.y / 14, 3, 0x57E0u)), tone);
        }
    }
    // Reached only for a value outside the enum.
    return Hex(0xFFFFFF);
}

void DrawFireplace(Canvas& c, Facing f) {
    // Parts are laid from back to front, so the order of the calls below decides what hides what;
    // the shadow has to come first.
    c.Shadow(WholeFireplace(), {0, 8}, 14, 0.3f);
    Sdf surround = Surround();
    c.Fill(surround, [=](V2 p, float d) { return Shade(FacingColour(f, p), 1.0f - 0.12f * Smooth(-10, 0, d)); });
    // Pilasters stand a little forward of the middle.
    for (float x : {78.0f, 434.0f}) {
        // The outer edges, x 44 and x 468, are flush with the surround. The higher base factor,
        // 1.04 against 1.0, is what makes the pilasters look nearer.
        Sdf pil = Box({x, 262}, {34, 172}, 2);
        c.Fill(pil, [=](V2 p, float d) { return Shade(FacingColour(f, p), 1.04f - 0.1f * Smooth(-6, 0, d)); });
        c.Fill(Ring(pil, 1.5f), Hex(0x000000, 0.12f));
    }
    // Moulding under the shelf and the shelf itself (wood).
    c.Fill(Box({256, 86}, {226, 9}, 3), VGrad(Hex(0x9A6440), Hex(0x7A4A2E), 77, 95));
    c.Fill(Shelf(), [](V2 p, float d) {
        // Noise stretched 50 px along x but 3 px along y turns into long horizontal streaks.
        float grain = Fbm(p.x / 50.0f, p.y / 3.0f, 3, 0x3A11u);
        Rgba w = Shade(Mix(Hex(0xB47A4B), Hex(0x8E5A34), grain), 1.0f - 0.2f * Smooth(-6, 0, d));
        return Shade(w, p.y < 54 ? 1.12f : 1.0f);
    });
    // The firebox: a dark arch with faint bricks at the back, clean logs.
    Sdf opening = Opening();
    // The ring reaches 7 px to both sides of the outline, but the opening filled next hides the
    // inner half, leaving a 7 px frame. Its flat colour is sampled at one point, which for red
    // brick falls inside a brick (u = 22, v = 20) and not on mortar.
    c.Fill(Ring(opening, 7), Shade(FacingColour(f, {256, 140}), 0.82f));
    c.Fill(opening, [](V2 p, float d) {
        Rgba back = Mix(Hex(0x4A3A33), Hex(0x231916), Clamp01((p.y - 140) / 290));
        float row = std::floor(p.y / 20.0f);
        float u = std::fmod(p.x + (int(row) % 2 ? 20.0f : 0.0f), 40.0f), v = std::fmod(p.y, 20.0f);
        if (u < 2 || v < 2) back = Shade(back, 0.75f);
        return Shade(back, 1.0f - 0.35f * Smooth(-24, 0, d));
    });
    c.Fill(Capsule({190, 412}, {300, 402}, 13), Lit(Hex(0x8A5634), {240, 400}, 60, 6));
    c.Fill(Capsule({230, 420}, {330, 414}, 12), Lit(Hex(0x9B643D), {280, 410}, 60, 6));
    for (float x : {236.0f, 326.0f}) c.Fill(Circle({x + 4, 418}, 7), Hex(0xD9B48A));
    c.Fill(Box({256, 430}, {98, 5}, 2), Hex(0x3B3B40));   // grate bar
    // Hearth slab.
    c.Fill(Hearth(), [](V2 p, float d) {
        float n = Fbm(p.x / 20.0f, p.y / 20.0f, 3, 0x4EA7u);
        Rgba s = Shade(Mix(Hex(0xC9C2B8), Hex(0xA9A196), n), 1.0f - 0.18f * Smooth(-8, 0, d));
        return Shade(s, p.y < 446 ? 1.1f : 1.0f);
    });
}

// Soot round the opening and on the hearth, dust on the shelf.
void DrawSoot(Canvas& c) {
    Sdf all = WholeFireplace();
    c.Fill(all, [](V2 p, float d) {
        float n = Fbm(p.x / 40.0f, p.y / 40.0f, 5, 0x5007u);
        // Full strength from 10 px inside the opening inward, fading to nothing 60 px outside it.
        float nearOpening = Clamp01(1.0f - (Opening()(p) + 10.0f) / 70.0f);
        float low = Clamp01((p.y - 420.0f) / 70.0f);
        // Closeness adds up to 0.42 to the noise. Right at the opening n = 0.275 already gives
        // full soot (0.22 + 0.42 = 0.64), while far from it n has to reach 0.8, so the soot thins
        // out into scattered patches.
        float soot = Smooth(0.52f, 0.64f, n * 0.8f + 0.42f * std::max(nearOpening, low));
        float shelf = Smooth(0.5f, 0.55f, n) * (p.y < 80 ? 1.0f : 0.0f);
        Rgba s = Mix(Hex(0x2A2522), Hex(0x4F4640), Fbm(p.x / 6.0f, p.y / 6.0f, 2, 0x51ABu));
        Rgba dust = Hex(0xB8B2AA);
        // Soot and dust are not mixed: the stronger one gives the pixel its colour.
        Rgba out = shelf > soot ? dust : s;
        // Fades from full strength 2 px inside the outline to nothing 1 px outside, so the dirt
        // doesn't end in a hard rim.
        out.a = std::max(soot * 0.82f, shelf * 0.85f) * Smooth(1.0f, -2.0f, d);
        return out;
    });
    // Smoke stains rising above the arch.
    for (int i = 0; i < 3; i++) {
        float x = 216.0f + float(i) * 40.0f;
        // The deepest an ellipse's distance gets is minus its smaller radius, here -26, so alpha
        // peaks near 0.52 and falls to 0 at the outline.
        c.Fill(Ellipse({x, 120}, 26, 40), [](V2, float d) { return Hex(0x2E2824, 0.55f * Smooth(0, -30, d)); });
    }
}

// ---- dirt pieces -------------------------------------------------------------

void DrawCobweb(Canvas& c) {
    // Anchored in the top-left corner, fanning down and right.
    const V2 o{20, 20};
    const Rgba silk = Hex(0xF4F4F6, 0.9f);
    // Seven spokes, 15 degrees apart, fill the quarter turn from right to down. Their length of
    // 230 ends at 250, just inside the 256 px picture, and leaves room for the outermost ring at
    // 216.
    for (int i = 0; i <= 6; i++) {
        float a = float(i) / 6.0f * (kPi / 2);
        V2 end = o + V2{std::cos(a), std::sin(a)} * 230.0f;
        c.Fill(Capsule(o, end, 1.6f), silk);
    }
    for (int ring = 1; ring <= 6; ring++) {
        float r = float(ring) * 36.0f;
        for (int i = 0; i < 6; i++) {
            float a0 = float(i) / 6.0f * (kPi / 2), a1 = float(i + 1) / 6.0f * (kPi / 2);
            V2 p0 = o + V2{std::cos(a0), std::sin(a0)} * r, p1 = o + V2{std::cos(a1), std::sin(a1)} * r;
            V2 mid = (p0 + p1) * 0.5f;
            // Pulls the middle of the thread 8% of its distance back toward the corner, about 17
            // px on the outermost ring.
            V2 sag = mid + (mid - o) * (-0.08f);   // threads sag toward the corner
            c.Fill(Curve({p0, sag, p1}, 1.3f, 1.3f), silk);
        }
    }
    c.Fill(Circle({150, 140}, 8), Hex(0x3A3A3A));   // a little spider
    for (int i = 0; i < 4; i++) {
        // Angles -0.9, -0.3, 0.3 and 0.9; the second leg of the pair mirrors the first by negating
        // x.
        float a = -0.9f + float(i) * 0.6f;
        c.Fill(Capsule({150, 140}, {150 + 16 * std::cos(a), 140 + 16 * std::sin(a) - 4}, 1.5f), Hex(0x3A3A3A));
        c.Fill(Capsule({150, 140}, {150 - 16 * std::cos(a), 140 + 16 * std::sin(a) - 4}, 1.5f), Hex(0x3A3A3A));
    }
}

void DrawWebTuft(Canvas& c) {
    for (uint32_t i = 0; i < 7; i++) {
        // Hundredths of a radian from 0 to 6.27 make a nearly full turn, and fixed hash inputs
        // keep the tuft the same on each run.
        float a = float(Hash(i * 3 + 71) % 628) / 100.0f;
        V2 e{32 + 26 * std::cos(a), 32 + 26 * std::sin(a)};
        // The middle point is pushed off the straight line by (4, -3), which bends the strand.
        c.Fill(Curve({{32, 32}, (V2{32, 32} + e) * 0.5f + V2{4, -3}, e}, 1.4f, 0.8f), Hex(0xF2F2F4, 0.85f));
    }
    c.Fill(Circle({32, 32}, 5), Hex(0xE6E6EA, 0.8f));
}

Sdf FungusShape(uint32_t seed) {
    return [seed](V2 p) {
        V2 q = p - V2{64, 64};
        float a = std::atan2(q.y, q.x);
        // The radius stays between 28 and 60, so the blob fits the 128 px picture. The angle is
        // multiplied by whole numbers, which lets the outline close where atan2 jumps from pi to
        // -pi; other factors would leave a notch there. The seed shifts the waves.
        float r = 44.0f + 10.0f * std::sin(a * 3 + float(seed)) + 6.0f * std::sin(a * 5 + float(seed) * 2);
        return Len(q) - r;
    };
}

void DrawFungus(Canvas& c, uint32_t seed) {
    Sdf blob = FungusShape(seed);
    c.Fill(blob, [=](V2 p, float d) {
        float n = Fbm(p.x / 10.0f, p.y / 10.0f, 3, 0xF0Au + seed);
        Rgba g = Mix(Hex(0x6E8F3A), Hex(0x3E5A2A), n);
        // Alpha builds up over the outer 6 px and is still low at the outline, which gives the
        // blob a soft, thin edge.
        g.a = 0.92f * Smooth(2, -6, d);
        return g;
    });
    for (uint32_t i = 0; i < 9; i++) {
        // Steps of 5 in the hash input keep the x, y and radius draws of one spot apart from those
        // of the next.
        V2 at{34.0f + float(Hash(i * 5 + seed) % 60), 34.0f + float(Hash(i * 5 + seed + 1) % 60)};
        float r = 4.0f + float(Hash(i * 5 + seed + 2) % 6);
        // Spots can land beyond the wavy outline, so they are cut to the blob.
        c.Fill(Intersect(Circle(at, r), blob), Hex(0xB9C96A, 0.9f));
    }
}

void DrawFungusFlake(Canvas& c) {
    Sdf flake = Polygon({{8, 20}, {26, 6}, {42, 16}, {38, 38}, {16, 42}}, 3);
    c.Fill(flake, Lit(Hex(0x5E7E34), {24, 24}, 22, 4));
}

void DrawCockroach(Canvas& c) {
    // Seen from above, head toward the top of the picture.
    const Rgba shell = Hex(0x7A3E1C), dark = Hex(0x3E1E0E);
    // Legs start on the centre line and are drawn before the body, which hides their inner ends; s
    // mirrors them left and right.
    for (int s : {-1, 1})
        for (int i = 0; i < 3; i++) {
            float y = 56.0f + float(i) * 18.0f;
            V2 knee{64.0f + float(s) * 34.0f, y + 4};
            c.Fill(Capsule({64, y}, knee, 2.5f), dark);
            // i - 1 sends the front pair's feet forward, the middle pair's straight out and the
            // rear pair's back.
            c.Fill(Capsule(knee, knee + V2{float(s) * 12.0f, float(i - 1) * 14.0f}, 2.0f), dark);
        }
    c.Fill(Curve({{58, 30}, {46, 14}, {30, 6}}, 1.6f, 1.0f), dark);   // feelers
    c.Fill(Curve({{70, 30}, {82, 14}, {98, 6}}, 1.6f, 1.0f), dark);
    Sdf body = Ellipse({64, 74}, 26, 40);
    c.Fill(body, Lit(shell, {64, 70}, 40, 8));
    c.Fill(Capsule({64, 52}, {64, 108}, 1.2f), Shade(shell, 0.6f));
    c.Fill(Ellipse({64, 38}, 18, 12), Lit(dark, {64, 36}, 18, 4));
    c.Fill(Ellipse({56, 60}, 6, 14), Hex(0xFFFFFF, 0.25f));
}

void DrawTrashPaper(Canvas& c) {
    Sdf ball = Polygon({{30, 50}, {52, 24}, {86, 22}, {106, 46}, {104, 82}, {82, 106}, {44, 102}, {24, 78}}, 8);
    c.Shadow(ball, {2, 5}, 5, 0.25f);
    c.Fill(ball, Lit(Hex(0xF3EFE6), {64, 64}, 44, 10));
    for (int i = 0; i < 5; i++) {
        float a = float(i) * 1.3f;
        // Creases are 40 px long and could leave the ball where it is narrow, so they are clipped
        // to it.
        c.Fill(Intersect(Capsule({64, 64}, {64 + 40 * std::cos(a), 64 + 40 * std::sin(a)}, 1.4f), ball), Hex(0xB9B2A4));
    }
}

void DrawTrashCan(Canvas& c) {
    // The can, its band and its lid all turn by 1.2 about (64, 64); a different angle or pivot for
    // one of them would pull it off the others.
    Sdf can = Turned(Box({64, 64}, {26, 42}, 8), {64, 64}, 1.2f);
    c.Shadow(can, {2, 5}, 5, 0.25f);
    c.Fill(can, [](V2 p, float d) {
        Rgba m = Mix(Hex(0xE23B3B), Hex(0xB02020), Clamp01((p.x + p.y - 80) / 60));
        return Shade(m, 1.0f - 0.25f * Smooth(-6, 0, d));
    });
    // One pixel wider than the can on each side, then clipped, so the band reaches the can's edges
    // without showing past them.
    c.Fill(Intersect(can, Turned(Box({64, 64}, {27, 8}), {64, 64}, 1.2f)), Hex(0xF6F6F6));
    c.Fill(Turned(Ellipse({64, 24}, 24, 6), {64, 64}, 1.2f), Hex(0xBFC4CA));
}

void DrawTrashPeel(Canvas& c) {
    const Rgba yellow = Hex(0xF6D046);
    for (int i = -1; i <= 1; i++) {
        float a = float(i) * 0.7f;
        // Sine drives x and cosine drives y, so angle 0 points straight down and the strips fan
        // out to both sides of it.
        V2 end{64 + 46 * std::sin(a), 64 + 46 * std::cos(a)};
        c.Fill(Curve({{64, 52}, (V2{64, 52} + end) * 0.5f + V2{float(i) * 8, 0}, end}, 11, 6), Lit(yellow, {64, 80}, 40, 5));
        c.Fill(Circle(end, 5), Hex(0x6B4A20));
    }
    // Drawn after the strips to cover the place at (64, 52) where they meet.
    c.Fill(Capsule({64, 20}, {64, 54}, 7), Lit(Hex(0xE9C23A), {64, 40}, 14, 4));
    c.Fill(Box({64, 18}, {6, 5}, 2), Hex(0x5A3E1A));
}

void DrawCrack(Canvas& c, uint32_t seed) {
    std::vector<V2> pts;
    for (int i = 0; i <= 6; i++) {
        float x = 14.0f + float(i) * 16.7f;
        // The hash is unsigned, so it is converted to int before 20 is taken off; otherwise small
        // values would wrap round to huge ones. The offsets run from -20 to 19.
        float y = 64.0f + float(int(Hash(uint32_t(i) + seed * 17) % 40) - 20);
        pts.push_back({x, y});
    }
    for (size_t i = 0; i + 1 < pts.size(); i++) {
        // Thickest at segment 3 with 4.5, thinning to 1.8 at the first segment and 2.7 at the
        // last.
        float r = 4.5f - float(std::abs(int(i) - 3)) * 0.9f;
        c.Fill(Capsule(pts[i], pts[i + 1], r + 2.0f), Hex(0xB8A98F, 0.7f));
        c.Fill(Capsule(pts[i], pts[i + 1], r), Hex(0x3A2E26));
    }
    // The branches start at points 2 and 4, so the loop above must make at least five points.
    c.Fill(Capsule(pts[2], pts[2] + V2{10, 22}, 1.6f), Hex(0x3A2E26));   // a branch
    c.Fill(Capsule(pts[4], pts[4] + V2{-6, -20}, 1.4f), Hex(0x3A2E26));
}

void DrawWetCement(Canvas& c) {
    // The 14 px blend fills the notches where the two ellipses meet, so they read as one patch.
    Sdf patch = SmoothUnion(Ellipse({64, 64}, 56, 30), Ellipse({54, 56}, 30, 26), 14);
    c.Fill(patch, [](V2 p, float d) {
        float n = Fbm(p.x / 8.0f, p.y / 8.0f, 3, 0xCE3Eu);
        Rgba g = Mix(Hex(0x9C9A96), Hex(0x7E7C78), n);
        g = Shade(g, 1.0f - 0.2f * Smooth(-8, 0, d));
        return g;
    });
    c.Fill(Ellipse({48, 50}, 16, 6), Hex(0xFFFFFF, 0.35f));   // wet shine
}

void DrawWornPaint(Canvas& c) {
    Sdf patch = [](V2 p) {
        V2 q = p - V2{64, 64};
        float a = std::atan2(q.y, q.x);
        // The radius varies within 26 and 54. As in FungusShape, whole-number multiples of the
        // angle keep the outline closed.
        return Len(q) - (40.0f + 9.0f * std::sin(a * 4) + 5.0f * std::sin(a * 7 + 1));
    };
    // Drawn before the patch, which then covers the inner half and leaves a 4 px edge outside it.
    c.Fill(Ring(patch, 4), Hex(0xFFF6E6));   // curled paint edge
    c.Fill(patch, [](V2 p, float) {
        float n = Fbm(p.x / 12.0f, p.y / 12.0f, 3, 0x7A1Du);
        return Mix(Hex(0xB7AD9E), Hex(0x9C9283), n);
    });
    for (uint32_t i = 0; i < 6; i++) {
        V2 at{40.0f + float(Hash(i + 300) % 50), 40.0f + float(Hash(i + 400) % 50)};
        // The same colour as the base of Facing::Plaster, so the flecks match the wall around the
        // patch; change the two together.
        c.Fill(Circle(at, 3.0f + float(i % 3)), Hex(0xF2E3CB));
    }
}

// ---- tools -------------------------------------------------------------------

// A handle from the tool's head (the picture's middle) to the lower right.
void Handle(Canvas& c, V2 from, V2 to, float r, Rgba col) {
    // Callers draw the handle first, so that the head of the tool covers its near end. The two
    // ends must differ, because half their distance becomes the divisor in the lighting.
    c.Shadow(Capsule(from, to, r), {3, 6}, 5, 0.25f);
    c.Fill(Capsule(from, to, r), Lit(col, (from + to) * 0.5f, Len(to - from) * 0.5f, r));
}

void DrawWebBrush(Canvas& c) {
    Handle(c, {150, 150}, {244, 244}, 9, Hex(0xE0A040));
    c.Fill(Circle({128, 128}, 60), [](V2 p, float d) {
        float a = std::atan2(p.y - 128, p.x - 128);
        // Forty whole waves round the circle meet without a seam; the factor swings between 0.7
        // and 1.0.
        float strand = 0.85f + 0.15f * std::sin(a * 40);
        return Shade(Shade(Hex(0x8E5BD8), strand), 1.0f - 0.2f * Smooth(-10, 0, d));
    });
    c.Fill(Circle({128, 128}, 20), Lit(Hex(0xF4C542), {128, 128}, 20, 5));
}

void DrawDuster(Canvas& c) {
    Handle(c, {146, 146}, {240, 240}, 8, Hex(0x4F86D9));
    for (uint32_t i = 0; i < 22; i++) {
        float a = float(Hash(i + 900) % 628) / 100.0f;
        // The length draws its hashes from inputs 50 above those of the angle, more than the 22
        // feathers use, so the two don't share values. Lengths run from 36 to 63.
        float len = 36.0f + float(Hash(i + 950) % 28);
        V2 tip{128 + len * std::cos(a), 118 + len * std::sin(a)};
        Rgba col = i % 3 == 0 ? Hex(0xF28CB8) : (i % 3 == 1 ? Hex(0xF7B2CF) : Hex(0xE56A9E));
        c.Fill(Capsule({128, 124}, tip, 13), Lit(col, tip, 20, 5));
    }
}

void DrawScraper(Canvas& c) {
    Handle(c, {140, 150}, {210, 236}, 14, Hex(0x2E9E6A));
    Sdf blade = Polygon({{70, 96}, {186, 96}, {166, 150}, {90, 150}}, 4);
    c.Shadow(blade, {3, 6}, 5, 0.25f);
    // 96 and 150 are the top and bottom corners of the blade; move them along with the polygon.
    c.Fill(blade, VGrad(Hex(0xF1F4F7), Hex(0xA8B2BC), 96, 150));
    c.Fill(Box({128, 100}, {56, 3}), Hex(0xFFFFFF, 0.8f));
}

void DrawSprayCan(Canvas& c) {
    Sdf body = Box({128, 150}, {46, 86}, 18);
    c.Shadow(body, {4, 8}, 8, 0.3f);
    // The cap reaches down to y 68 and the body starts at y 64, so the body, drawn later, hides
    // the seam.
    c.Fill(Box({128, 52}, {30, 16}, 6), Lit(Hex(0xD8DDE2), {128, 52}, 30, 5));
    c.Fill(Box({144, 32}, {18, 8}, 4), Hex(0x333333));
    c.Fill(body, [](V2 p, float d) {
        // The gradient runs over x 82 to 174, exactly the width of the body.
        Rgba g = Mix(Hex(0xF6C643), Hex(0xE08A1E), Clamp01((p.x - 82) / 92));
        return Shade(g, 1.0f - 0.2f * Smooth(-12, 0, d));
    });
    c.Fill(Box({128, 156}, {36, 40}, 8), Hex(0xFFFFFF));
    // A crossed-out bug on the label.
    c.Fill(Ellipse({128, 156}, 12, 18), Hex(0x7A3E1C));
    c.Fill(Capsule({100, 128}, {156, 184}, 4), Hex(0xE23B3B));
    c.Fill(Capsule({156, 128}, {100, 184}, 4), Hex(0xE23B3B));
}

void DrawTrowel(Canvas& c) {
    Handle(c, {156, 150}, {236, 232}, 11, Hex(0xC0552E));
    c.Fill(Capsule({128, 124}, {156, 150}, 4), Hex(0x777C82));
    // Drawn after the neck, whose upper end at (128, 124) lies inside the blade and so stays
    // hidden.
    Sdf blade = Polygon({{40, 110}, {128, 40}, {150, 128}}, 6);
    c.Shadow(blade, {3, 6}, 5, 0.25f);
    c.Fill(blade, VGrad(Hex(0xE9EEF2), Hex(0x9AA4AE), 40, 130));
    c.Fill(Intersect(blade, Ellipse({70, 100}, 24, 12)), Hex(0x8E8C88, 0.9f));   // a dab of cement
}

void DrawPaintBrush(Canvas& c) {
    Handle(c, {150, 150}, {238, 238}, 10, Hex(0xB0793F));
    // Both turned boxes are centred on the diagonal x = y that the handle also follows, so the
    // three parts stay in line.
    c.Fill(Turned(Box({138, 138}, {30, 14}, 3), {138, 138}, kPi / 4), VGrad(Hex(0xE8EDF1), Hex(0xA5AFB8), 120, 156));
    Sdf bristles = Turned(Box({110, 110}, {30, 28}, 10), {110, 110}, kPi / 4);
    c.Fill(bristles, [](V2 p, float) {
        // x - y is constant along the handle's diagonal, so the stripes run lengthwise through the
        // bristles.
        float s = 0.9f + 0.1f * std::sin((p.x - p.y) * 0.8f);
        return Shade(Hex(0xF2E3CB), s);
    });
    c.Fill(Intersect(bristles, Circle({92, 92}, 26)), Hex(0xF7EBD6));   // wet with fresh paint
}

void DrawDustBin(Canvas& c) {
    Sdf bin = Polygon({{58, 70}, {198, 70}, {184, 236}, {72, 236}}, 10);
    c.Shadow(bin, {4, 8}, 8, 0.3f);
    c.Fill(bin, [](V2 p, float d) {
        Rgba g = Mix(Hex(0x49B06A), Hex(0x2E7D4A), Clamp01((p.x - 58) / 140));
        // The first 3 px of every 28 are darker, which gives upright ribs.
        float rib = std::fmod(p.x, 28.0f) < 3.0f ? 0.85f : 1.0f;
        return Shade(Shade(g, rib), 1.0f - 0.2f * Smooth(-10, 0, d));
    });
    // Goes over the top edge of the bin at y 70, so it has to follow the body.
    c.Fill(Ellipse({128, 70}, 74, 16), Hex(0x1F4F30));   // the opening
    c.Fill(Ring(Ellipse({128, 70}, 74, 16), 4), Hex(0x6FD08F));
}

// ---- decorations (128 x 128; each with its outline hint) ---------------------

Sdf VaseShape() {
    return SmoothUnion(Ellipse({64, 96}, 26, 28), Box({64, 62}, {11, 16}, 3), 10);
}

void DrawVase(Canvas& c) {
    // Flowers come first, so that the vase hides the foot of the stems at (64, 60).
    for (int i = -1; i <= 1; i++) {
        V2 top{64.0f + float(i) * 22.0f, 22.0f + float(std::abs(i)) * 10.0f};
        c.Fill(Capsule({64, 60}, top, 2.5f), Hex(0x3F8A2A));
        Rgba petal = i == 0 ? Hex(0xF25C7A) : Hex(0xF6B042);
        for (int k = 0; k < 5; k++) {
            float a = float(k) * 2 * kPi / 5;
            c.Fill(Circle(top + V2{7 * std::cos(a), 7 * std::sin(a)}, 6), petal);
        }
        c.Fill(Circle(top, 4), Hex(0xFFE27A));
    }
    c.Fill(VaseShape(), Lit(Hex(0x3C7FD0), {64, 90}, 30, 8));
    c.Fill(Ellipse({54, 88}, 5, 14), Hex(0xFFFFFF, 0.35f));
}

Sdf ClockShape() { return Union(Circle({64, 58}, 40), Box({64, 104}, {34, 14}, 5)); }

void DrawClock(Canvas& c) {
    c.Fill(ClockShape(), Lit(Hex(0xB5763F), {64, 70}, 44, 8));
    c.Fill(Circle({64, 58}, 30), Hex(0xFFF8E8));
    for (int i = 0; i < 12; i++) {
        // Twelve marks, 30 degrees apart, at radius 25 on a face of radius 30.
        float a = float(i) * kPi / 6;
        c.Fill(Circle({64 + 25 * std::cos(a), 58 + 25 * std::sin(a)}, 1.8f), Hex(0x4A3526));
    }
    c.Fill(Capsule({64, 58}, {64, 38}, 2.5f), Hex(0x2B2B2B));
    c.Fill(Capsule({64, 58}, {78, 64}, 2.5f), Hex(0x2B2B2B));
    // Covers the joint of the two hands, so it goes last.
    c.Fill(Circle({64, 58}, 3.5f), Hex(0xC9A227));
}

Sdf CandlesShape() {
    // Repeats the three boxes that DrawCandles fills; a change to one place has to be made in the
    // other, or the hint no longer fits the picture. Flames are left out.
    return Union(Union(Box({42, 78}, {12, 34}, 3), Box({86, 86}, {12, 26}, 3)), Box({64, 114}, {44, 8}, 4));
}

void DrawCandles(Canvas& c) {
    // Each flame reaches 2 px below the top of its candle (46 against 44, 62 against 60), and the
    // candles drawn afterwards hide that overlap.
    for (V2 flame : {V2{42, 34}, V2{86, 50}}) {
        c.Fill(Ellipse(flame, 7, 12), Hex(0xFFB84A));
        c.Fill(Ellipse(flame + V2{0, 3}, 3.5f, 6), Hex(0xFFF3B0));
    }
    c.Fill(Box({42, 78}, {12, 34}, 3), Lit(Hex(0xFBF1E0), {42, 70}, 20, 4));
    c.Fill(Box({86, 86}, {12, 26}, 3), Lit(Hex(0xF26B6B), {86, 80}, 20, 4));
    c.Fill(Box({64, 114}, {44, 8}, 4), Lit(Hex(0xD4AF37), {64, 112}, 44, 4));
}

// A dashed white outline of where a decoration goes.
void DrawHint(Canvas& c, const Sdf& shape) {
    c.Fill(shape, Hex(0xFFFFFF, 0.25f));
    c.Fill(Ring(shape, 3), [](V2 p, float) {
        // x + y repeats every 16 px, so a level or upright edge shows 9 bright pixels, then 7 dim
        // ones at alpha 0.33.
        float dash = std::fmod(p.x + p.y, 16.0f) < 9.0f ? 1.0f : 0.35f;
        return Hex(0xFFFFFF, 0.95f * dash);
    });
}

// ---- the room ----------------------------------------------------------------

void DrawRoom(Canvas& c) {
    // The width and height follow the canvas, but the floor line is fixed and must lie above the
    // canvas's bottom edge.
    const float W = float(c.w), H = float(c.h), floorY = 760;
    c.Paint([&](V2 p) {
        // Mix does not clamp, so below y 760 the colour runs on past its end value; the floor
        // drawn next covers that part.
        Rgba wall = Mix(Hex(0xCFE3D8), Hex(0xA9CBBB), p.y / floorY);
        // Small diamonds on the wallpaper.
        float u = std::fmod(p.x + 1000, 64.0f) - 32, v = std::fmod(p.y + 1000, 64.0f) - 32;
        if (std::fabs(u) + std::fabs(v) < 6) wall = Shade(wall, 1.12f);
        return wall;
    });
    // Reaches 4 px past both sides of the picture, which keeps the softened side edges out of
    // view.
    c.Fill(Box({W / 2, (floorY + H) / 2}, {W / 2 + 4, (H - floorY) / 2}), [&](V2 p, float) {
        float row = std::floor((p.y - floorY) / 48.0f);
        // Shifts the seams from row to row: 0 px for row 0, 131 for row 1, 262 - 200 = 62 for row
        // 2.
        float seam = std::fmod(p.x + std::fmod(row * 131.0f, 200.0f), 200.0f);
        Rgba wood = Mix(Hex(0xA8693C), Hex(0x86502B), Fbm(p.x / 60.0f, p.y / 4.0f, 3, 0xF1E0u));
        if (std::fmod(p.y - floorY, 48.0f) < 2.0f || seam < 2.0f) wood = Shade(wood, 0.7f);
        return Shade(wood, 0.85f + 0.2f * Clamp01((p.y - floorY) / (H - floorY)));
    });
    // Spans y 736 to 764 and so hides the line where the wall meets the floor.
    c.Fill(Box({W / 2, floorY - 10}, {W / 2 + 4, 14}), VGrad(Hex(0xFFFFFF), Hex(0xDDE3E0), floorY - 24, floorY + 4));
    c.Paint([&](V2 p) {
        float dx = (p.x / W - 0.5f) * 1.6f, dy = (p.y / H - 0.5f) * 1.2f;
        // In a corner dx and dy come to 0.8 and 0.6, so the squared distance is 1.0 and alpha
        // about 0.26; near the middle it is 0. It comes last so that it darkens wall and floor
        // alike.
        return Rgba{0.1f, 0.08f, 0.06f, 0.28f * Smooth(0.45f, 1.1f, dx * dx + dy * dy)};
    });
}

// ---- sounds ------------------------------------------------------------------

std::vector<float> Synth(float seconds, const std::function<float(float)>& fn) {
    std::vector<float> s(size_t(seconds * float(kRate)));
    // Calls fn once per sample, in time order. The clips rely on this, because their noise, filter
    // and phase carry state from one sample to the next.
    for (size_t i = 0; i < s.size(); i++) s[i] = fn(float(i) / float(kRate));
    const size_t n = std::min<size_t>(s.size(), 220);   // no click at the end
    // Works back from the last sample, which becomes 0, to full level over 220 samples, about 5
    // ms. A shorter clip is ramped over its whole length.
    for (size_t i = 0; i < n; i++) s[s.size() - 1 - i] *= float(i) / float(n);
    return s;
}

// A brush sweeping through: noise rising in pitch and falling away.
std::vector<float> Swish() {
    // A new generator with a fixed seed on each call gives the same clip each time. The lambda may
    // hold it by reference because Synth finishes before this function returns.
    NoiseGen n{0x5715u};
    BandPass bp;
    return Synth(0.35f, [&](float t) {
        // The half sine starts and ends at 0 and is squared below for gentler ends. 0.35 has to
        // match the length passed to Synth.
        float env = std::sin(kPi * std::min(1.0f, t / 0.35f));
        // The centre of the band climbs from 900 Hz to 4900 Hz over the clip.
        return 0.7f * env * env * bp.Step(n.Next(), 900.0f + 4000.0f * t / 0.35f, 1.2f);
    });
}

// Metal dragged over plaster: gritty noise with a rough buzz.
std::vector<float> Scrape() {
    NoiseGen n{0x5C4Au};
    BandPass bp;
    return Synth(0.45f, [&](float t) {
        // Reaches full level after 25 ms and then decays. At 0.45 s about a quarter is left, so
        // the fade in Synth is what brings the clip to silence.
        float env = std::min(1.0f, t * 40.0f) * std::exp(-t * 3.0f);
        // Swings the level between 0.2 and 1.0, 38 times a second, which makes the noise rattle.
        float grit = 0.6f + 0.4f * std::sin(2 * kPi * 38.0f * t);
        return 0.6f * env * grit * bp.Step(n.Next(), 2600.0f, 2.5f);
    });
}

// Wet cement slapped on: a low thud with a short squelch.
std::vector<float> Splat() {
    NoiseGen n{0x5E1Au};
    BandPass bp;
    float phase = 0;
    return Synth(0.3f, [&](float t) {
        // The pitch falls from 140 Hz to 86 Hz. Adding up the phase step by step keeps the wave
        // smooth; putting the changing pitch straight into sin(2 * kPi * f * t) would make it fall
        // twice as fast.
        phase += 2 * kPi * (140.0f - 180.0f * t) / float(kRate);
        float thud = std::sin(phase) * std::exp(-t * 18.0f);
        // The band wobbles between 200 Hz and 1200 Hz and dies away more slowly than the thud, so
        // it is what remains audible at the end.
        float squelch = bp.Step(n.Next(), 700.0f + 500.0f * std::sin(2 * kPi * 9 * t), 3.0f) * std::exp(-t * 10.0f);
        return 0.6f * thud + 0.5f * squelch;
    });
}

// A quick twinkle: three high bell notes.
std::vector<float> Sparkle() {
    const float notes[] = {1568.0f, 2093.0f, 2637.0f};
    return Synth(0.7f, [&](float t) {
        float v = 0;
        for (int i = 0; i < 3; i++) {
            // Time since note i began; the notes start at 0, 0.07 and 0.14 s, and a note that
            // hasn't started yet is skipped.
            float u = t - float(i) * 0.07f;
            if (u < 0) continue;
            v += std::min(1.0f, u * 400.0f) * std::exp(-u * 7.0f) * std::sin(2 * kPi * notes[i] * u);
        }
        // Three notes could add up to 3, so this keeps the sum within 0.75.
        return 0.25f * v;
    });
}

}  // namespace

// A file that fails is counted and the rest are still written, so the result covers pictures and
// sounds together.
int WriteFirePlaceContent(const std::string& root) {
    // Apart from DrawRoom, which reads the canvas size, the draw functions use fixed coordinates,
    // so a size here can't change without reworking its function.
    const std::vector<PictureJob> jobs = {
        {"room.png", 576, 1024, DrawRoom},
        {"fireplace_clean.png", 512, 512, [](Canvas& c) { DrawFireplace(c, Facing::Plaster); }},
        {"fireplace_look1.png", 512, 512, [](Canvas& c) { DrawFireplace(c, Facing::RedBrick); }},
        {"fireplace_look2.png", 512, 512, [](Canvas& c) { DrawFireplace(c, Facing::WhiteStone); }},
        {"soot.png", 512, 512, DrawSoot},
        {"cobweb.png", 256, 256, DrawCobweb},
        {"web_tuft.png", 64, 64, DrawWebTuft},
        {"fungus_1.png", 128, 128, [](Canvas& c) { DrawFungus(c, 1); }},
        {"fungus_2.png", 128, 128, [](Canvas& c) { DrawFungus(c, 2); }},
        {"fungus_3.png", 128, 128, [](Canvas& c) { DrawFungus(c, 3); }},
        {"fungus_flake.png", 48, 48, DrawFungusFlake},
        {"cockroach.png", 128, 128, DrawCockroach},
        {"trash_paper.png", 128, 128, DrawTrashPaper},
        {"trash_can.png", 128, 128, DrawTrashCan},
        {"trash_peel.png", 128, 128, DrawTrashPeel},
        {"crack_1.png", 128, 128, [](Canvas& c) { DrawCrack(c, 1); }},
        {"crack_2.png", 128, 128, [](Canvas& c) { DrawCrack(c, 2); }},
        {"crack_3.png", 128, 128, [](Canvas& c) { DrawCrack(c, 3); }},
        {"wet_cement.png", 128, 128, DrawWetCement},
        {"worn_paint.png", 128, 128, DrawWornPaint},
        {"web_brush.png", 256, 256, DrawWebBrush},
        {"duster.png", 256, 256, DrawDuster},
        {"scraper.png", 256, 256, DrawScraper},
        {"spray_can.png", 256, 256, DrawSprayCan},
        {"trowel.png", 256, 256, DrawTrowel},
        {"paint_brush.png", 256, 256, DrawPaintBrush},
        {"dust_bin.png", 256, 256, DrawDustBin},
        {"decor_vase.png", 128, 128, DrawVase},
        {"decor_clock.png", 128, 128, DrawClock},
        {"decor_candles.png", 128, 128, DrawCandles},
        {"decor_vase_hint.png", 128, 128, [](Canvas& c) { DrawHint(c, VaseShape()); }},
        {"decor_clock_hint.png", 128, 128, [](Canvas& c) { DrawHint(c, ClockShape()); }},
        {"decor_candles_hint.png", 128, 128, [](Canvas& c) { DrawHint(c, CandlesShape()); }},
    };
    int failures = DrawAll((std::filesystem::path(root) / "art" / "fireplace").string(), jobs);

    const std::filesystem::path sounds = std::filesystem::path(root) / "sounds" / "fireplace";
    std::error_code ec;
    // The overload with an error code does not throw on failure. The code isn't looked at: a
    // missing folder shows up below, when the clips can't be written.
    std::filesystem::create_directories(sounds, ec);
    struct Sound {
        const char* file;
        std::vector<float> (*make)();
    };
    const Sound clips[] = {{"swish.wav", Swish}, {"scrape.wav", Scrape}, {"splat.wav", Splat}, {"sparkle.wav", Sparkle}};
    for (const Sound& s : clips) {
        const std::string path = (sounds / s.file).string();
        if (!WriteWav(path, s.make())) {
            std::fprintf(stderr, "contentgen: cannot write %s\n", path.c_str());
            failures++;
        }
    }
    return failures;
}

}  // namespace gen
