// The brick wall's and the rug's pictures and sounds: the damaged wall with
// its algae, old paper, paint splashes and missing bricks, its painted
// states and looks; the stained rug, its foamy and clean states and looks;
// and the tools of both.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Canvas.h"
#include "Content.h"

namespace gen {
namespace {

// Draws the pictures for the wall and the rug and synthesises two tool sounds. WriteWallRugContent
// pairs each output file with a size and a drawing function, hands the list to DrawAll, then saves
// the sounds with WriteWav and returns the number of failures. Drawing functions build shapes as
// signed distances, negative inside, and lay them down from back to front, so the order of calls
// decides what covers what. The damaged and painted walls share one grid of brick cells, and fixed
// seeds make noise and scatter repeat on every run.
std::function<Rgba(V2, float)> Lit(Rgba base, V2 centre, float radius, float rim = 12.0f) {
    return LitShader(base, centre, radius, rim, 0.09f);
}

// A blob with a wobbly rim: radius r around c, wobble 0…1.
Sdf Blob(V2 c, float r, float wobble, uint32_t seed) {
    return [=](V2 p) {
        V2 q = p - c;
        float a = std::atan2(q.y, q.x);
        // The three weights add up to 1, so the radius stays within r times 1 ± wobble: 58 with
        // 0.28 gives about 42 to 74. Whole multiples of the angle make the rim meet itself where
        // atan2 jumps from π to -π.
        float k = 1.0f + wobble * (0.55f * std::sin(3.0f * a + float(seed % 7)) + 0.3f * std::sin(5.0f * a + float(seed % 11)) +
                                   0.15f * std::sin(9.0f * a + float(seed % 5)));
        return Len(q) - r * k;
    };
}

// ---- the brick wall ---------------------------------------------------------

// 576 × 768 at 102.4 px a unit: 5.625 × 7.5 units. Bricks 128 × 56 cells.
constexpr float kCellW = 128, kCellH = 56, kMortar = 6;

struct Cell {
    int row, col;
};
// The missing bricks (full bricks, away from the edges).
constexpr Cell kGaps[3] = {{4, 1}, {7, 3}, {10, 2}};

// Odd rows move half a cell to the left for the running bond. Row 7, column 3 is centred at (384,
// 420); row 4, column 1 at (192, 252).
V2 CellCentre(int row, int col) {
    float shift = (row % 2) ? -kCellW / 2 : 0.0f;
    return {float(col) * kCellW + kCellW / 2 + shift, float(row) * kCellH + kCellH / 2};
}

bool IsGap(int row, int col) {
    for (Cell g : kGaps)
        if (g.row == row && g.col == col) return true;
    return false;
}

// One brick's face inside its cell, lit from the top left, with grain.
Rgba BrickFace(V2 p, V2 c, float d, uint32_t id, float wear) {
    // Tone and colour depend on id alone, so they are constant across one brick and differ between
    // neighbours.
    float tone = 0.86f + 0.16f * float(Hash(id * 13u + 5u) % 100) / 100.0f;
    Rgba base = Mix(Hex(0xC8553D), Hex(0xA9442F), float(Hash(id * 7u + 1u) % 100) / 100.0f);
    base = Shade(base, tone);
    // Adding id to the seed breaks the grain at every joint; with one shared seed it would run on
    // from brick to brick.
    float grain = Fbm(p.x / 9.0f, p.y / 9.0f, 3, 0xB41Cu + id);
    base = Shade(base, 0.92f + 0.14f * grain);
    // Pits and chips.
    float pit = Fbm(p.x / 4.0f, p.y / 4.0f, 2, 0x9177u + id);
    if (pit > 0.72f) base = Shade(base, 0.8f);
    V2 q = (p - c) * (1.0f / 64.0f);
    // q is negative towards the top left, which brightens that side. At the face's top left
    // corner, (-61, -25) from the centre, the factor is about 1.13.
    base = Shade(base, 1.0f + 0.08f * (-q.x - q.y * 1.6f));
    base = Shade(base, 1.0f - 0.25f * Smooth(-5.0f, 0.0f, d));
    // The seed here has no id, so the grey patches spread across neighbouring bricks. A wear of 0
    // leaves the colour as it is.
    return Mix(base, Hex(0x8C6B5A), wear * 0.4f * Fbm(p.x / 30.0f, p.y / 30.0f, 3, 0x11u));
}

// The wall: mortar, bricks, and either dark holes at the gaps or bricks in
// them; `wear` greys the bricks for the damaged look.
void DrawBrickWall(Canvas& c, bool withGaps, float wear) {
    c.Paint([](V2 p) {
        float n = Fbm(p.x / 6.0f, p.y / 6.0f, 3, 0x4E0Fu);
        return Shade(Hex(0xBDB2A2), 0.85f + 0.2f * n);
    });
    // For 576 × 768 this gives rows 0 to 13 and columns -1 to 5, more than the picture holds, so
    // the shifted rows have no bare ends. Row 13 is cut off by the lower edge.
    for (int row = 0; row * kCellH < float(c.h); ++row)
        for (int col = -1; col * kCellW < float(c.w) + kCellW; ++col) {
            V2 cc = CellCentre(row, col);
            Sdf brick = Box(cc, {kCellW / 2 - kMortar / 2, kCellH / 2 - kMortar / 2}, 5);
            // Each row spans fewer than 31 columns, so no two bricks share an id. The offsets keep
            // the sum positive before the cast.
            uint32_t id = uint32_t((row + 3) * 31 + col + 7);
            if (withGaps && IsGap(row, col)) {
                // A hole: dark inside, lit lower rim.
                c.Fill(brick, [cc](V2 p, float d) {
                    // The gradient runs over the 44 px around the centre, dark at the top and
                    // browner below. Only the lower half gets the lighter rim, as if light fell in
                    // from above.
                    Rgba hole = Mix(Hex(0x2A1E1A), Hex(0x4A3A32), Clamp01((p.y - cc.y + 22) / 44));
                    return Shade(hole, 1.0f + 0.3f * Smooth(-4, 0, d) * (p.y > cc.y ? 1.0f : 0.0f));
                });
                continue;
            }
            c.Fill(brick, [=](V2 p, float d) { return BrickFace(p, cc, d, id, wear); });
        }
    // Everything after this point is damage, so a wall without wear ends here.
    if (wear <= 0) return;
    // Soot and rain streaks down from the top, a damp shade at the foot.
    c.Paint([&](V2 p) {
        // Dividing x by 7 and y by 160 stretches the noise downwards, which turns blotches into
        // long vertical streaks.
        float streak = Fbm(p.x / 7.0f, p.y / 160.0f, 3, 0x57EAu);
        float top = 1.0f - Smooth(0.0f, 0.45f, p.y / float(c.h));
        float damp = Smooth(0.55f, 1.0f, p.y / float(c.h));
        // The colour is fixed and only the alpha varies. Soot fades out at 45% of the height and
        // damp begins at 55%, which leaves a band between them untouched.
        return Rgba{0.16f, 0.14f, 0.1f, wear * (0.35f * top * Smooth(0.5f, 0.75f, streak) + 0.22f * damp)};
    });
    // Cracks running through bricks and joints, and chipped corners.
    const std::vector<std::vector<V2>> cracks = {
        {{60, 300}, {92, 330}, {84, 372}, {120, 410}, {112, 452}},
        {{470, 120}, {446, 160}, {462, 196}, {430, 240}},
        {{250, 640}, {280, 676}, {268, 712}, {300, 760}},
        {{520, 470}, {548, 500}, {540, 540}}};
    for (const auto& crack : cracks)
        for (size_t i = 1; i < crack.size(); ++i) {
            // Cracks taper from start to end: with five points the radius goes from 2.64 on the
            // first segment to 1.56 on the last.
            const float r = 3.0f - 1.8f * float(i) / float(crack.size());
            // The pale line is offset down and to the right and goes first, so the dark crack
            // covers most of it and leaves a thin lit edge.
            c.Fill(Capsule(crack[i - 1] + V2{1.5f, 2.0f}, crack[i] + V2{1.5f, 2.0f}, r * 0.6f), Hex(0xE8B9A4, 0.4f * wear), 0.6f);
            c.Fill(Capsule(crack[i - 1], crack[i], r), Hex(0x2B211C, 0.9f * wear), 0.8f);
        }
    for (uint32_t i = 0; i < 9; ++i) {
        // Rows 0 to 12 and columns 0 to 3 are drawn by hash; the offset of 58 × 22 then lands just
        // inside a corner of the 61 × 25 half-face.
        V2 cc = CellCentre(int(Hash(i * 3u + 900u) % 13u), int(Hash(i * 3u + 901u) % 4u));
        V2 corner = cc + V2{(i % 2 ? 1.0f : -1.0f) * 58.0f, (i % 3 ? 1.0f : -1.0f) * 22.0f};
        c.Fill(Blob(corner, 9.0f + float(i % 3) * 3, 0.4f, i), Hex(0xA59888, wear), 1.0f);
    }
}

// A painted wall: the bricks show through the coat as a faint relief.
void DrawPaintedWall(Canvas& c, Rgba paint) {
    c.Paint([&](V2 p) {
        float row = std::floor(p.y / kCellH);
        // The shift is added here but subtracted in CellCentre. Both put the joints in the same
        // places, half a cell apart, and adding keeps the fmod argument from going negative.
        float shift = (int(row) % 2) ? kCellW / 2 : 0.0f;
        float x = std::fmod(p.x + shift, kCellW), y = std::fmod(p.y, kCellH);
        // Distance to the nearest cell edge. At (65, 80) the row is 1, x is 1 and y is 24, so edge
        // is 1 and the joint gets its full 10% darkening.
        float edge = std::min(std::min(x, kCellW - x), std::min(y, kCellH - y));
        float joint = 1.0f - Smooth(1.0f, 4.0f, edge);
        float grain = Fbm(p.x / 5.0f, p.y / 5.0f, 2, 0x7A11u);
        Rgba c2 = Shade(paint, 0.97f + 0.05f * grain);
        c2 = Shade(c2, 1.0f - 0.1f * joint);
        if (y < 6.0f && y > 2.0f) c2 = Shade(c2, 1.03f);   // light on each brick's top edge
        return Shade(c2, 1.0f + 0.05f * (0.5f - p.y / float(c.h)));
    });
}

void DrawBrick(Canvas& c) {
    // 128 × 56, one brick with its own shadow line.
    V2 cc{64, 28};
    c.Fill(Box(cc, {61, 25}, 5), [=](V2 p, float d) { return BrickFace(p, cc, d, 77u, 0.0f); });
}

void DrawAlgae(Canvas& c, uint32_t seed) {
    // 192 × 144: a fuzzy green patch, darker at its heart, with moss dots.
    V2 mid{96, 76};
    // The shape is kept in a variable because the moss dots below test their positions against it.
    Sdf patch = Blob(mid, 58, 0.28f, seed);
    c.Fill(patch, [=](V2 p, float d) {
        float n = Fbm(p.x / 14.0f, p.y / 14.0f, 4, 0xA16Au + seed);
        Rgba g = Mix(Hex(0x7FB53A), Hex(0x3F7A26), Clamp01(n * 1.3f - 0.1f));
        // The factor goes from 1.2 more than 40 px inside the rim to 0.9 within 5 px of it.
        g = Shade(g, 1.0f - 0.3f * Smooth(-40, -5, d) + 0.2f);
        // Noise is added to the distance before the fade, which makes the transparent edge ragged
        // rather than an even blur.
        g.a = Smooth(4.0f, -10.0f, d + 12.0f * (Fbm(p.x / 6, p.y / 6, 2, seed) - 0.5f));
        return g;
    }, 3);
    for (uint32_t i = 0; i < 26; ++i) {
        V2 at{30.0f + float(Hash(seed * 97u + i * 3u) % 132), 24.0f + float(Hash(seed * 97u + i * 3u + 1u) % 100)};
        // Dots whose centre is not at least 6 px inside the patch are dropped, so fewer than 26
        // may appear.
        if (patch(at) > -6) continue;
        float r = 3.0f + float(Hash(seed * 97u + i * 3u + 2u) % 5);
        c.Fill(Circle(at, r), Hex(i % 3 ? 0x2F6420 : 0xA7D45A, 0.9f));
    }
    // Drips running down.
    for (int i = 0; i < 3; ++i) {
        float x = 60.0f + float(i) * 34.0f + float(Hash(seed + uint32_t(i)) % 12);
        // The lowest drip ends at 139 plus its radius of 4, which just fits the 144 px height.
        c.Fill(Capsule({x, 100}, {x + 2, 126.0f + float(Hash(seed * 5u + uint32_t(i)) % 14)}, 4), Hex(0x4F8A2C, 0.85f));
    }
}

void DrawOldPaper(Canvas& c, Rgba print, uint32_t seed) {
    // 160 × 200: a yellowed poster, torn at the edges, with faded print.
    std::vector<V2> pts;
    const int n = 28;
    for (int i = 0; i < n; ++i) {
        // t walks once round the sheet, a quarter per side with seven points each: top, right,
        // bottom, left. Point 7 has t = 0.25 and lands on the top right corner (146, 14).
        float t = float(i) / float(n);
        V2 e;
        if (t < 0.25f) e = {14 + t * 4 * 132, 14};
        else if (t < 0.5f) e = {146, 14 + (t - 0.25f) * 4 * 172};
        else if (t < 0.75f) e = {146 - (t - 0.5f) * 4 * 132, 186};
        else e = {14, 186 - (t - 0.75f) * 4 * 172};
        float jag = float(Hash(seed * 31u + uint32_t(i)) % 100) / 100.0f;
        V2 in = V2{80, 100} - e;
        // Points only move inwards, by less than 8% of the way to the centre, so tearing never
        // pushes the outline into the margin left for the shadow.
        pts.push_back(e + in * (0.08f * jag));
    }
    Sdf sheet = Polygon(pts, 2);
    c.Shadow(sheet, {3, 5}, 6, 0.3f);
    c.Fill(sheet, [=](V2 p, float d) {
        float n2 = Fbm(p.x / 20.0f, p.y / 20.0f, 4, 0x9A9Eu + seed);
        Rgba paper = Mix(Hex(0xF1E2B8), Hex(0xC9B27A), Clamp01(n2 * 1.2f - 0.2f));
        return Shade(paper, 1.0f - 0.2f * Smooth(-10, 0, d));
    });
    // Faded print: a title band, a picture and lines of text.
    Rgba faded = Mix(print, Hex(0xE8D9AE), 0.45f);
    // Print and stains are intersected with the sheet, so they stop at the torn edge instead of
    // floating beyond it.
    c.Fill(Intersect(Box({80, 46}, {52, 12}, 3), sheet), faded);
    c.Fill(Intersect(Circle({80, 100}, 28), sheet), Mix(faded, Hex(0xE8D9AE), 0.3f));
    for (int i = 0; i < 4; ++i)
        c.Fill(Intersect(Box({80, 146.0f + float(i) * 9}, {44.0f - float(i % 2) * 10, 2.5f}), sheet), Hex(0x6B5A3E, 0.45f));
    // Water stains, a crease and a curled corner.
    c.Fill(Intersect(Ring(Circle({112, 158}, 20), 3), sheet), Hex(0x9C7E45, 0.35f));
    c.Fill(Intersect(Capsule({18, 70}, {140, 120}, 1.2f), sheet), Hex(0xFFFFFF, 0.35f));
    // The curl comes after print and crease because it has to cover them.
    c.Fill(Polygon({{146, 186}, {118, 186}, {146, 156}}, 2), Lit(Hex(0xD8C58F), {136, 176}, 20, 4));
    c.Fill(Circle({80, 20}, 4), Hex(0x9A9A9A));   // the tack
}

void DrawSplash(Canvas& c, Rgba paint, uint32_t seed) {
    // 160 × 160: a paint splat with droplets and runs.
    Sdf splat = Blob({80, 74}, 44, 0.35f, seed);
    for (int i = 0; i < 7; ++i) {
        // 0 to 6.27 radians is very nearly a full turn, so droplets can fall on any side.
        float a = float(Hash(seed * 11u + uint32_t(i)) % 628) / 100.0f;
        float r = 56.0f + float(Hash(seed * 13u + uint32_t(i)) % 16);
        // The smooth union grows a neck between a droplet and the splat when they are close.
        // Keeping everything in one shape lets a single fill shade it without seams.
        splat = SmoothUnion(splat, Circle(V2{80, 74} + V2{std::cos(a), std::sin(a) * 0.9f} * r, 5.0f + float(i % 3) * 2), 6);
    }
    for (int i = 0; i < 2; ++i) {
        float x = 64.0f + float(i) * 26.0f;
        splat = SmoothUnion(splat, Capsule({x, 100}, {x, 146.0f - float(i) * 14}, 5.0f), 8);
    }
    c.Fill(splat, [=](V2 p, float d) {
        Rgba s = Shade(paint, 1.0f + 0.12f * Smooth(-30, 0, -d) - 0.12f * Smooth(-4, 0, d));
        V2 q = p - V2{64, 56};
        // A soft highlight up and to the left of the centre: 30% white within 4 px of (64, 56),
        // gone at 14 px.
        return Mix(s, Hex(0xFFFFFF), 0.3f * Smooth(14, 4, Len(q)));
    }, 1.2f);
}

void DrawLook(Canvas& c, Rgba paint) {
    // A small preview of the finished wall: painted brick and a skirting.
    c.Paint([&](V2 p) {
        // The same grid as the painted wall at half size, with 64 × 28 px cells and
        // correspondingly thinner joints.
        float row = std::floor(p.y / (kCellH / 2));
        float shift = (int(row) % 2) ? kCellW / 4 : 0.0f;
        float x = std::fmod(p.x + shift, kCellW / 2), y = std::fmod(p.y, kCellH / 2);
        float edge = std::min(std::min(x, kCellW / 2 - x), std::min(y, kCellH / 2 - y));
        return Shade(paint, 1.0f - 0.1f * (1.0f - Smooth(0.5f, 2.5f, edge)));
    });
    float H = float(c.h), W = float(c.w);
    // The skirting is 2 px wider than the picture on each side, so its ends stay out of view. The
    // frame follows it and lies on top.
    c.Fill(Box({W / 2, H - 14}, {W / 2 + 2, 14}), Hex(0xF8F4EC));
    c.Fill(Ring(Box({W / 2, H / 2}, {W / 2 - 3, H / 2 - 3}, 12), 3), Hex(0xFFFFFF, 0.9f));
}

void DrawScraper(Canvas& c, bool algaeOnBlade) {
    // 192 × 192, the blade's edge at the bottom middle (the tool's pivot is
    // lowered to it by the sprite asset).
    Sdf blade = Polygon({{56, 104}, {136, 104}, {150, 176}, {42, 176}}, 4);
    // The neck reaches from y = 88 to 108 and overlaps both the handle, which ends at 92, and the
    // blade, which starts at 104, so no gap shows.
    Sdf neck = Box({96, 98}, {14, 10}, 3);
    Sdf handle = Box({96, 50}, {18, 42}, 14);
    c.Shadow(Union(blade, handle), {4, 6}, 6, 0.25f);
    c.Fill(handle, Lit(Hex(0xB9773F), {96, 50}, 40, 8));
    for (int i = 0; i < 3; ++i) c.Fill(Box({96, 24.0f + float(i) * 8}, {18, 1}), Hex(0x7A4A22, 0.5f));
    c.Fill(neck, Lit(Hex(0x9AA4AE), {96, 98}, 14, 4));
    c.Fill(blade, [](V2 p, float d) {
        Rgba steel = Mix(Hex(0xE6ECF1), Hex(0xA6B2BC), Clamp01((p.x - 40) / 110));
        return Shade(steel, 1.0f - 0.2f * Smooth(-6, 0, d));
    });
    c.Fill(Intersect(Box({96, 172}, {60, 4}), blade), Hex(0xFFFFFF, 0.8f));
    // This is the only difference between the two scraper pictures, so swapping one for the other
    // changes nothing but the algae on the blade.
    if (algaeOnBlade)
        c.Fill(Intersect(Blob({96, 156}, 40, 0.3f, 5), blade), [](V2 p, float) {
            return Mix(Hex(0x7FB53A), Hex(0x3F7A26), Fbm(p.x / 8, p.y / 8, 3, 0xA1u));
        });
}

void DrawPaintScraper(Canvas& c) {
    // 192 × 192: a wide scraper with an orange grip, edge at the bottom.
    Sdf blade = Box({96, 150}, {70, 26}, 4);
    Sdf grip = Polygon({{76, 20}, {116, 20}, {112, 124}, {80, 124}}, 12);
    c.Shadow(Union(blade, grip), {4, 6}, 6, 0.25f);
    c.Fill(grip, Lit(Hex(0xF28C28), {96, 70}, 50, 10));
    c.Fill(Box({96, 128}, {30, 8}, 3), Hex(0x55606A));
    c.Fill(blade, [](V2 p, float d) {
        // The gradient runs from y = 124 to 176, the blade's own top and bottom; moving the blade
        // means moving these numbers too.
        Rgba steel = Mix(Hex(0xF0F4F7), Hex(0x9EAAB4), Clamp01((p.y - 124) / 52));
        return Shade(steel, 1.0f - 0.18f * Smooth(-6, 0, d));
    });
    c.Fill(Box({96, 173}, {68, 2}), Hex(0xFFFFFF, 0.9f));
}

void DrawRoller(Canvas& c) {
    // 256 × 256: a paint roller, the sleeve across the top, the handle down.
    Sdf sleeve = Box({128, 56}, {96, 34}, 30);
    // Three rods make the bent wire: out of the sleeve's end at x = 224, down, and back to the top
    // of the handle. Handle and sleeve are filled later and hide its ends.
    Sdf frame = Union(Capsule({224, 56}, {236, 56}, 5), Union(Capsule({236, 56}, {236, 120}, 5), Capsule({236, 120}, {140, 150}, 5)));
    Sdf handle = Capsule({140, 150}, {130, 240}, 13);
    c.Shadow(Union(sleeve, handle), {4, 8}, 8, 0.25f);
    c.Fill(frame, Hex(0x8E98A2));
    c.Fill(handle, Lit(Hex(0x3C7DD9), {136, 196}, 50, 8));
    c.Fill(sleeve, [](V2 p, float d) {
        float fluff = Fbm(p.x / 3.0f, p.y / 3.0f, 2, 0x5EEu);
        Rgba s = Mix(Hex(0xFFFFFF), Hex(0xE9E4DA), fluff);
        return Shade(s, 1.0f - 0.15f * Smooth(-10, 0, d) + 0.06f * (p.y < 46 ? 1.0f : 0.0f));
    });
}

void DrawHardBrush(Canvas& c) {
    // White disc with a one-pixel soft rim: stamps that cover fully.
    float r = float(c.w) / 2;
    // Two pixels are left free so the picture's border does not cut the soft rim. A 128 px picture
    // gets a disc of radius 62.
    c.Fill(Circle({r, r}, r - 2), Hex(0xFFFFFF));
}

void DrawGround(Canvas& c) {
    // 576 × 256: a paved path at the foot of the wall, with a kerb.
    c.Paint([](V2 p) {
        float n = Fbm(p.x / 10.0f, p.y / 10.0f, 3, 0x60D0u);
        Rgba stone = Shade(Hex(0xA9A39A), 0.85f + 0.2f * n);
        // Slabs are 96 × 64 px, and every second row is shifted by half a slab.
        float sx = std::fmod(p.x + (int(p.y / 64) % 2) * 48.0f, 96.0f), sy = std::fmod(p.y, 64.0f);
        if (sx < 3 || sy < 3) stone = Shade(stone, 0.75f);
        return stone;
    });
    c.Fill(Box({288, 10}, {290, 12}), [](V2 p, float) { return Shade(Hex(0x8C857C), 0.9f + 0.1f * Noise(p.x / 4, p.y / 4, 3)); });
    // The shadow under the wall goes on last so that it darkens the kerb as well; it fades out 40
    // px down.
    c.Paint([](V2 p) { return Rgba{0, 0, 0, 0.25f * (1.0f - Smooth(0, 40, p.y))}; });
}

// ---- the rug ---------------------------------------------------------------

// The rug's body: 448 × 640 pictures (4.375 × 6.25 units at 102.4 px a unit).
struct RugColours {
    // The palettes below fill these by position, so reordering the fields would recolour every
    // rug.
    Rgba field, border, pattern, trim;
};

void DrawRugBody(Canvas& c, RugColours k) {
    const float W = float(c.w), H = float(c.h);
    c.Paint([=](V2 p) {
        float weave = 0.95f + 0.05f * std::sin(p.x * 1.3f) * std::sin(p.y * 1.3f);
        float fb = Fbm(p.x / 40.0f, p.y / 40.0f, 3, 0x2A6u);
        // in is the distance to the nearest edge and selects the band: bound edge below 10,
        // diamonds from 14 to 38, trim line between 40 and 46, field from 52. Later tests
        // overwrite earlier ones.
        float inX = std::min(p.x, W - p.x), inY = std::min(p.y, H - p.y), in = std::min(inX, inY);
        Rgba col = in < 52 ? k.border : k.field;
        if (in > 40 && in < 46) col = k.trim;       // thin line inside the border
        if (in < 10) col = Shade(k.border, 0.8f);   // bound edge
        // Diamonds along the border.
        if (in >= 14 && in < 38) {
            float along = inX < inY ? p.y : p.x;
            // The pattern repeats every 48 px along the nearer edge and is centred 26 px in. The
            // test gives diamonds 40 px long and 20 px across.
            float u = std::fmod(along, 48.0f) - 24.0f, v = in - 26.0f;
            if (std::fabs(u) * 0.5f + std::fabs(v) < 10.0f) col = k.trim;
        }
        // The medallion and corner motifs of the field.
        V2 q{(p.x - W / 2) / (W / 2 - 60), (p.y - H / 2) / (H / 2 - 60)};
        // q is 0 at the centre and ±1 at 60 px from the edges, so the medallion stretches with the
        // rug. At 448 × 640 the outer limit of 0.55 reaches about 90 px sideways and 143 px up and
        // down.
        float diamond = std::fabs(q.x) + std::fabs(q.y);
        if (in >= 52 && diamond < 0.55f && diamond > 0.42f) col = k.pattern;
        if (in >= 52 && diamond < 0.22f) col = k.trim;
        // This has to follow the 0.22 test, which would otherwise paint over the innermost
        // diamond.
        if (in >= 52 && diamond < 0.12f) col = k.pattern;
        for (float cx : {-1.0f, 1.0f})
            for (float cy : {-1.0f, 1.0f}) {
                V2 d2{q.x - cx * 0.72f, q.y - cy * 0.75f};
                if (in >= 52 && std::fabs(d2.x) + std::fabs(d2.y) < 0.16f) col = k.pattern;
            }
        // Weave and noise only change brightness, so the fabric texture falls in the same place in
        // every colour scheme.
        return Shade(col, weave * (0.95f + 0.08f * fb));
    });
}

const RugColours kRugClean{Hex(0xE8D6B3), Hex(0x9C6B4A), Hex(0xB5835C), Hex(0xF6EEDC)};
const RugColours kRugLook1{Hex(0xC8323A), Hex(0xD9A630), Hex(0x8E1F2A), Hex(0xF7D774)};
const RugColours kRugLook2{Hex(0x1E9A96), Hex(0xF7F7F2), Hex(0x0F6B6A), Hex(0xFFFFFF)};

// The grime over a rug: dulled colours, dust, coffee rings, mud prints.
void DrawRugGrime(Canvas& c) {
    const float W = float(c.w), H = float(c.h);
    c.Paint([](V2 p) {
        float n = Fbm(p.x / 50.0f, p.y / 50.0f, 4, 0xD057u);
        // The alpha never reaches 1 for noise between 0 and 1, so the rug's pattern stays visible
        // through the dust.
        return Rgba{0.42f, 0.34f, 0.24f, 0.35f + 0.3f * n};
    });
    for (uint32_t i = 0; i < 7; ++i) {   // dark blotches
        // Centres keep 40 px from the sides and 50 px from the ends. The canvas must be more than
        // 80 px wide and 100 px high, or the modulus becomes zero.
        V2 at{40.0f + float(Hash(i * 5u + 1u) % uint32_t(W - 80)), 50.0f + float(Hash(i * 5u + 2u) % uint32_t(H - 100))};
        float r = 26.0f + float(Hash(i * 5u + 3u) % 30);
        c.Fill(Blob(at, r, 0.35f, i), [=](V2 p, float d) {
            float n = Fbm(p.x / 10.0f, p.y / 10.0f, 2, i);
            // The alpha fades from 12 px inside the rim to 2 px outside, which gives the stain a
            // soft edge.
            return Hex(0x4A3322, (0.55f + 0.3f * n) * Smooth(2, -12, d));
        }, 3);
    }
    for (uint32_t i = 0; i < 3; ++i) {   // coffee rings
        V2 at{90.0f + float(Hash(i * 9u + 40u) % 260), 120.0f + float(Hash(i * 9u + 41u) % 400)};
        c.Fill(Ring(Circle(at, 30), 4), Hex(0x6B4020, 0.6f));
        c.Fill(Circle(at, 27), Hex(0x8A5A30, 0.18f));
    }
    for (int i = 0; i < 4; ++i) {   // muddy paw prints across the rug
        // The prints climb diagonally from (120, 520) to (306, 190).
        V2 at{120.0f + float(i) * 62.0f, 520.0f - float(i) * 110.0f};
        c.Fill(Ellipse(at, 16, 13), Hex(0x3E2A1A, 0.7f));
        for (int t = 0; t < 4; ++t) {
            // Negative angles point up in the picture because y grows downwards, so the four toes
            // fan out above the pad.
            float a = -2.4f + float(t) * 0.55f;
            c.Fill(Circle(at + V2{std::cos(a) * 22, std::sin(a) * 20}, 6), Hex(0x3E2A1A, 0.7f));
        }
    }
    for (uint32_t i = 0; i < 40; ++i) {   // crumbs and fluff
        V2 at{float(Hash(i * 3u + 200u) % uint32_t(W)), float(Hash(i * 3u + 201u) % uint32_t(H))};
        c.Fill(Circle(at, 2.0f + float(Hash(i * 3u + 202u) % 3)), Hex(i % 2 ? 0x5B4A3A : 0xD8CFC0, 0.8f));
    }
}

// Soap suds over the dirty rug: drifts of white foam cells.
void DrawSuds(Canvas& c) {
    c.Paint([](V2 p) {
        float n = Fbm(p.x / 36.0f, p.y / 36.0f, 4, 0x5ADu);
        float m = Smooth(0.35f, 0.55f, n);
        // A thin film of 0.15 lies everywhere, and the drifts rise to 0.7.
        return Rgba{0.97f, 0.98f, 1.0f, 0.55f * m + 0.15f};
    });
    for (uint32_t i = 0; i < 240; ++i) {
        V2 at{float(Hash(i * 3u + 11u) % uint32_t(c.w)), float(Hash(i * 3u + 12u) % uint32_t(c.h))};
        // The same noise, scale and seed as the foam layer, so bubbles sit only on the drifts. A
        // change to one call needs the same change in the other.
        if (Fbm(at.x / 36.0f, at.y / 36.0f, 4, 0x5ADu) < 0.42f) continue;
        float r = 6.0f + float(Hash(i * 3u + 13u) % 12);
        c.Fill(Circle(at, r), [=](V2 p, float d) {
            V2 q = (p - at) * (1 / r);
            // q runs from -1 to 1 across the bubble, and adding its parts shades it from white at
            // the top left to blue at the bottom right.
            Rgba w = Mix(Hex(0xFFFFFF), Hex(0xCFE3F2), Clamp01(0.5f + 0.35f * (q.x + q.y)));
            return Mix(w, Hex(0xA3C2DC), Smooth(-2.0f, 0.0f, d));
        });
        c.Fill(Circle(at + V2{-r * 0.35f, -r * 0.35f}, r * 0.22f), Hex(0xFFFFFF, 0.95f));
    }
}

void DrawFringe(Canvas& c) {
    // 448 × 48: tassels hanging from the rug's short edge (drawn above it).
    for (int i = 0; i < 28; ++i) {
        // 28 tassels at 16 px fill the 448 px width exactly, with half a step free at each end.
        float x = 8.0f + float(i) * 16.0f;
        float len = 36.0f + float(Hash(uint32_t(i) + 3u) % 8);
        // The hash is converted to int before 2 is subtracted; in unsigned arithmetic a result of
        // 0 or 1 would wrap. The tips sway by -2 to 2 px.
        c.Fill(Capsule({x, 2}, {x + float(int(Hash(uint32_t(i)) % 5) - 2), len}, 3.2f),
               Lit(Hex(0xEFE4CC), {x, 20}, 20, 3));
    }
}

void DrawFloor(Canvas& c) {
    // 576 × 1024: warm wooden boards under the rug.
    c.Paint([](V2 p) {
        float col = std::floor(p.x / 72.0f);
        // Each board gets its own offset so the end seams do not line up: boards 1, 2 and 3 get
        // 211, 122 and 33.
        float off = std::fmod(col * 211.0f, 300.0f);
        float seam = std::fmod(p.y + off, 300.0f);
        // The key combines the board with the plank's number along it, so the tone changes exactly
        // at a seam.
        float tone = 0.88f + 0.12f * float(Hash(uint32_t(col) * 17u + uint32_t((p.y + off) / 300.0f)) % 100) / 100.0f;
        float grain = Fbm(p.x / 4.0f, p.y / 60.0f, 3, 0xF10Cu);
        Rgba wood = Shade(Mix(Hex(0xC08552), Hex(0x9A6338), grain), tone);
        if (std::fmod(p.x, 72.0f) < 2.0f || seam < 2.0f) wood = Shade(wood, 0.7f);
        return wood;
    });
}

void DrawDetergent(Canvas& c) {
    // 192 × 320: a detergent bottle, spout up and to the left.
    Sdf body = Box({104, 200}, {64, 104}, 30);
    Sdf neck = Box({88, 82}, {22, 24}, 6);
    Sdf spout = Polygon({{70, 62}, {96, 62}, {60, 14}, {44, 22}}, 5);
    Sdf handle = Ring(Box({150, 140}, {22, 40}, 20), 7);
    c.Shadow(body, {6, 8}, 10, 0.3f);
    c.Fill(handle, Lit(Hex(0x2F7DE0), {150, 140}, 40, 6));
    c.Fill(spout, Lit(Hex(0xF7F7F7), {64, 40}, 30, 5));
    c.Fill(neck, Lit(Hex(0xF7F7F7), {88, 82}, 24, 5));
    // The body goes over the neck and handle, whose inner parts disappear behind it; the label and
    // shine then go on top.
    c.Fill(body, Lit(Hex(0x2F7DE0), {104, 200}, 110, 16));
    c.Fill(Box({104, 214}, {46, 56}, 12), Hex(0xFFFFFF));
    c.Fill(Circle({104, 200}, 22), Hex(0x7FD3F7));
    c.Fill(Circle({96, 192}, 7), Hex(0xFFFFFF, 0.9f));
    c.Fill(Box({104, 248}, {30, 5}, 3), Hex(0x2F7DE0));
    c.Fill(Box({66, 200}, {8, 84}, 8), Hex(0xFFFFFF, 0.3f));
}

void DrawScrubBrush(Canvas& c) {
    // 256 × 192: a scrubbing brush, bristles down.
    Sdf back = Box({128, 70}, {100, 34}, 30);
    c.Shadow(back, {4, 8}, 8, 0.28f);
    // The bristles start at y = 100, behind the back, which reaches 104. The back and the dark
    // strip drawn afterwards hide their upper ends.
    for (int i = 0; i < 17; ++i) {
        float x = 40.0f + float(i) * 11.0f;
        c.Fill(Capsule({x, 100}, {x + float(int(Hash(uint32_t(i)) % 5) - 2), 164}, 4.0f), Lit(Hex(0xF5C542), {x, 130}, 30, 3));
    }
    c.Fill(back, Lit(Hex(0x3DAA6B), {128, 70}, 100, 14));
    c.Fill(Box({128, 62}, {60, 12}, 12), Hex(0xFFFFFF, 0.3f));
    c.Fill(Box({128, 100}, {100, 6}, 3), Hex(0x2C7D4F));
}

// ---- sounds -----------------------------------------------------------------

struct Rand {
    uint32_t s;
    float Next() {
        // A linear congruential step that relies on 32-bit overflow wrapping round.
        s = s * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and give values from -1 up to just below 1. The low
        // bits are dropped because they are the least random in this kind of generator.
        return float(s >> 8) / float(1u << 23) - 1.0f;
    }
};

// A scraper's rasp: filtered noise in three short pulls.
std::vector<float> Scrape() {
    Rand r{0x5C4A9u};
    std::vector<float> s(size_t(0.7f * float(kRate)));
    float lp = 0, prev = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(kRate);
        float pull = std::fmod(t, 0.233f) / 0.233f;
        // The sine is zero where one pull ends and the next begins, so the jump in the phase makes
        // no click. The second factor falls to about 0.13 by the end.
        float env = std::sin(kPi * pull) * (1.0f - t / 0.8f);
        float n = r.Next();
        lp += 0.35f * (n - lp);
        // Smoothing removes the top of the noise, and the difference between successive smoothed
        // values removes the bottom, leaving a rasp in between.
        float hp = lp - prev;
        prev = lp;
        // On a range of -1 to 1, a threshold of 0.92 lets about 4% of the samples through. The
        // envelope is applied to this grit twice, which gathers it in the middle of a pull.
        float grit = (r.Next() > 0.92f) ? 0.6f : 0.0f;
        s[i] = 0.5f * env * (hp * 3.0f + grit * env);
    }
    return s;
}

// A brick knocked into place: a low thud with a short click on top.
std::vector<float> BrickThud() {
    Rand r{0xB51Cu};
    std::vector<float> s(size_t(0.3f * float(kRate)));
    float lp = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(kRate);
        // Because t also multiplies the falling term, the pitch heard drops twice as fast as the
        // formula suggests, from 90 Hz to about 66 Hz at 0.3 s. The decay is below 1% by then, so
        // no closing fade is applied.
        float body = std::sin(2 * kPi * (90.0f - 40.0f * t) * t) * std::exp(-t * 18.0f);
        lp += 0.2f * (r.Next() - lp);
        float click = lp * std::exp(-t * 90.0f);
        s[i] = 0.8f * body + 0.9f * click;
    }
    return s;
}

}  // namespace

