// Cost of drawing one frame with the software frame renderer: a busy room
// (a full-screen background, a few dozen sprites, particles, a UI layer
// with images and text) at the desktop window's size and at full size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/backend/render/FrameRenderer.h"
#include "engine/backend/render/Raster.h"
#include "engine/core/Camera.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Makes a w x h test texture whose colours vary by pixel and seed; the channels wrap at 256, so x
// = 40 with seed 10 gives red 290 - 256 = 34. With alpha the picture is an ellipse touching the
// edges, without it a fully opaque rectangle.
std::shared_ptr<engine::Texture2D> Pattern(int w, int h, bool alpha, uint32_t seed) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    std::vector<engine::Color32> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w * 0.5f) / (w * 0.5f), dy = (y - h * 0.5f) / (h * 0.5f);
            const float r = std::sqrt(dx * dx + dy * dy);
            // Opaque up to 0.9 of the radius, then a linear fade: r = 0.95 gives 0.05 * 2550,
            // about 127, and r = 1 gives 0. The soft rim provides partly transparent pixels beside
            // opaque and empty ones.
            uint8_t a = alpha ? static_cast<uint8_t>(r >= 1 ? 0 : (r > 0.9f ? (1 - r) * 2550 : 255)) : 255;
            px[static_cast<size_t>(y) * w + x] = {uint8_t(x * 7 + seed), uint8_t(y * 5 + seed * 3), uint8_t(seed * 29), a};
        }
    t->SetPixels32(px);
    return t;
}

struct Room {
    engine::testing::Harness h;
    // Has to stay below h, since members are initialised in declaration order and this one calls
    // into the harness.
    engine::Scene& s = h.NewScene("Bench");

    explicit Room(int sprites) {
        auto& cg = s.CreateObject("Main Camera");
        cg.tag = "MainCamera";
        cg.transform().SetPosition({0, 0, -10});
        cg.AddComponent<engine::Camera>().orthographicSize = 9.6f;

        // 1080 x 1920 texels over the whole view, as a room's backdrop.
        auto& bg = s.CreateObject("Backdrop").AddComponent<engine::SpriteRenderer>();
        // At 100 texels per unit the backdrop is 10.8 x 19.2 units, matching the camera's half
        // height of 9.6. Both benchmarked window sizes have the same 9:16 shape, so it fills
        // either.
        bg.sprite = engine::Sprite::Create(Pattern(1080, 1920, false, 1), {}, {0.5f, 0.5f}, 100);
        bg.sortingOrder = -10;

        std::vector<std::shared_ptr<engine::Texture2D>> textures;
        for (int i = 0; i < 6; ++i) textures.push_back(Pattern(256, 256, true, 10 + i));
        for (int i = 0; i < sprites; ++i) {
            auto& g = s.CreateObject("Item");
            // Seven to a row, 1.5 units apart. A 256-texel sprite is 2.56 units wide, and even at
            // the smallest scale of 0.6 that is 1.54, so neighbouring quads overlap. Forty sprites
            // make six rows, from y = -8 up to 3.5.
            g.transform().SetPosition({-4.5f + (i % 7) * 1.5f, -8.0f + (i / 7) * 2.3f, 0});
            const float k = 0.6f + 0.1f * (i % 5);
            g.transform().SetLocalScale({k, k, 1});
            auto& sr = g.AddComponent<engine::SpriteRenderer>();
            sr.sprite = engine::Sprite::Create(textures[static_cast<size_t>(i) % textures.size()], {}, {0.5f, 0.5f}, 100);
            // Orders 0 to 2 interleave the six textures and stay above the backdrop's -10.
            sr.sortingOrder = i % 3;
            if (i % 4 == 0) sr.color = {1, 0.9f, 0.8f, 0.9f};
            if (i % 9 == 0) sr.flipX = true;
        }

        auto& pg = s.CreateObject("Dust");
        auto& ps = pg.AddComponent<engine::ParticleSystem>();
        // The 150 particles come from the Emit call below, with zero start speed, so the load does
        // not hinge on playback time.
        ps.playOnAwake = false;
        ps.shapeRadius = 4;
        ps.startSpeed = 0.0f;
        ps.startSize = 0.15f;
        ps.startColor = {1, 1, 0.8f, 0.6f};
        ps.Emit(150);

        auto& cv = s.CreateObject("Canvas");
        cv.AddComponent<engine::RectTransform>();
        auto& canvas = cv.AddComponent<engine::Canvas>();
        auto button = Pattern(128, 64, true, 40);
        for (int i = 0; i < 8; ++i) {
            auto& g = s.CreateObject("Button", &canvas.transform());
            auto& rt = g.AddComponent<engine::RectTransform>();
            // Two rows of four: x runs from -360 to 360 in steps of 240, less than the 300 width,
            // so buttons overlap by 60 and blend over each other.
            rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 140}, {-360.0f + (i % 4) * 240, 700.0f + (i / 4) * 170});
            g.AddComponent<engine::Image>().sprite = engine::Sprite::Create(button);
        }
        for (int i = 0; i < 3; ++i) {
            auto& g = s.CreateObject("Label", &canvas.transform());
            auto& rt = g.AddComponent<engine::RectTransform>();
            rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 120}, {0, -600.0f - i * 140});
            auto& t = g.AddComponent<engine::Text>();
            t.text = "LEVEL 12 - Clean the rug!";
            t.fontSize = 60;
            t.alignment = engine::TextAnchor::MiddleCenter;
        }
    }
};

