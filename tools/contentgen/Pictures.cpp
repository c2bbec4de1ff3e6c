// Every picture of the first level, drawn from shapes and fixed-seed noise.
#include <cstdio>
#include <filesystem>

#include "Canvas.h"
#include "Content.h"

namespace gen {
namespace {

// Soft top-left light: a shape is lighter up-left and darker toward its rim.
std::function<Rgba(V2, float)> Lit(Rgba base, V2 centre, float radius, float rim = 14.0f) {
    // Only the strength, 0.09, is fixed here. Callers vary the colour, centre, radius and rim, so
    // changing this number changes the light on the cat, the furniture and the tools together.
    return LitShader(base, centre, radius, rim, 0.09f);
}

// A glossy strip across the upper part of a rounded shape.
void Gloss(Canvas& c, const Sdf& shape, float yTop, float yBottom, float alpha) {
    c.Fill(shape, [=](V2 p, float d) {
        // The strip fades downward: t is 0 at yTop and 1 at yBottom. The progress bar passes 15
        // and 32, so at y 23.5 t is 0.5 and half of alpha is left. The two heights must differ,
        // since their difference is the divisor.
        float t = Clamp01((p.y - yTop) / (yBottom - yTop));
        // Distances are negative inside a shape, so the edges are given in falling order: 0 on the
        // outline and 1 from six pixels in. This keeps the gloss from touching the rim.
        float inside = Smooth(0.0f, -6.0f, d);
        return Rgba{1, 1, 1, alpha * (1 - t) * inside * (p.y < yBottom ? 1.0f : 0.0f)};
    });
}

// ---- the cat -------------------------------------------------------------

const V2 kHead{256, 196};

// DrawCat paints this curve and CatSilhouette joins it to the outline, so a change here moves the
// tail in the clean, dirty and foamy pictures at once.
Sdf CatTail() {
    return Curve({{330, 470}, {410, 462}, {462, 420}, {470, 350}, {445, 300}}, 16, 24);
}

// One shape for the whole cat, used as the mask in DrawCatDirt and DrawCatFoam. Apart from the
// tail, its numbers repeat those in DrawCat, so body, feet, head and ears must be changed in both
// places or the mud and foam will no longer sit on the cat.
Sdf CatSilhouette() {
    Sdf body = Ellipse({256, 360}, 128, 132);
    Sdf feet = Union(Ellipse({200, 470}, 44, 26), Ellipse({312, 470}, 44, 26));
    Sdf head = Ellipse(kHead, 122, 102);
    Sdf ears = Union(Polygon({{146, 168}, {160, 52}, {238, 112}}, 8), Polygon({{366, 168}, {352, 52}, {274, 112}}, 8));
    // The smooth unions fill the creases at the feet and neck, while the tail joins with a plain
    // union below and keeps its own edge.
    Sdf cat = SmoothUnion(SmoothUnion(body, feet, 10), Union(head, ears), 18);
    return Union(cat, CatTail());
}

// Painted back to front: tail, body, feet, ears, head, then the face. Each later fill hides the
// joins of the ones beneath, so the order of the blocks matters.
void DrawCat(Canvas& c) {
    const Rgba fur = Hex(0xF2A65A), dark = Hex(0xC9742F), cream = Hex(0xFCE7CF);
    // The shadow has no offset because the ellipse itself is already placed at the feet. It goes
    // first so the whole cat covers it.
    c.Shadow(Ellipse({256, 492}, 170, 16), {0, 0}, 14, 0.35f);
    // Tail behind the body.
    Sdf tail = CatTail();
    c.Fill(tail, Lit(fur, {440, 400}, 80, 10));
    // The circles are wider than the tail. Cutting them to the tail's shape turns them into bands
    // that end exactly at its edge.
    c.Fill(Intersect(tail, Union(Circle({455, 318}, 26), Circle({470, 372}, 10))), Shade(dark, 1.0f), 1.5f);
    // Body, chest, feet.
    Sdf body = SmoothUnion(Ellipse({256, 360}, 128, 132), Union(Ellipse({200, 470}, 44, 26), Ellipse({312, 470}, 44, 26)), 10);
    c.Fill(body, Lit(fur, {256, 340}, 140, 30));
    for (int i = 0; i < 3; i++) {  // flank stripes
        float y = 300.0f + float(i) * 40.0f;
        // The pairs mirror about x 256, since 132 + 380 = 512. The outer ends start outside the
        // body (its left edge at y 300 is near x 142) and are cut off by the intersection, so the
        // stripes run right to the outline.
        c.Fill(Intersect(body, Union(Capsule({132, y}, {172, y + 14}, 8), Capsule({380, y}, {340, y + 14}, 8))), Shade(dark, 1.0f), 2);
    }
    // The opacity grows from 0 on the ellipse's edge to 0.95 at 24 pixels inside, so the chest
    // patch melts into the fur without a visible outline.
    c.Fill(Ellipse({256, 380}, 70, 100), [&](V2 p, float d) { return Rgba{cream.r, cream.g, cream.b, 0.95f * Smooth(0, -24, d) + 0.0f * p.x}; }, 1);
    for (float fx : {200.0f, 312.0f}) {
        // Slightly smaller than the 44 by 26 foot in the body shape, which leaves a thin border of
        // fur round the cream toes.
        Sdf foot = Ellipse({fx, 472}, 40, 22);
        c.Fill(foot, Lit(cream, {fx, 468}, 40, 8));
        for (int t = -1; t <= 1; t++)
            c.Fill(Capsule({fx + float(t) * 13, 482}, {fx + float(t) * 13, 490}, 1.5f), Hex(0xB8895E, 0.8f));
    }
    // Ears.
    Sdf earL = Polygon({{146, 168}, {160, 52}, {238, 112}}, 8), earR = Polygon({{366, 168}, {352, 52}, {274, 112}}, 8);
    // Ears come before the head, which then covers their lower corners.
    c.Fill(Union(earL, earR), Lit(fur, {256, 110}, 120, 10));
    c.Fill(Union(Polygon({{166, 150}, {172, 82}, {218, 118}}, 6), Polygon({{346, 150}, {340, 82}, {294, 118}}, 6)),
           [](V2, float d) { return Mix(Hex(0xF4A7B0), Hex(0xE98A98), Smooth(-10, 0, d)); });
    // Head.
    Sdf head = Ellipse(kHead, 122, 102);
    c.Fill(head, Lit(fur, kHead, 120, 22));
    for (int i = -1; i <= 1; i++) {  // forehead stripes
        float x = 256.0f + float(i) * 26.0f;
        // The outer stripes lean outward and stop sooner. For i = -1 the stripe runs from (230,
        // 100) to (224, 128), and for i = 0 it runs straight down from (256, 100) to (256, 136).
        c.Fill(Capsule({x, 100}, {x + float(i) * 6, 136 - std::fabs(float(i)) * 8}, 7), Shade(dark, 1.0f), 2);
    }
    // These cheek stripes start on the head's side edges, x 134 and 378, so their round ends would
    // stick out without the intersection.
    c.Fill(Intersect(head, Union(Capsule({134, 200}, {170, 206}, 6), Capsule({378, 200}, {342, 206}, 6))), Shade(dark, 1.0f), 2);
    // Muzzle.
    c.Fill(Union(Ellipse({226, 244}, 42, 32), Ellipse({286, 244}, 42, 32)),
           [&](V2, float d) { return Rgba{cream.r, cream.g, cream.b, Smooth(2, -14, d)}; });
    // Eyes: green iris, slit pupil, a highlight.
    for (float ex : {204.0f, 308.0f}) {
        // The dark ellipse is 3 pixels larger each way than the iris painted over it, and that
        // difference is the eye's outline.
        Sdf eye = Ellipse({ex, 190}, 26, 28);
        c.Fill(eye, Hex(0x2E2320));
        c.Fill(Ellipse({ex, 190}, 23, 25), [=](V2 p, float) {
            float t = Clamp01((p.y - 166) / 50);
            return Mix(Hex(0x9BD96A), Hex(0x3E9A3A), t);
        });
        c.Fill(Ellipse({ex, 192}, 7, 20), Hex(0x141010));
        // Both eyes get the large highlight on the same side, not mirrored, so the light seems to
        // come from one place.
        c.Fill(Circle({ex - 8, 180}, 6.5f), Hex(0xFFFFFF, 0.95f));
        c.Fill(Circle({ex + 7, 200}, 3), Hex(0xFFFFFF, 0.7f));
    }
    // Nose and mouth.
    c.Fill(Polygon({{242, 226}, {270, 226}, {256, 242}}, 4), Lit(Hex(0xE8798A), {256, 230}, 14, 4));
    c.Fill(Capsule({256, 244}, {256, 254}, 2.2f), Hex(0x6B3A2E));
    c.Fill(Curve({{256, 254}, {246, 262}, {234, 258}}, 2.2f, 2.0f), Hex(0x6B3A2E));
    c.Fill(Curve({{256, 254}, {266, 262}, {278, 258}}, 2.2f, 2.0f), Hex(0x6B3A2E));
    // Cheek blush.
    for (float bx : {170.0f, 342.0f})
        c.Fill(Ellipse({bx, 236}, 20, 12), [](V2, float d) { return Hex(0xF28C8C, 0.45f * Smooth(0, -12, d)); });
    // Whiskers.
    for (int s : {-1, 1})
        for (int i = 0; i < 3; i++) {
            float y = 238.0f + float(i) * 10.0f;
            // The whiskers fan out. The starts are at y 238, 248 and 258 and the ends at 224, 248
            // and 272, so the top one rises, the middle one is level and the bottom one drops. The
            // sign s mirrors them about x 256.
            V2 a{256.0f + float(s) * 58.0f, y}, b{256.0f + float(s) * 150.0f, y - 14.0f + float(i) * 14.0f};
            c.Fill(Capsule(a, b, 1.6f), Hex(0xFFFFFF, 0.9f));
        }
}

// Mud blotches: layered noise cut to the cat's outline, densest low down.
void DrawCatDirt(Canvas& c) {
    // The mud uses the same 512 by 512 coordinates as DrawCat, so the two pictures line up when
    // laid over each other.
    Sdf cat = CatSilhouette();
    c.Fill(cat, [](V2 p, float d) {
        // Coarse noise with a cell of about 48 pixels decides where the blotches lie. The finer
        // splat noise below only roughens their edges.
        float n = Fbm(p.x / 48.0f, p.y / 48.0f, 5, 0xD1A7u);
        float splat = Fbm(p.x / 16.0f + 3.0f, p.y / 16.0f, 3, 0x51ABu);
        // Zero at y 320, +0.08 at y 500 and -0.08 at y 140. That is more than the 0.03 width of
        // the threshold below, so height visibly changes how much area is covered.
        float bias = 0.08f * (p.y - 320.0f) / 180.0f;  // paws and belly get muddier
        float v = n + 0.18f * (splat - 0.5f) + bias;
        // A narrow step from 0.50 to 0.53 gives the mud a crisp edge. A wider range would turn the
        // blotches into a haze.
        float m = Smooth(0.50f, 0.53f, v);
        float grain = Fbm(p.x / 5.0f, p.y / 5.0f, 2, 0x6E11u);
        Rgba mud = Mix(Hex(0x5B3A22), Hex(0x8A6038), grain);
        // From v = 0.56 upward the colour is scaled to 0.7, which darkens the core.
        mud = Shade(mud, 1.0f - 0.3f * Smooth(0.53f, 0.56f, v) + 0.0f);  // darker wet core, lighter dried rim
        // The opposite end of the same value: mud just at the threshold is brightened by up to
        // 1.25, and the effect is gone at v = 0.545.
        mud = Shade(mud, 1.0f + 0.25f * (1.0f - Smooth(0.50f, 0.545f, v)));
        // Keep the eyes mostly clear so the cat still looks out.
        float eyes = std::min(Len(p - V2{204, 190}), Len(p - V2{308, 190}));
        // Within 26 pixels of an eye's centre only a quarter of the mud's opacity is kept, and
        // from 40 pixels outward all of it.
        m *= 0.25f + 0.75f * Smooth(26.0f, 40.0f, eyes);
        // The last factor fades the mud across two pixels at the cat's outline, so the mask has no
        // jagged edge.
        mud.a = m * (0.9f + 0.1f * grain) * Smooth(1.0f, -1.0f, d);
        return mud;
    });
    // A few drips and spots outside the blotches.
    for (uint32_t i = 0; i < 14; i++) {
        // Each spot takes its own hash inputs, i * 7 + 1 to 3, so the layout is the same on every
        // run. Centres fall at x 120 to 399 and y 110 to 479.
        float x = 120.0f + float(Hash(i * 7 + 1) % 280), y = 110.0f + float(Hash(i * 7 + 2) % 370);
        float r = 5.0f + float(Hash(i * 7 + 3) % 9);
        // A half-size circle down and to the right, blended in, turns the round spot into a drip.
        Sdf spot = SmoothUnion(Circle({x, y}, r), Circle({x + r * 0.6f, y + r * 0.9f}, r * 0.5f), 4);
        c.Fill(Intersect(spot, cat), Hex(0x6A4529, 0.92f));
    }
}

// ---- the room ------------------------------------------------------------

void DrawRoom(Canvas& c) {
    // The width and height come from the canvas, but the floor line and most heights are fixed
    // pixels that suit the 1024 pixel height set in WritePictures.
    const float W = float(c.w), H = float(c.h), floorY = 700;
    // Wall with a soft vertical gradient and faint stripes.
    c.Paint([&](V2 p) {
        // Below the floor line this ratio passes 1, but the floor is painted next and covers those
        // pixels.
        Rgba wall = Mix(Hex(0xF6E3C8), Hex(0xE9C9A4), p.y / floorY);
        float stripe = std::fmod(p.x, 48.0f) < 24.0f ? 1.0f : 0.0f;
        wall = Shade(wall, 1.0f - 0.035f * stripe);
        return wall;
    });
    // Wooden floor: planks with grain.
    c.Fill(Box({W / 2, (floorY + H) / 2}, {W / 2 + 4, (H - floorY) / 2}), [&](V2 p, float) {
        float row = std::floor((p.y - floorY) / 54.0f);
        // Shifts each row so the plank ends do not line up: rows 0, 1, 2 and 3 get 0, 137, 34 and
        // 171 pixels.
        float off = std::fmod(row * 137.0f, 240.0f);
        float seam = std::fmod(p.x + off, 240.0f);
        // The hash takes the row and the plank's index, not the pixel, so the tone is constant
        // over a plank and changes only at a seam.
        float tone = 0.9f + 0.1f * float(Hash(uint32_t(row) * 31u + uint32_t((p.x + off) / 240.0f)) % 100) / 100.0f;
        // Noise stretched fifteen times more along x than along y reads as wood grain running with
        // the planks.
        float grain = Fbm(p.x / 60.0f, p.y / 4.0f, 3, 0xF100u);
        Rgba wood = Shade(Mix(Hex(0xB27446), Hex(0x8E5631), grain), tone);
        float yIn = std::fmod(p.y - floorY, 54.0f);
        // The first two pixels of each row and of each plank are darkened to form the gaps.
        if (yIn < 2.0f || seam < 2.0f) wood = Shade(wood, 0.7f);
        float depth = Clamp01((p.y - floorY) / (H - floorY));
        // The floor goes from 0.8 brightness at the wall to 1.05 at the bottom edge, which gives
        // depth.
        return Shade(wood, 0.8f + 0.25f * depth);
    });
    // Skirting board.
    c.Fill(Box({W / 2, floorY - 10}, {W / 2 + 4, 14}), VGrad(Hex(0xFFF8EE), Hex(0xE3D6C4), floorY - 24, floorY + 4));
    // Window with sky, clouds and a frame.
    const V2 win{W / 2, 250};
    // Kept as a shape of its own because the sky fills it and the hills are cut to it.
    Sdf pane = Box(win, {150, 130}, 6);
    c.Shadow(pane, {6, 10}, 12, 0.25f);
    c.Fill(pane, [&](V2 p, float) {
        Rgba sky = Mix(Hex(0x8FD0F5), Hex(0xDDF2FC), Clamp01((p.y - 120) / 260));
        float cl = Smooth(0.55f, 0.7f, Fbm(p.x / 60.0f, p.y / 30.0f, 4, 0xC10Du));
        return Mix(sky, Hex(0xFFFFFF), cl * 0.85f);
    });
    // The hills reach below the pane's lower edge at y 380, so without the intersection they would
    // spill onto the wall.
    c.Fill(Intersect(Ellipse({win.x - 80, 350}, 120, 40), pane), Hex(0x8CC77A));  // distant hill
    c.Fill(Intersect(Ellipse({win.x + 90, 370}, 150, 50), pane), Hex(0x6FB266));
    // The ring follows the same box as the pane. It is drawn after the sky and hills and covers
    // their cut edges.
    Sdf frame = Union(Ring(Box(win, {150, 130}, 6), 9), Union(Box(win, {5, 130}), Box(win, {150, 5})));
    c.Fill(frame, Lit(Hex(0xFFFFFF), win, 150, 6));
    c.Fill(Box({win.x, 392}, {172, 10}, 4), Lit(Hex(0xF4ECE2), {win.x, 392}, 170, 4));  // sill
    // Curtains.
    for (int s : {-1, 1}) {
        float x0 = win.x + float(s) * 175.0f;
        // The hem is shifted 18 pixels toward the window's middle on either side, because the sign
        // s turns the shift round. On a 576 wide canvas the left curtain is centred on x 113 at
        // the top and 131 at the bottom.
        Sdf curtain = Polygon({{x0 - 34, 96}, {x0 + 34, 96}, {x0 + 24 - float(s) * 18, 420}, {x0 - 24 - float(s) * 18, 420}}, 6);
        c.Fill(curtain, [=](V2 p, float d) {
            // The sine repeats about every 44 pixels and swings between 0.76 and 1.0, which gives
            // vertical folds.
            float fold = 0.88f + 0.12f * std::sin(p.x / 7.0f);
            return Shade(Shade(Hex(0xE98C8C), fold), 1.0f - 0.15f * Smooth(-10, 0, d));
        });
    }
    // Drawn after the curtains so that it covers their top edge, also at y 96.
    c.Fill(Capsule({win.x - 230, 96}, {win.x + 230, 96}, 6), Hex(0x9A6A4A));  // rail
    // A framed picture and a lamp.
    c.Fill(Box({90, 500}, {44, 36}, 3), Hex(0xA8754E));
    c.Fill(Box({90, 500}, {34, 26}, 2), VGrad(Hex(0xFFE1A8), Hex(0xF6A77A), 474, 526));
    c.Fill(Circle({100, 492}, 9), Hex(0xFFF6D8));
    c.Fill(Capsule({W - 80, 470}, {W - 80, 690}, 4), Hex(0x7A5A44));
    c.Fill(Polygon({{W - 120, 470}, {W - 40, 470}, {W - 56, 410}, {W - 104, 410}}, 4), Lit(Hex(0xFFE3A3), {W - 80, 440}, 60, 6));
    c.Fill(Ellipse({W - 80, 698}, 30, 7), Hex(0x6B4C38));
    // Paint runs over the whole canvas, but the alpha reaches 0 at 150 pixels from the lamp.
    // Halfway, at 75 pixels, it is 0.11. The rug and sofa are drawn later and so are not tinted.
    c.Paint([&](V2 p) {  // lamp glow
        float d = Len(p - V2{W - 80, 470}) / 150.0f;
        return Rgba{1.0f, 0.92f, 0.7f, 0.22f * Clamp01(1 - d)};
    });
    // Rug.
    Sdf rug = Ellipse({W / 2, 880}, 250, 62);
    c.Shadow(rug, {0, 6}, 8, 0.25f);
    c.Fill(rug, [&](V2 p, float d) {
        // The bands follow the distance from the rim, so they form rings parallel to the rug's
        // edge: light for the first 11 pixels, dark for the next 11, and so on.
        float band = std::fmod(-d, 22.0f) < 11.0f ? 1.0f : 0.0f;
        return Mix(Hex(0x7FB4C9), Hex(0xA9D3DE), band * 0.6f + 0.1f * Noise(p.x / 3, p.y / 3, 7));
    });
    // Sofa: back, seat cushions, arms, legs.
    const float sy = 640;
    // Every part of the sofa is placed relative to sy, so that one number moves it up or down. The
    // shadow's centre, sy + 60, falls on the floor line at 700.
    c.Shadow(Box({W / 2, sy + 60}, {230, 18}, 12), {0, 4}, 16, 0.35f);
    // Legs first: the seat reaches down to sy + 64 and hides their tops at sy + 56.
    for (float lx : {W / 2 - 190, W / 2 + 190}) c.Fill(Box({lx, sy + 70}, {8, 14}, 3), Hex(0x5E3E2A));
    const Rgba sofa = Hex(0x6C8FBF);
    Sdf back = Box({W / 2, sy - 60}, {200, 70}, 30);
    c.Fill(back, Lit(Shade(sofa, 0.92f), {W / 2, sy - 60}, 200, 20));
    for (int i = 0; i < 2; i++) {
        // On a 576 wide canvas the cushions are centred at x 190 and 386. With a half width of 94
        // they leave an 8 pixel gap in which the darker back shows.
        V2 cc{W / 2 - 98 + float(i) * 196, sy - 56};
        c.Fill(Box(cc, {94, 58}, 26), Lit(sofa, cc, 100, 18));
    }
    Sdf seat = Box({W / 2, sy + 24}, {205, 40}, 20);
    c.Fill(seat, Lit(Shade(sofa, 1.05f), {W / 2, sy + 20}, 200, 16));
    c.Fill(Box({W / 2, sy + 8}, {1.5f, 28}), Shade(sofa, 0.75f));
    for (int s : {-1, 1}) {
        V2 ac{W / 2 + float(s) * 222, sy - 4};
        // The arms come after the seat because they overlap its ends: the seat stops 205 from the
        // middle and the arms begin at 186.
        c.Fill(Box(ac, {36, 74}, 30), Lit(Shade(sofa, 0.97f), ac, 60, 14));
    }
    c.Fill(Box({W / 2 - 110, sy - 40}, {40, 36}, 16), Lit(Hex(0xF7C95C), {W / 2 - 110, sy - 40}, 40, 10));  // cushion
    // Soft vignette.
    c.Paint([&](V2 p) {
        // The scales make the corners darkest. There dx is 0.8 and dy 0.6, so the sum of squares
        // is 1.0, while the middle of a side edge gives 0.64 and the middle of the top 0.36, which
        // is still below the 0.45 start.
        float dx = (p.x / W - 0.5f) * 1.6f, dy = (p.y / H - 0.5f) * 1.2f;
        return Rgba{0.15f, 0.08f, 0.05f, 0.3f * Smooth(0.45f, 1.1f, dx * dx + dy * dy)};
    });
}

// ---- loading screen ------------------------------------------------------

void DrawPaw(Canvas& c, V2 at, float s, Rgba col) {
    // A pad and four toes, all scaled by s about the pad's centre. The y axis points down, so the
    // negative angles from -2.5 to -0.85 put the toes above the pad.
    c.Fill(Ellipse(at, 22 * s, 18 * s), col);
    for (int i = 0; i < 4; i++) {
        float a = -2.5f + float(i) * 0.55f;
        c.Fill(Ellipse(at + V2{std::cos(a) * 34 * s, std::sin(a) * 30 * s}, 9 * s, 11 * s), col);
    }
}

void DrawLoading(Canvas& c) {
    const float W = float(c.w), H = float(c.h);
    c.Paint([&](V2 p) { return Mix(Hex(0xFFD3C4), Hex(0xB9A7E8), p.y / H); });
    for (uint32_t i = 0; i < 18; i++) {  // soft bokeh
        // The canvas size is the divisor here, so the picture must be at least one pixel wide and
        // high.
        V2 at{float(Hash(i * 3 + 11) % uint32_t(W)), float(Hash(i * 3 + 12) % uint32_t(H))};
        float r = 20.0f + float(Hash(i * 3 + 13) % 60);
        c.Fill(Circle(at, r), [=](V2, float d) { return Rgba{1, 1, 1, 0.18f * Smooth(0, -r, d)}; }, 2);
    }
    // The paws climb to the right with a zigzag like steps: (60, 860), (132, 796), (204, 824).
    // Each is 18 higher than the last, and odd ones rise another 46.
    for (uint32_t i = 0; i < 7; i++)
        DrawPaw(c, {60.0f + float(i) * 72.0f, 860.0f - float(i % 2) * 46.0f - float(i) * 18.0f}, 0.5f, Hex(0xFFFFFF, 0.25f));
    // Title area: a rounded white plate with a ribbon.
    Sdf plate = Box({W / 2, 300}, {220, 110}, 40);
    c.Shadow(plate, {0, 10}, 20, 0.25f);
    // The gradient's 190 and 220 are the top and height of the plate, 300 - 110 and 2 * 110, so
    // they must follow if the plate moves or grows.
    c.Fill(plate, [&](V2 p, float d) { return Shade(Mix(Hex(0xFFFFFF), Hex(0xFFF1E8), (p.y - 190) / 220), 1.0f - 0.08f * Smooth(-8, 0, d)); });
    c.Fill(Ring(Box({W / 2, 300}, {206, 96}, 30), 2.5f), Hex(0xF2B7A8));
    Sdf ribbon = Box({W / 2, 416}, {150, 24}, 12);
    c.Fill(ribbon, VGrad(Hex(0xF27C8F), Hex(0xD9536B), 392, 440));
    // Progress bar frame slot.
    c.Fill(Box({W / 2, 760}, {232, 28}, 28), Hex(0xFFFFFF, 0.35f));
}

void DrawProgressFrame(Canvas& c) {
    Sdf outer = Box({256, 32}, {252, 28}, 28);
    c.Fill(outer, VGrad(Hex(0xFFFFFF), Hex(0xE6DDF3), 4, 60));
    // The dark channel is the same box that DrawProgressFill paints. The two pictures are also the
    // same size, so the fill lies exactly in the channel as long as both boxes are changed
    // together.
    c.Fill(Box({256, 32}, {240, 17}, 17), VGrad(Hex(0x5C4A7A, 0.85f), Hex(0x7B6A99, 0.85f), 14, 50));
}

void DrawProgressFill(Canvas& c) {
    Sdf bar = Box({256, 32}, {240, 17}, 17);
    c.Fill(bar, [](V2 p, float) {
        Rgba g = Mix(Hex(0x9BEA6A), Hex(0x49B84A), (p.y - 15) / 34);
        // Using x + y makes the stripes diagonal, 14 pixels light and 14 plain measured along
        // either axis.
        float stripe = std::fmod(p.x + p.y, 28.0f) < 14.0f ? 1.0f : 0.0f;
        return Shade(g, 1.0f + 0.06f * stripe);
    });
    Gloss(c, bar, 15, 32, 0.45f);
}

// ---- tools and effects ---------------------------------------------------

void DrawBubble(Canvas& c, V2 at, float r, float body) {
    c.Fill(Circle(at, r), [=](V2 p, float d) {
        // The rim starts at 45 percent of the radius in from the edge, so large and small bubbles
        // keep the same look.
        float rim = Smooth(-r * 0.45f, 0.0f, d);
        V2 q = (p - at) * (1 / r);
        Rgba tint = Mix(Hex(0xCFEFFF), Hex(0xF7D6FF), Clamp01(0.5f + 0.5f * (q.x - q.y)));
        // The opacity is body in the middle and 0.75 at the edge. With body 0.15 and rim at 0.5 it
        // is 0.45.
        return Rgba{tint.r, tint.g, tint.b, body + (0.75f - body) * rim};
    });
    c.Fill(Ellipse(at + V2{-r * 0.38f, -r * 0.4f}, r * 0.22f, r * 0.14f), Hex(0xFFFFFF, 0.9f), 1.5f);
    c.Fill(Circle(at + V2{r * 0.35f, r * 0.38f}, r * 0.07f), Hex(0xFFFFFF, 0.6f));
}

void DrawFoam(Canvas& c) {
    // A heap of soap bubbles: opaque white cells with a cool rim, packed round the middle.
    for (uint32_t i = 0; i < 34; i++) {
        // Thousandths of a radian from 0 to 6.282, which is a full turn.
        float ang = float(Hash(i * 5 + 1) % 6283) / 1000.0f;
        // The square root spreads the cells evenly over the disc's area. Without it they would
        // crowd at the centre. A hash remainder of 250 gives a distance of 40, not 20.
        float rad = 80.0f * std::sqrt(float(Hash(i * 5 + 2) % 1000) / 1000.0f);
        V2 at{128 + std::cos(ang) * rad, 132 + std::sin(ang) * rad * 0.8f};
        // Cells shrink toward the outside: the random part is at most 21 in the middle, and at
        // distance 80 about 9.
        float r = 16.0f + float(Hash(i * 5 + 3) % 22) * (1.0f - rad / 140.0f);
        c.Fill(Circle(at, r), [=](V2 p, float d) {
            V2 q = (p - at) * (1 / r);
            Rgba w = Mix(Hex(0xFFFFFF), Hex(0xCFE3F2), Clamp01(0.5f + 0.5f * (q.x + q.y) * 0.7f));
            return Mix(w, Hex(0xA9C7E0), Smooth(-3.0f, 0.0f, d));
        }, 1.2f);
        c.Fill(Ellipse(at + V2{-r * 0.35f, -r * 0.38f}, r * 0.22f, r * 0.14f), Hex(0xFFFFFF), 1.2f);
    }
    // The hash inputs start at 301, beyond the 168 that the loop above can reach, so these loose
    // bubbles do not repeat positions from the heap.
    for (uint32_t i = 0; i < 6; i++) {
        V2 at{40.0f + float(Hash(i * 5 + 301) % 176), 30.0f + float(Hash(i * 5 + 302) % 60)};
        DrawBubble(c, at, 8.0f + float(Hash(i * 5 + 303) % 10), 0.2f);
    }
}

void DrawCatFoam(Canvas& c) {
    // Lather over the whole cat, same outline and placement as cat_clean.png:
    // a soft white base packed with small foam cells.
    Sdf cat = CatSilhouette();
    // The base leaves no bare fur between the cells, though at 0.92 opacity a little of the cat
    // still shows through.
    c.Fill(cat, [](V2 p, float d) {
        float n = Fbm(p.x / 20.0f, p.y / 20.0f, 3, 0xF0A3u);
        Rgba w = Mix(Hex(0xFFFFFF), Hex(0xD7E8F5), Clamp01(n * 1.2f - 0.2f));
        return Rgba{w.r, w.g, w.b, 0.92f * Smooth(1.0f, -3.0f, d)};
    });
    // Later cells overlap earlier ones, and that stacking makes the lather look thick. Each cell
    // and its highlight is cut to the silhouette, so random centres near the edge cannot spoil the
    // outline.
    for (uint32_t i = 0; i < 420; i++) {
        V2 at{90.0f + float(Hash(i * 3 + 11) % 340), 50.0f + float(Hash(i * 3 + 12) % 450)};
        float r = 7.0f + float(Hash(i * 3 + 13) % 13);
        c.Fill(Intersect(Circle(at, r), cat), [=](V2 p, float d) {
            V2 q = (p - at) * (1 / r);
            Rgba w = Mix(Hex(0xFFFFFF), Hex(0xC9DDEE), Clamp01(0.5f + 0.35f * (q.x + q.y)));
            return Mix(w, Hex(0xA3C2DC), Smooth(-2.0f, 0.0f, d));
        }, 1.0f);
        c.Fill(Intersect(Circle(at + V2{-r * 0.35f, -r * 0.35f}, r * 0.22f), cat), Hex(0xFFFFFF, 0.95f), 1.0f);
    }
}

void DrawWaterDrop(Canvas& c) {
    // The wide blend of 30 melts the triangle's base into the circle, so the drop has no corners
    // at the shoulders.
    Sdf drop = SmoothUnion(Circle({128, 160}, 72), Polygon({{128, 20}, {78, 120}, {178, 120}}), 30);
    c.Fill(drop, [](V2 p, float d) {
        Rgba w = Mix(Hex(0x8ED8FF), Hex(0x2F8FE0), Clamp01((p.y - 40) / 200));
        // The middle is more transparent than the rim, 0.55 against 0.9, so what lies behind shows
        // through the drop.
        w.a = 0.55f + 0.35f * Smooth(-20, 0, d);
        return w;
    });
    c.Fill(Curve({{96, 120}, {86, 150}, {92, 186}}, 7, 4), Hex(0xFFFFFF, 0.8f));
    c.Fill(Circle({160, 200}, 7), Hex(0xFFFFFF, 0.5f));
}

void DrawSponge(Canvas& c) {
    Sdf body = Box({128, 140}, {104, 70}, 22);
    c.Shadow(body, {4, 10}, 10, 0.3f);
    c.Fill(body, Lit(Hex(0xFFD54A), {128, 140}, 110, 14));
    // The box is wider than the sponge. Intersecting it with the body gives the green layer the
    // same rounded top corners.
    Sdf scour = Intersect(body, Box({128, 82}, {110, 22}));
    c.Fill(scour, [](V2 p, float) { return Shade(Hex(0x4CAF50), 0.9f + 0.2f * Noise(p.x / 3, p.y / 3, 3)); });
    for (uint32_t i = 0; i < 26; i++) {
        // The pores stay clear of the green layer, which ends at y 104: the highest centre is 112
        // and the largest vertical radius 6.4, so none reaches above 105.6.
        V2 at{36.0f + float(Hash(i * 9 + 1) % 184), 112.0f + float(Hash(i * 9 + 2) % 88)};
        float r = 3.0f + float(Hash(i * 9 + 3) % 6);
        c.Fill(Intersect(Ellipse(at, r, r * 0.8f), body), Hex(0xD9A21E));
    }
    Gloss(c, body, 104, 150, 0.25f);
}

void DrawWaterGun(Canvas& c) {
    const Rgba blue = Hex(0x3C8CE7), orange = Hex(0xFF8A3D);
    Sdf barrel = Box({118, 112}, {96, 30}, 24);
    Sdf nozzle = Box({222, 112}, {16, 14}, 5);
    Sdf grip = Polygon({{122, 128}, {174, 128}, {160, 228}, {110, 228}}, 14);
    Sdf tank = Box({70, 60}, {44, 28}, 22);
    c.Shadow(Union(barrel, grip), {4, 10}, 10, 0.28f);
    c.Fill(Capsule({70, 88}, {70, 96}, 8), Hex(0x9AA6B2));
    c.Fill(tank, [](V2 p, float d) {
        Rgba w = Mix(Hex(0xBFE8FF), Hex(0x6BC1F2), Clamp01((p.y - 40) / 40));
        w.a = 0.8f + 0.2f * Smooth(-6, 0, d);
        return w;
    });
    c.Fill(grip, Lit(orange, {140, 170}, 60, 12));
    // The barrel goes over the grip and the neck of the tank, hiding where both enter it.
    c.Fill(barrel, Lit(blue, {118, 112}, 100, 14));
    c.Fill(nozzle, Lit(orange, {222, 112}, 20, 6));
    c.Fill(Curve({{150, 132}, {136, 160}, {146, 172}}, 6, 6), Hex(0x2D5FA8));  // trigger
    Gloss(c, barrel, 84, 112, 0.35f);
    c.Fill(Circle({60, 52}, 6), Hex(0xFFFFFF, 0.8f));
}

void DrawShampoo(Canvas& c) {
    // 256 × 512: a pump bottle.
    Sdf bottle = Box({128, 310}, {84, 180}, 44);
    c.Shadow(bottle, {6, 10}, 12, 0.3f);
    c.Fill(Box({128, 112}, {34, 24}, 8), Lit(Hex(0xF5F5F5), {128, 112}, 30, 6));
    c.Fill(Box({128, 74}, {10, 24}), Hex(0xE0E0E0));
    c.Fill(Box({150, 52}, {40, 11}, 10), Lit(Hex(0xF5F5F5), {150, 52}, 40, 6));
    // The bottle is painted after the cap and pump, so its rounded top covers the cap's lower
    // edge.
    c.Fill(bottle, [](V2 p, float d) {
        Rgba b = Mix(Hex(0xF58FC0), Hex(0xD65A9B), Clamp01((p.x - 44) / 168));
        return Shade(b, 1.0f - 0.18f * Smooth(-18, 0, d));
    });
    Sdf label = Box({128, 320}, {62, 80}, 14);
    c.Fill(label, Hex(0xFFF6FA));
    for (int i = 0; i < 3; i++) DrawBubble(c, {104.0f + float(i) * 24.0f, 300.0f - float(i % 2) * 18.0f}, 14, 0.45f);
    c.Fill(Box({128, 360}, {40, 6}, 3), Hex(0xD65A9B));
    c.Fill(Box({128, 378}, {28, 5}, 3), Hex(0xF58FC0));
    // The gloss gets a narrow box of its own instead of the bottle, which makes it a tall streak
    // down the left side.
    Gloss(c, Box({80, 300}, {14, 150}, 14), 150, 450, 0.45f);
}

void DrawLeaf(Canvas& c, Rgba base, Rgba vein, float tilt) {
    // Pointed leaf: the lens between two circles, tilted about the middle.
    const V2 mid{128, 128};
    float cs = std::cos(tilt), sn = std::sin(tilt);
    auto tilted = [=](Sdf s) {
        // Turns the sample point back rather than the shape, and both steps work about mid, so the
        // leaf pivots on its centre. The captures are by value, so the returned shape does not
        // depend on anything local to this function.
        return Sdf([=](V2 p) {
            V2 q = p - mid;
            return s(V2{q.x * cs + q.y * sn, -q.x * sn + q.y * cs} + mid);
        });
    };
    // The circles overlap in a lens 100 pixels wide, x 78 to 178, since 130 - 80 = 50 on each
    // side. Its tips are about 102 pixels above and below the middle.
    Sdf leaf = tilted(Intersect(Circle({128 - 80, 128}, 130), Circle({128 + 80, 128}, 130)));
    c.Shadow(leaf, {3, 6}, 8, 0.2f);
    // The stalk is drawn before the blade, which covers its upper end.
    c.Fill(tilted(Capsule({128, 220}, {122, 250}, 4)), Shade(vein, 0.8f));
    c.Fill(leaf, [=](V2 p, float d) {
        V2 q = p - mid;
        // The sum is the pixel's x in the untilted leaf, so the light and dark halves meet on the
        // midrib at any tilt.
        float side = q.x * cs + q.y * sn < 0 ? 1.06f : 0.92f;
        return Shade(Shade(base, side), 1.0f - 0.2f * Smooth(-12, 0, d));
    });
    c.Fill(Intersect(tilted(Capsule({128, 30}, {128, 236}, 2.5f)), leaf), vein);
    for (int i = 0; i < 5; i++) {
        float y = 64.0f + float(i) * 30.0f;
        // Side veins leave the midrib 22 pixels below their outer ends and so point upward. Near
        // the tips the leaf is narrower than their reach, and the intersection trims them.
        c.Fill(Intersect(tilted(Union(Capsule({128, y + 22}, {80, y}, 1.6f), Capsule({128, y + 22}, {176, y}, 1.6f))), leaf), vein);
    }
}

void DrawBrush(Canvas& c) {
    // White with an alpha falloff: full in the middle, gone at the rim.
    float r = float(c.w) / 2;
    c.Paint([r](V2 p) {
        float d = Len(p - V2{r, r}) / r;
        float a = 1.0f - Smooth(0.35f, 1.0f, d);
        return Rgba{1, 1, 1, a};
    });
}

void DrawBow(Canvas& c) {
    const Rgba red = Hex(0xE8344E);
    Sdf loops = Union(Polygon({{128, 128}, {24, 60}, {16, 190}}, 22), Polygon({{128, 128}, {232, 60}, {240, 190}}, 22));
    Sdf tails = Union(Polygon({{118, 140}, {140, 140}, {96, 236}, {70, 222}}, 6), Polygon({{118, 140}, {140, 140}, {186, 222}, {160, 236}}, 6));
    c.Shadow(Union(loops, tails), {3, 6}, 8, 0.25f);
    // Tails first, then loops, then the knot, which hides the point at (128, 128) where both loops
    // meet.
    c.Fill(tails, Lit(Shade(red, 0.85f), {128, 190}, 80, 10));
    c.Fill(loops, Lit(red, {128, 120}, 110, 18));
    for (int s : {-1, 1})
        c.Fill(Curve({{128.0f + float(s) * 20, 118}, {128.0f + float(s) * 60, 108}, {128.0f + float(s) * 88, 96}}, 3, 2), Shade(red, 0.7f));
    c.Fill(Box({128, 128}, {22, 28}, 10), Lit(Shade(red, 0.9f), {128, 128}, 24, 8));
    c.Fill(Circle({40, 150}, 8), Hex(0xFFFFFF, 0.35f));
    c.Fill(Circle({216, 150}, 8), Hex(0xFFFFFF, 0.35f));
}

void DrawGlasses(Canvas& c, Rgba lens) {
    // 256 × 128: two round lenses, bridge, temples.
    const Rgba rim = Hex(0x2B2B33);
    for (float lx : {70.0f, 186.0f}) {
        c.Fill(Circle({lx, 66}, 44), [=](V2 p, float) {
            float t = Clamp01((p.y - 22) / 88);
            // The tint's own alpha is scaled, so lenses are a little clearer at the top: 0.85
            // becomes about 0.72 there and stays 0.85 at the bottom.
            return Rgba{lens.r, lens.g, lens.b, lens.a * (0.85f + 0.15f * t)};
        });
        c.Fill(Ellipse({lx - 14, 48}, 14, 8), Hex(0xFFFFFF, 0.45f));
        c.Fill(Ring(Circle({lx, 66}, 44), 5), rim);
    }
    // The bridge starts and ends 2 pixels inside the lens circles, so it joins the rims without a
    // gap.
    c.Fill(Curve({{112, 56}, {128, 46}, {144, 56}}, 4, 4), rim);
    c.Fill(Capsule({26, 54}, {6, 44}, 4), rim);
    c.Fill(Capsule({230, 54}, {250, 44}, 4), rim);
}

void DrawScarf(Canvas& c, Rgba base, Rgba stripe) {
    // 256 × 128: a knitted band round the neck, dipping in the middle, and
    // one end hanging down at the front.
    Sdf band = Curve({{14, 34}, {70, 62}, {128, 72}, {186, 62}, {242, 34}}, 20, 20);
    Sdf end = Polygon({{150, 66}, {186, 62}, {200, 122}, {162, 126}}, 6);
    Sdf all = Union(band, end);
    c.Shadow(all, {0, 5}, 6, 0.25f);
    // The pattern depends on the pixel's position, not on the piece, so the stripes run on from
    // the band into the hanging end.
    auto knit = [=](V2 p, float d) {
        // Stripes across the band, fine ribs, darker at the edges.
        bool s = int(std::floor((p.x + 0.6f * p.y) / 22.0f)) % 3 == 0;
        // Every third diagonal strip of 22 pixels takes the stripe colour: 0 to 22 along x + 0.6y
        // is stripe, 22 to 66 is base, then it repeats.
        Rgba k = s ? stripe : base;
        float rib = 0.92f + 0.08f * std::sin(p.x * 0.9f);
        return Shade(k, rib * (0.8f + 0.2f * Smooth(0, -10, d)));
    };
    c.Fill(end, knit);
    // Drawn after the hanging end, so the band lies over its top and the end seems to come out
    // from under it.
    c.Fill(band, knit);
    for (float x : {168.0f, 178.0f, 188.0f})   // fringe
        c.Fill(Capsule({x - 2, 122}, {x, 127}, 2.5f), Shade(base, 0.85f));
    c.Fill(Curve({{30, 30}, {80, 50}, {128, 56}, {176, 50}, {226, 30}}, 3, 3), Hex(0xFFFFFF, 0.25f));
}

void DrawLens(Canvas& c, Rgba lens) {
    // 128 × 128: one round lens in its rim, with a short stub of the bridge.
    const Rgba rim = Hex(0x2B2B33);
    c.Fill(Circle({64, 64}, 52), [=](V2 p, float) {
        float t = Clamp01((p.y - 12) / 104);
        return Rgba{lens.r, lens.g, lens.b, lens.a * (0.8f + 0.2f * t)};
    });
    c.Fill(Ellipse({48, 44}, 16, 9), Hex(0xFFFFFF, 0.5f));
    // The rim goes last and covers the edge of the tint and any highlight near it.
    c.Fill(Ring(Circle({64, 64}, 52), 6), rim);
}

// ---- UI ------------------------------------------------------------------

void DrawButton(Canvas& c) {
    Sdf body = Box({256, 76}, {244, 64}, 56);
    // The same shape as the button's face but 14 pixels lower and painted first, so only a dark
    // strip shows at the bottom, like the side of a raised key.
    c.Fill(Box({256, 90}, {244, 64}, 56), Hex(0x2F8F3A));  // lip below
    c.Fill(body, VGrad(Hex(0x8BE36A), Hex(0x46B548), 12, 140));
    Gloss(c, Box({256, 50}, {228, 32}, 32), 18, 70, 0.4f);
    c.Fill(Ring(body, 2), Hex(0xFFFFFF, 0.35f));
}

void DrawTick(Canvas& c) {
    Sdf disc = Circle({128, 128}, 116);
    c.Shadow(disc, {0, 6}, 10, 0.3f);
    c.Fill(disc, VGrad(Hex(0x7EDB5E), Hex(0x35A843), 12, 244));
    c.Fill(Ring(Circle({128, 128}, 108), 3), Hex(0xFFFFFF, 0.5f));
    // The two strokes share the point (110, 172) and have the same thickness, so their round ends
    // form a clean corner. Joining them first gives one shadow instead of two overlapping ones.
    Sdf check = Union(Capsule({70, 132}, {110, 172}, 16), Capsule({110, 172}, {186, 90}, 16));
    c.Shadow(check, {0, 4}, 4, 0.2f);
    c.Fill(check, Hex(0xFFFFFF));
}

void DrawPanel(Canvas& c) {
    Sdf outer = Box({256, 256}, {246, 246}, 48);
    c.Shadow(outer, {0, 6}, 8, 0.3f);
    c.Fill(outer, VGrad(Hex(0xF2A65A), Hex(0xD9803A), 10, 500));
    // 20 pixels smaller on every side than the outer box, and that difference is the orange
    // border.
    c.Fill(Box({256, 256}, {226, 226}, 34), VGrad(Hex(0xFFF8EC), Hex(0xFCEBD2), 30, 480));
    c.Fill(Ring(Box({256, 256}, {214, 214}, 26), 1.5f), Hex(0xE9C9A4));
}

}  // namespace

// Draws and saves each job in turn and returns how many could not be written, so 0 means success.
// One failed file does not stop the rest.
int DrawAll(const std::string& dir, const std::vector<PictureJob>& jobs) {
    int failures = 0;
    for (const PictureJob& j : jobs) {
        // A new canvas for each job, so nothing carries over from the previous picture.
        Canvas c(j.w, j.h);
        j.draw(c);
        const std::filesystem::path path = std::filesystem::path(dir) / j.file;
        std::error_code ec;
        // The overload with an error code does not throw on a file system error. The code is not
        // looked at here: if the folder is missing, the save below fails and is counted.
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!c.SavePng(path.string())) {
            std::fprintf(stderr, "contentgen: cannot write %s\n", path.string().c_str());
            failures++;
        }
    }
    return failures;
}