int WriteWallRugContent(const std::string& root) {
    namespace fs = std::filesystem;
    const std::string art = (fs::path(root) / "art").string();
    // The dirty and foamy rugs repeat the clean rug's calls and add layers, so the pattern and
    // stains match from one picture to the next.
    const std::vector<PictureJob> jobs = {
        {"wall/wall_damaged.png", 576, 768, [](Canvas& c) { DrawBrickWall(c, true, 1.0f); }},
        {"wall/wall_painted.png", 576, 768, [](Canvas& c) { DrawPaintedWall(c, Hex(0xF7F5F0)); }},
        {"wall/wall_look1.png", 256, 192, [](Canvas& c) { DrawLook(c, Hex(0xF3E3C0)); }},
        {"wall/wall_look2.png", 256, 192, [](Canvas& c) { DrawLook(c, Hex(0xAFD5EE)); }},
        {"wall/brick.png", 128, 56, DrawBrick},
        {"wall/ground.png", 576, 256, DrawGround},
        {"wall/algae_1.png", 192, 144, [](Canvas& c) { DrawAlgae(c, 3); }},
        {"wall/algae_2.png", 192, 144, [](Canvas& c) { DrawAlgae(c, 8); }},
        {"wall/paper_1.png", 160, 200, [](Canvas& c) { DrawOldPaper(c, Hex(0xC0392B), 1); }},
        {"wall/paper_2.png", 160, 200, [](Canvas& c) { DrawOldPaper(c, Hex(0x2E6DB4), 2); }},
        {"wall/splash_pink.png", 160, 160, [](Canvas& c) { DrawSplash(c, Hex(0xF06292), 4); }},
        {"wall/splash_yellow.png", 160, 160, [](Canvas& c) { DrawSplash(c, Hex(0xFFD54F), 9); }},
        {"wall/splash_green.png", 160, 160, [](Canvas& c) { DrawSplash(c, Hex(0x66BB6A), 2); }},
        {"wall/scraper.png", 192, 192, [](Canvas& c) { DrawScraper(c, false); }},
        {"wall/scraper_algae.png", 192, 192, [](Canvas& c) { DrawScraper(c, true); }},
        {"wall/paint_scraper.png", 192, 192, DrawPaintScraper},
        {"wall/roller.png", 256, 256, DrawRoller},
        {"wall/brush_round.png", 128, 128, DrawHardBrush},
        {"rug/floor.png", 576, 1024, DrawFloor},
        {"rug/rug_clean.png", 448, 640, [](Canvas& c) { DrawRugBody(c, kRugClean); }},
        {"rug/rug_dirty.png", 448, 640, [](Canvas& c) { DrawRugBody(c, kRugClean); DrawRugGrime(c); }},
        {"rug/rug_foamy.png", 448, 640, [](Canvas& c) { DrawRugBody(c, kRugClean); DrawRugGrime(c); DrawSuds(c); }},
        {"rug/fringe.png", 448, 48, DrawFringe},
        {"rug/rug_look1.png", 448, 640, [](Canvas& c) { DrawRugBody(c, kRugLook1); }},
        {"rug/rug_look2.png", 448, 640, [](Canvas& c) { DrawRugBody(c, kRugLook2); }},
        {"rug/detergent.png", 192, 320, DrawDetergent},
        {"rug/scrub_brush.png", 256, 192, DrawScrubBrush},
        {"rug/brush_round.png", 128, 128, DrawHardBrush},
    };
    int failures = DrawAll(art, jobs);
    const fs::path sounds = fs::path(root) / "sounds" / "wall";
    std::error_code ec;
    // With an error code this call does not throw. If the directory cannot be made, the writes
    // below fail and are counted there.
    fs::create_directories(sounds, ec);
    // Both sounds are generated before the first one is written. The pairs must have the same type
    // to share a list, which holds because the names decay to plain pointers.
    for (auto [file, samples] : {std::pair{"scrape.wav", Scrape()}, std::pair{"brick_place.wav", BrickThud()}})
        if (!WriteWav((sounds / file).string(), samples)) {
            std::fprintf(stderr, "contentgen: cannot write %s\n", (sounds / file).string().c_str());
            ++failures;
        }
    // Pictures and sounds share one count, and 0 means everything was written.
    return failures;
}

}  // namespace gen
