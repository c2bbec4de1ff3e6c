// The scratch card's per-frame work: one hole, a line of 100 stamps and one
// progress measurement, on masks of 256², 512² and 1024² texels at each
// quality (the picture is q times the mask on each side; the eraser is a
// soft 64 x 64 image-pixel disc, so 64/q texels on the mask). Beside them, in
// the same run: the plain full-mask mean (scalar loop and the engine's
// kernel), and a hole drawn as its exact fractional rectangle through the
// engine's per-fragment path.
//
// Args: mask size, quality (1 High, 2 Medium, 4 Low).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Kernels.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

using engine::Vector2;
using Quality = Vantrel::ScratchCard::Quality;

namespace {

constexpr int kEraser = 64;

std::shared_ptr<engine::Texture2D> SoftDisc() {
    auto t = std::make_shared<engine::Texture2D>(kEraser, kEraser);
    for (int y = 0; y < kEraser; ++y)
        for (int x = 0; x < kEraser; ++x) {
            const float dx = x + 0.5f - kEraser / 2.0f, dy = y + 0.5f - kEraser / 2.0f;
            const float d = std::sqrt(dx * dx + dy * dy) / (kEraser / 2.0f);
            const uint8_t a = d >= 1 ? 0 : uint8_t(255 * (1 - d * d));
            t->SetPixel32(x, y, {255, 255, 255, a});
        }
    return t;
}

// A world with one started card.
struct Bed {
    engine::testing::Harness h;
    Vantrel::ScratchCard* card = nullptr;
    Vantrel::EraseProgress* progress = nullptr;
    int image = 0;

    Bed(int maskSize, int q) : image(maskSize * q) {
        engine::Scene& s = h.NewScene("Bench");
        auto& camObject = s.CreateObject("Main Camera");
        camObject.tag = "MainCamera";
        camObject.AddComponent<engine::Camera>();
        auto& root = s.CreateObject("Dirt");
        root.SetActive(false);
        auto& surface = s.CreateObject("Surface", &root.transform());
        surface.AddComponent<engine::SpriteRenderer>();
        card = &root.AddComponent<Vantrel::ScratchCard>();
        card->RenderTextureQuality = static_cast<Quality>(q);
        card->InputEnabled = false;
        progress = &root.AddComponent<Vantrel::EraseProgress>();
        progress->Card = card;
        auto& m = root.AddComponent<Vantrel::ScratchCardManager>();
        m.Card = card;
        m.Progress = progress;
        m.RenderType = Vantrel::ScratchCardManager::ScratchCardRenderType::SpriteSurface;
        m.SpriteCard = surface;
        m.ScratchSurfaceSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(image, image));
        m.EraseTexture = SoftDisc();
        root.SetActive(true);
        h.StepFrame();
    }
    // Stamp centres well inside the picture, fractional.
    std::vector<Vector2> Points(float margin, uint32_t seed) const {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> d(margin, float(image) - margin);
        std::vector<Vector2> p(256);
        for (auto& v : p) v = {d(rng), d(rng)};
        return p;
    }
};

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {256, 512, 1024})
        for (int q : {1, 2, 4}) b->Args({n, q});
}

void BM_Hole(benchmark::State& st) {
    Bed bed(int(st.range(0)), int(st.range(1)));
    const auto pts = bed.Points(kEraser, 1);
    size_t i = 0;
    for (auto _ : st) bed.card->ScratchHole(pts[i++ & 255]);
}
BENCHMARK(BM_Hole)->Apply(Sizes);

// 100 stamps: a line of 100 q + 0.5 image pixels.
void BM_Line100(benchmark::State& st) {
    Bed bed(int(st.range(0)), int(st.range(1)));
    const float len = 100.0f * float(st.range(1)) + 0.5f;
    const Vector2 dir = Vector2{0.6f, 0.8f} * len;
    std::vector<Vector2> starts = bed.Points(kEraser, 2);
    for (auto& p : starts) p = p * ((float(bed.image) - 2 * kEraser - len) / float(bed.image)) + Vector2{kEraser, kEraser};
    size_t i = 0;
    for (auto _ : st) {
        const Vector2 s = starts[i++ & 255];
        bed.card->ScratchLine(s, s + dir);
    }
}
BENCHMARK(BM_Line100)->Apply(Sizes);