int WritePictures(const std::string& dir) {
    // Sizes belong to the drawing code: many of the functions use fixed pixel coordinates, so a
    // new size here would crop or shift the picture, not scale it. Functions that need a colour,
    // tilt or position are wrapped in lambdas, which lets one drawer serve several files.
    const std::vector<PictureJob> jobs = {
        {"room_background.png", 576, 1024, DrawRoom},
        {"loading_background.png", 576, 1024, DrawLoading},
        {"progress_frame.png", 512, 64, DrawProgressFrame},
        {"progress_fill.png", 512, 64, DrawProgressFill},
        {"cat_clean.png", 512, 512, DrawCat},
        {"cat_dirt.png", 512, 512, DrawCatDirt},
        {"foam.png", 256, 256, DrawFoam},
        {"cat_foam.png", 512, 512, DrawCatFoam},
        {"bubble.png", 128, 128, [](Canvas& c) { DrawBubble(c, {64, 64}, 60, 0.15f); }},
        {"water_drop.png", 256, 256, DrawWaterDrop},
        {"sponge.png", 256, 256, DrawSponge},
        {"water_gun.png", 256, 256, DrawWaterGun},
        {"shampoo.png", 256, 512, DrawShampoo},
        {"leaf_green.png", 256, 256, [](Canvas& c) { DrawLeaf(c, Hex(0x6DBE45), Hex(0x3F8A2A), 0.35f); }},
        {"leaf_orange.png", 256, 256, [](Canvas& c) { DrawLeaf(c, Hex(0xF0A03A), Hex(0xB5651D), -0.45f); }},
        {"brush_soft.png", 256, 256, DrawBrush},
        {"bow_red.png", 256, 256, DrawBow},
        {"glasses_dark.png", 256, 128, [](Canvas& c) { DrawGlasses(c, Hex(0x30343F, 0.85f)); }},
        {"glasses_pink.png", 256, 128, [](Canvas& c) { DrawGlasses(c, Hex(0xF49AC1, 0.7f)); }},
        {"scarf_red.png", 256, 128, [](Canvas& c) { DrawScarf(c, Hex(0xD93A3A), Hex(0xF6E7D8)); }},
        {"scarf_blue.png", 256, 128, [](Canvas& c) { DrawScarf(c, Hex(0x3A6FD9), Hex(0xF6E7D8)); }},
        {"lens_dark.png", 128, 128, [](Canvas& c) { DrawLens(c, Hex(0x30343F, 0.85f)); }},
        {"lens_pink.png", 128, 128, [](Canvas& c) { DrawLens(c, Hex(0xF49AC1, 0.7f)); }},
        {"button.png", 512, 160, DrawButton},
        {"tick.png", 256, 256, DrawTick},
        {"panel.png", 512, 512, DrawPanel},
    };
    // The count of failed files goes straight back to the caller.
    return DrawAll(dir, jobs);
}

}  // namespace gen