// Builds the room once and draws it repeatedly. The harness is not stepped between renders, so the
// scene stays the same and the time is drawing alone.
void Frame(benchmark::State& st, bool fast) {
    const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
    Room room(static_cast<int>(st.range(2)));
    engine::FrameRenderer fr(w, h);
    fr.SetFastPaths(fast);
    // One untimed render keeps first-use work out of the figure.
    fr.Render();
    for (auto _ : st) {
        fr.Render();
        benchmark::DoNotOptimize(fr.texture()->pixels32());
    }
    // One frame per iteration, as a rate: 20 ms a frame reads as 50.
    st.counters["fps"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    st.counters["fast_quads"] = fr.stats().fastQuads;
    st.counters["mesh_draws"] = fr.stats().meshDraws;
}

void BM_FrameBusyRoom(benchmark::State& st) { Frame(st, true); }
void BM_FrameBusyRoomGeneralPath(benchmark::State& st) { Frame(st, false); }

}  // namespace

// width, height, sprites
BENCHMARK(BM_FrameBusyRoom)->Args({540, 960, 40})->Args({1080, 1920, 40})->Args({540, 960, 0})->Unit(benchmark::kMillisecond);
// Uses the first size and sprite count of BM_FrameBusyRoom, so those two rows compare directly.
BENCHMARK(BM_FrameBusyRoomGeneralPath)->Args({540, 960, 40})->Unit(benchmark::kMillisecond);

// The sprite kernel alone: one 256 x 256 texture with soft alpha over a
// 540 x 960 picture, drawn at a given size (pixels across).
static void BM_SpriteKernel(benchmark::State& st) {
    const int size = static_cast<int>(st.range(0));
    const bool point = st.range(1) != 0;
    auto tex = Pattern(256, 256, true, 7);
    // Starts opaque and is not reset, so later passes blend over earlier ones.
    std::vector<uint32_t> picture(540 * 960, 0xFF336699u);
    engine::render::PixelTarget t{picture.data(), 540, 960};
    engine::render::TexelSource src{reinterpret_cast<const uint32_t*>(tex->pixels32()), 256, 256,
                                    engine::TextureWrapMode::Clamp, point};
    // The .3 and .7 offsets keep the edges off the pixel grid. The largest size, 400, ends at
    // 410.3 and 420.7, inside 540 x 960, so no run is clipped. Size 64 shrinks the texture four
    // times, while 400 enlarges it.
    const engine::render::TexturedRect r{10.3f, 10.3f + size, 20.7f, 20.7f + size, 0, 1, 0, 1};
    for (auto _ : st) {
        engine::render::DrawTexturedRect(t, src, r, engine::Color::white(), engine::render::RectBlend::Alpha);
        benchmark::DoNotOptimize(picture.data());
    }
    st.counters["ns_per_pixel"] = benchmark::Counter(double(size) * size, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}
// The second argument selects point sampling; 128 runs both ways for comparison.
BENCHMARK(BM_SpriteKernel)->Args({64, 0})->Args({128, 0})->Args({256, 0})->Args({400, 0})->Args({128, 1})->Unit(benchmark::kMicrosecond);