// The frame of a card being worked: one hole, then the measurement.
void BM_HoleThenMeasure(benchmark::State& st) {
    Bed bed(int(st.range(0)), int(st.range(1)));
    const auto pts = bed.Points(kEraser, 3);
    size_t i = 0;
    for (auto _ : st) {
        bed.card->ScratchHole(pts[i++ & 255]);
        bed.progress->UpdateProgress();
    }
    benchmark::DoNotOptimize(bed.progress->GetProgress());
}
BENCHMARK(BM_HoleThenMeasure)->Apply(Sizes);

// A measurement of an unchanged mask: every finished card, every frame.
void BM_MeasureUnchanged(benchmark::State& st) {
    Bed bed(int(st.range(0)), int(st.range(1)));
    bed.card->ScratchHoleCenter();
    for (auto _ : st) bed.progress->UpdateProgress();
}
BENCHMARK(BM_MeasureUnchanged)->Apply(Sizes);

// A measurement after someone else wrote the mask: every tile summed.
void BM_MeasureWholeMask(benchmark::State& st) {
    Bed bed(int(st.range(0)), int(st.range(1)));
    bed.card->ScratchHoleCenter();
    for (auto _ : st) {
        bed.card->RenderTexture->MarkChanged();
        bed.progress->UpdateProgress();
    }
}
BENCHMARK(BM_MeasureWholeMask)->Apply(Sizes);

// ------------------------------------------------------- for comparison --

std::unique_ptr<engine::Texture2D> RandomMask(int n) {
    auto t = std::make_unique<engine::Texture2D>(n, n);
    std::mt19937 rng(1);
    for (size_t i = 0; i < t->pixelCount(); ++i) t->pixels32()[i] = {uint8_t(rng()), 0, 0, 255};
    return t;
}

__attribute__((noinline)) double PlainMean(const engine::Color32* p, size_t n) {
    uint64_t s = 0;
    for (size_t i = 0; i < n; ++i) s += p[i].r;
    return double(s) / (255.0 * double(n));
}

void BM_PlainMean(benchmark::State& st) {
    auto t = RandomMask(int(st.range(0)));
    const engine::Texture2D& ct = *t;
    for (auto _ : st) benchmark::DoNotOptimize(PlainMean(ct.pixels32(), ct.pixelCount()));
}
BENCHMARK(BM_PlainMean)->Arg(256)->Arg(512)->Arg(1024);

void BM_EngineMean(benchmark::State& st) {
    auto t = RandomMask(int(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(engine::draw::MeanChannel(*t, 0));
}
BENCHMARK(BM_EngineMean)->Arg(256)->Arg(512)->Arg(1024);

// A hole as its exact fractional rectangle with the eraser picture as it
// is, which the engine shades fragment by fragment.
void BM_HoleExactRectangle(benchmark::State& st) {
    Bed bed(int(st.range(0)), int(st.range(1)));
    const auto pts = bed.Points(kEraser, 1);
    const float img = float(bed.image);
    auto mesh = std::make_shared<engine::Mesh>();
    engine::CommandBuffer cb("Exact");
    size_t i = 0;
    for (auto _ : st) {
        const Vector2 p = pts[i++ & 255];
        const engine::Rect q{(p.x - kEraser / 2.0f) / img, (p.y - kEraser / 2.0f) / img, kEraser / img, kEraser / img};
        engine::MeshBuilder b;
        b.AddQuad(q);
        b.BuildInto(*mesh);
        cb.Clear();
        cb.SetViewProjectionOrtho01();
        cb.SetRenderTarget(bed.card->RenderTexture);
        cb.DrawMesh(mesh, engine::Matrix4x4::identity(), bed.card->Eraser);
        engine::Graphics::ExecuteCommandBuffer(cb);
    }
}
BENCHMARK(BM_HoleExactRectangle)->Args({1024, 1})->Args({1024, 2})->Args({1024, 4});

}  // namespace
