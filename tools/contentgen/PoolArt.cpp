// The pool, seen from above: the dusty deck and basin, the murky green
// water, the floating litter, the clean water, the hand pump, the net, the
// water pipe, their tool buttons and the two finished looks.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Content.h"

namespace gen {
namespace {

// The scene places pictures at 128 px a unit; the basin is 4.6 x 6 units
// with its middle 0.3 units below the deck's.
constexpr V2 kDeckSize{720, 1280};
constexpr V2 kBasinCentre{360, 678};
constexpr V2 kBasinHalf{294, 384};

// A shape drawn at `k` times its size with its origin moved to `o`, so one
// drawing serves both the tool and its button.
struct Place {
    V2 o{0, 0};
    float k = 1.0f;
    Sdf operator()(const Sdf& s) const {
        return [s, o = o, k = k](V2 p) { return s((p - o) * (1.0f / k)) * k; };
    }
};

std::function<Rgba(V2, float)> Rimmed(Rgba base, float rim = 6.0f) {
    return [=](V2, float d) { return Shade(base, 1.0f - 0.25f * Smooth(-rim, 0.0f, d)); };
}

// Square tiles `size` px wide whose shade varies a little, grouted.
std::function<Rgba(V2, float)> Tiles(Rgba base, float size, float vary, uint32_t seed, Rgba grout) {
    return [=](V2 p, float d) {
        const float tx = std::floor(p.x / size), ty = std::floor(p.y / size);
        const float n = float(Hash(uint32_t(int(tx) * 73856093) ^ uint32_t(int(ty) * 19349663) ^ seed) % 1000) / 1000.0f;
        const float fx = p.x - tx * size, fy = p.y - ty * size;
        const float edge = std::min(std::min(fx, size - fx), std::min(fy, size - fy));
        Rgba c = Shade(base, 1.0f - vary + 2.0f * vary * n);
        c = Mix(grout, c, Smooth(0.5f, 2.0f, edge));
        return Shade(c, 1.0f - 0.3f * Smooth(-14.0f, 0.0f, d));
    };
}

Sdf Basin(float grow = 0.0f) { return Box(kBasinCentre, {kBasinHalf.x + grow, kBasinHalf.y + grow}, 40 + grow); }

void DrawDeck(Canvas& c, bool dusty) {
    c.Fill(Box({360, 640}, {360, 640}), Tiles(Hex(0xE9DCC3), 90, 0.05f, 0x51u, Hex(0xC9B99C)));
    c.Fill(Basin(26), Rimmed(Hex(0xF4F1EA), 8));   // the coping round the basin
    c.Shadow(Basin(), {0, 6}, 10, 0.35f);
    c.Fill(Basin(), Tiles(Hex(0x8CCBEA), 48, 0.06f, 0x52u, Hex(0xE8F6FC)));
    c.Fill(Box({360, 320}, {110, 14}, 6), Hex(0x2F6FB0, 0.6f));   // the lane mark
    c.Fill(Box({360, 1040}, {110, 14}, 6), Hex(0x2F6FB0, 0.6f));
    // Two ladders over the coping.
    for (float x : {250.0f, 470.0f}) {
        c.Fill(Capsule({x - 18, 262}, {x - 18, 322}, 6), Hex(0xB9C2CC));
        c.Fill(Capsule({x + 18, 262}, {x + 18, 322}, 6), Hex(0xB9C2CC));
    }
    if (!dusty) return;
    // Dust and dead leaves on the deck, algae streaks in the basin.
    c.Paint([](V2 p) {
        const float n = Fbm(p.x / 70.0f, p.y / 70.0f, 4, 0x53u);
        return Hex(0x8A7048, Clamp01((n - 0.35f) * 1.6f));
    });
    const Sdf basin = Basin();
    c.Fill(basin, [](V2 p, float) {
        const float n = Fbm(p.x / 50.0f, p.y / 90.0f, 4, 0x54u);
        return Hex(0x4E6B2A, Clamp01((n - 0.3f) * 1.4f));
    });
    for (int i = 0; i < 9; i++) {
        const uint32_t h = Hash(0x55u + uint32_t(i));
        const V2 at{float(h % 680) + 20, float((h >> 10) % 1240) + 20};
        if (basin(at) < 30) continue;
        c.Fill(Ellipse(at, 16, 8), Hex(0x9A6A2E));
        c.Fill(Capsule(at - V2{14, 0}, at + V2{14, 0}, 1.5f), Hex(0x6E4A1E));
    }
}

// The murky green water over the whole basin (576 x 752).
void DrawDirtyWater(Canvas& c) {
    const Sdf body = Box({288, 376}, {286, 374}, 38);
    c.Fill(body, [](V2 p, float d) {
        const float n = Fbm(p.x / 60.0f, p.y / 60.0f, 4, 0x61u);
        Rgba col = Mix(Hex(0x5E7F2C), Hex(0x8FA33A), n);
        return Rgba{col.r, col.g, col.b, 0.93f - 0.15f * Smooth(-20.0f, 0.0f, d)};
    });
    for (int i = 0; i < 14; i++) {   // scum patches
        const uint32_t h = Hash(0x62u + uint32_t(i));
        const V2 at{float(h % 500) + 38, float((h >> 9) % 670) + 40};
        c.Fill(Ellipse(at, 30 + float(h % 23), 16 + float((h >> 5) % 11)), Hex(0x4A5E22, 0.55f), 6);
    }
}

// The clear blue water that fills the basin (576 x 752).
void DrawCleanWater(Canvas& c) {
    const Sdf body = Box({288, 376}, {286, 374}, 38);
    c.Fill(body, [](V2 p, float d) {
        const float ripple = std::sin(p.x / 23.0f + 2.0f * Fbm(p.x / 80.0f, p.y / 80.0f, 3, 0x63u)) *
                             std::sin(p.y / 29.0f + 2.0f * Fbm(p.y / 80.0f, p.x / 80.0f, 3, 0x64u));
        Rgba col = Mix(Hex(0x2FA7E0), Hex(0xBDEBFF), Smooth(0.75f, 0.95f, ripple));
        return Rgba{col.r, col.g, col.b, 0.78f - 0.1f * Smooth(-20.0f, 0.0f, d)};
    });
}

// The brown line the old water left round the basin (600 x 776).
void DrawGrime(Canvas& c) {
    c.Fill(Ring(Box({300, 388}, {288, 376}, 40), 9), [](V2 p, float) {
        return Hex(0x6B5128, 0.55f + 0.35f * Fbm(p.x / 20.0f, p.y / 20.0f, 3, 0x65u));
    }, 3);
}

void DrawBottle(Canvas& c) {   // 96 x 128, lying in the water
    c.Shadow(Capsule({30, 88}, {70, 40}, 20), {4, 6}, 6, 0.3f);
    c.Fill(Capsule({30, 88}, {66, 44}, 20), Rimmed(Hex(0x6CC28A, 0.9f), 8));
    c.Fill(Capsule({66, 44}, {82, 22}, 8), Hex(0x6CC28A, 0.9f));
    c.Fill(Capsule({80, 24}, {86, 16}, 8), Hex(0xE04848));
    c.Fill(Capsule({30, 78}, {52, 50}, 4), Hex(0xFFFFFF, 0.6f));
}

void DrawCan(Canvas& c) {   // 96 x 96, seen from above, dented
    c.Shadow(Circle({48, 48}, 36), {4, 5}, 6, 0.3f);
    c.Fill(Circle({48, 48}, 36), Rimmed(Hex(0xD43A3A), 10));
    c.Fill(Ring(Circle({48, 48}, 28), 3), Hex(0xC9CED4));
    c.Fill(Ellipse({58, 40}, 10, 6), Hex(0xC9CED4));
    c.Fill(Circle({38, 58}, 6), Hex(0xFFFFFF, 0.5f));
}

void DrawLitterLeaf(Canvas& c) {   // 96 x 96, a soggy leaf
    c.Fill(Ellipse({48, 48}, 38, 20), Rimmed(Hex(0x9A6A2E), 8));
    c.Fill(Capsule({14, 48}, {84, 48}, 2), Hex(0x6E4A1E));
    for (float x : {30.0f, 48.0f, 66.0f}) {
        c.Fill(Capsule({x, 48}, {x + 10, 34}, 1.5f), Hex(0x6E4A1E));
        c.Fill(Capsule({x, 48}, {x + 10, 62}, 1.5f), Hex(0x6E4A1E));
    }
}

// Tools, drawn for a 256 px square at `at` (k = 1) or smaller on a button.
void DrawHandPump(Canvas& c, Place at) {
    c.Shadow(at(Ellipse({128, 236}, 70, 12)), {0, 0}, 8, 0.3f);
    c.Fill(at(Box({128, 224}, {66, 12}, 6)), Rimmed(Hex(0x5A6470)));           // base
    c.Fill(at(Box({128, 140}, {32, 84}, 14)), Rimmed(Hex(0x3F8FD8), 10));      // barrel
    c.Fill(at(Box({128, 108}, {32, 5})), Hex(0x2F6FB0));
    c.Fill(at(Capsule({128, 58}, {128, 30}, 6)), Hex(0xB9C2CC));               // rod
    c.Fill(at(Capsule({70, 30}, {190, 30}, 12)), Rimmed(Hex(0xE04848), 8));    // handle
    c.Fill(at(Capsule({160, 200}, {226, 200}, 10)), Rimmed(Hex(0x3A3F46), 6)); // hose
}

void DrawNet(Canvas& c, Place at) {   // the head's middle at (128, 100) of 256 x 320
    c.Fill(at(Capsule({128, 168}, {128, 312}, 9)), Rimmed(Hex(0xF2B53A), 6));  // pole
    const Sdf hoop = Circle({128, 100}, 78);
    c.Fill(at(hoop), Hex(0xFFFFFF, 0.25f));
    for (float u = 56; u <= 200; u += 18) {   // the mesh
        c.Fill(at(Intersect(Box({u, 100}, {1.5f, 90}), hoop)), Hex(0x2B8C7A, 0.8f));
        c.Fill(at(Intersect(Box({128, u - 28}, {90, 1.5f}), hoop)), Hex(0x2B8C7A, 0.8f));
    }
    c.Fill(at(Ring(hoop, 7)), Rimmed(Hex(0x3A3F46), 4));
}

void DrawPipe(Canvas& c, Place at) {
    c.Fill(at(Ring(Circle({100, 150}, 60), 14)), Rimmed(Hex(0x3DAA4F), 8));   // coiled hose
    c.Fill(at(Ring(Circle({100, 150}, 30), 12)), Rimmed(Hex(0x3DAA4F), 8));
    c.Fill(at(Capsule({150, 110}, {200, 70}, 14)), Rimmed(Hex(0x3DAA4F), 8));
    c.Fill(at(Capsule({196, 72}, {226, 48}, 11)), Rimmed(Hex(0xB9C2CC), 5));  // nozzle
    for (int i = 0; i < 4; i++)   // the jet
        c.Fill(at(Circle({236.0f + 5.0f * float(i), 36.0f - 7.0f * float(i)}, 6.0f - float(i))), Hex(0x8FD8FF, 0.9f));
}

void DrawToolButton(Canvas& c, const std::function<void(Canvas&, Place)>& tool, Place at) {
    c.Shadow(Circle({96, 100}, 84), {0, 4}, 6, 0.35f);
    c.Fill(Circle({96, 96}, 84), Rimmed(Hex(0xFFD84A), 10));
    c.Fill(Circle({96, 96}, 72), Hex(0xFFF6D2));
    tool(c, at);
}

// A finished pool for the look panel (360 x 252): the deck and a basin in
// blue tiles or in turquoise mosaic.
void DrawLook(Canvas& c, bool mosaic) {
    c.Fill(Box({180, 126}, {176, 122}, 18), Tiles(Hex(0xE9DCC3), 40, 0.05f, 0x71u, Hex(0xC9B99C)));
    const Sdf basin = Box({180, 126}, {130, 86}, 16);
    c.Fill(Ring(basin, 8), Hex(0xF4F1EA));
    if (mosaic) c.Fill(basin, Tiles(Hex(0x2EC4B6), 10, 0.22f, 0x72u, Hex(0xD8F5F2)));
    else c.Fill(basin, Tiles(Hex(0x2F7FD8), 28, 0.05f, 0x73u, Hex(0xDDEBFA)));
    c.Fill(basin, [](V2 p, float) {
        const float r = std::sin(p.x / 14.0f + std::sin(p.y / 11.0f)) * std::sin(p.y / 17.0f);
        return Hex(0xFFFFFF, 0.25f * Smooth(0.7f, 0.95f, r));
    });
}

}  // namespace

int WritePoolContent(const std::string& root) {
    const std::string art = root + "/art/pool";
    const Place full{};
    const Place button{{32, 32}, 0.5f};
    const std::vector<PictureJob> jobs = {
        {"deck_clean.png", int(kDeckSize.x), int(kDeckSize.y), [](Canvas& c) { DrawDeck(c, false); }},
        {"deck_dusty.png", int(kDeckSize.x), int(kDeckSize.y), [](Canvas& c) { DrawDeck(c, true); }},
        {"water_dirty.png", 576, 752, DrawDirtyWater},
        {"water_clean.png", 576, 752, DrawCleanWater},
        {"grime.png", 600, 776, DrawGrime},
        {"bottle.png", 96, 128, DrawBottle},
        {"can.png", 96, 96, DrawCan},
        {"leaf.png", 96, 96, DrawLitterLeaf},
        {"hand_pump.png", 256, 256, [=](Canvas& c) { DrawHandPump(c, full); }},
        {"net.png", 256, 320, [=](Canvas& c) { DrawNet(c, full); }},
        {"pipe.png", 256, 256, [=](Canvas& c) { DrawPipe(c, full); }},
        {"button_pump.png", 192, 192, [=](Canvas& c) { DrawToolButton(c, DrawHandPump, button); }},
        {"button_net.png", 192, 192, [=](Canvas& c) { DrawToolButton(c, DrawNet, {{48, 22}, 0.4f}); }},
        {"button_pipe.png", 192, 192, [=](Canvas& c) { DrawToolButton(c, DrawPipe, {{30, 26}, 0.5f}); }},
        {"look_tiles.png", 360, 252, [](Canvas& c) { DrawLook(c, false); }},
        {"look_mosaic.png", 360, 252, [](Canvas& c) { DrawLook(c, true); }},
    };
    return DrawAll(art, jobs);
}

}  // namespace gen
