// Mask work the scratch cards do every frame: brush stamps (one at a time
// and as a line of 100 in one mesh) and the mean of the mask, through the
// engine's drawing layer, each beside a plain-loop version of the same work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Kernels.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture2D.h"

using namespace engine;

namespace {

constexpr int kBrush = 64;
constexpr int kStamps = 100;

// Soft round brush, coverage in every channel.
std::shared_ptr<Texture2D> MakeBrush() {
    auto t = std::make_shared<Texture2D>(kBrush, kBrush);
    for (int y = 0; y < kBrush; ++y)
        for (int x = 0; x < kBrush; ++x) {
            // d2 is the squared distance from pixel (32, 32), and 1024 is the radius 32 squared.
            // Coverage falls from 255 at the centre to 255 - 1023 / 4 = 0 just inside the rim, so
            // the value cannot go negative before the cast.
            int dx = x - 32, dy = y - 32, d2 = dx * dx + dy * dy;
            uint8_t v = d2 < 1024 ? uint8_t(255 - d2 / 4) : 0;
            t->SetPixel32(x, y, {v, v, v, v});
        }
    return t;
}

// Looks the shader up before registering it, so repeated calls share one registration, while each
// gets its own material and brush texture.
std::shared_ptr<Material> MakeBrushMaterial(int op) {
    auto shader = Shader::Find("Bench/Brush");
    if (!shader) shader = Shader::Register("Bench/Brush", ShaderDesc::Textured().Int("_BlendOpValue", 0).Blend(
                                                             BlendState::Additive("_BlendOpValue")));
    auto m = std::make_shared<Material>(shader);
    m->SetMainTexture(MakeBrush());
    m->SetInt("_BlendOpValue", op);
    return m;
}

// Stamp corners in mask pixels, fully inside; whole pixels or not.
std::vector<Vector2> Positions(int maskSize, bool whole, uint32_t seed) {
    std::mt19937 rng(seed);
    // Leaves room for the whole brush: in a 512 mask a corner does not pass 447, and 447 + 64 =
    // 511 is still inside. PlainStamp relies on this, as it has no bounds check.
    std::uniform_real_distribution<float> pos(0.0f, float(maskSize - kBrush - 1));
    std::vector<Vector2> p(kStamps);
    for (auto& v : p) {
        v = {pos(rng), pos(rng)};
        if (whole) v = {std::floor(v.x), std::floor(v.y)};
    }
    return p;
}

// Moves the stamp by rewriting the positions alone, in 0..1 units: pixel 128 of a 512 mask becomes
// 0.25 and the brush is 0.125 wide. The rest of the mesh stays as Quad built it, so the corner
// order here has to keep matching it.
void SetStamp(Mesh& m, Vector2 corner, int maskSize) {
    float s = float(maskSize), x = corner.x / s, y = corner.y / s, w = kBrush / s;
    m.vertices = {{x, y + w, 0}, {x + w, y + w, 0}, {x + w, y, 0}, {x, y, 0}};
}

// ------------------------------------------------------------- one stamp --
// As a card draws a hole: reuse one four-vertex mesh and one command
// buffer, execute at once. Arg: mask size; the mask is reset every 100.

void StampThroughEngine(benchmark::State& st, bool fast, bool whole) {
    const int n = int(st.range(0));
    auto mask = std::make_shared<RenderTexture>(n, n);
    auto mat = MakeBrushMaterial(0);
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Quad(Rect{0, 0, 1, 1}));
    auto pts = Positions(n, whole, 2);
    CommandBuffer cb("Stamp");
    // This switch is static and so shared with the other benchmarks, which is why it is set back
    // to true after the loop. The stats are reset so that the fastQuads check below counts this
    // run's draws.
    Graphics::SetFastPaths(fast);
    Graphics::ResetStats();
    for (auto _ : st) {
        for (Vector2 p : pts) {
            SetStamp(*mesh, p, n);
            cb.Clear();
            cb.SetViewProjectionOrtho01();
            cb.SetRenderTarget(mask);
            cb.DrawMesh(mesh, Matrix4x4::identity(), mat);
            Graphics::ExecuteCommandBuffer(cb);
        }
        benchmark::ClobberMemory();
        // Stamps add up, so without a reset the mask would fill and later iterations would start
        // from a different picture. The clearing is kept out of the measured time.
        st.PauseTiming();
        mask->Fill({});
        st.ResumeTiming();
    }
    if (fast && whole && Graphics::stats().fastQuads == 0) st.SkipWithError("fast path not taken");
    Graphics::SetFastPaths(true);
    // One iteration is 100 stamps. The counter's rate is inverted, so 20 microseconds an iteration
    // gives 20e-6 / (100 * 1e-9) = 200 ns per stamp.
    st.counters["ns_per_stamp"] = benchmark::Counter(double(kStamps) * 1e-9,
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Stamp_Fast(benchmark::State& st) { StampThroughEngine(st, true, true); }
void BM_Stamp_General(benchmark::State& st) { StampThroughEngine(st, false, true); }
// Fast paths stay switched on here; the difference from BM_Stamp_Fast is that the corners are not
// whole pixels.
void BM_Stamp_GeneralFractional(benchmark::State& st) { StampThroughEngine(st, true, false); }

// The same stamps by a plain loop over the RGBA bytes.
__attribute__((noinline)) void PlainStamp(Color32* mask, int n, const Color32* brush, int x0, int y0) {
    for (int y = 0; y < kBrush; ++y) {
        uint8_t* row = &mask[size_t(y0 + y) * n + x0].r;
        const uint8_t* b = &brush[size_t(y) * kBrush].r;
        // Covers 64 * 4 = 256 bytes, treating the four channels alike, which needs Color32 to be
        // four packed bytes. The sum is capped: 200 + 100 is stored as 255 instead of wrapping to
        // 44.
        for (int i = 0; i < kBrush * 4; ++i) {
            unsigned v = row[i] + b[i];
            row[i] = v > 255 ? 255 : uint8_t(v);
        }
    }
}

void BM_Stamp_PlainLoop(benchmark::State& st) {
    const int n = int(st.range(0));
    Texture2D mask(n, n);
    auto brush = MakeBrush();
    // The same seed as in StampThroughEngine, so both stamp the same corners.
    auto pts = Positions(n, true, 2);
    for (auto _ : st) {
        for (Vector2 p : pts) PlainStamp(mask.pixels32(), n, brush->pixels32(), int(p.x), int(p.y));
        benchmark::ClobberMemory();
        st.PauseTiming();
        mask.Fill({});
        st.ResumeTiming();
    }
    st.counters["ns_per_stamp"] = benchmark::Counter(double(kStamps) * 1e-9,
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Stamp_Fast)->Arg(512)->Arg(1024);
BENCHMARK(BM_Stamp_General)->Arg(512)->Arg(1024);
BENCHMARK(BM_Stamp_GeneralFractional)->Arg(512)->Arg(1024);
BENCHMARK(BM_Stamp_PlainLoop)->Arg(512)->Arg(1024);

// ------------------------------------------------------ a line of stamps --
// 100 stamps one pixel apart in one mesh, one draw, into a 512 mask.

void LineThroughEngine(benchmark::State& st, bool fast, Vector2 step) {
    const int n = 512;
    auto mask = std::make_shared<RenderTexture>(n, n);
    auto mat = MakeBrushMaterial(0);
    MeshBuilder b;
    for (int k = 0; k < kStamps; ++k) {
        // With step {1, 1} the last stamp starts at (199, 249) and ends at (263, 313), inside the
        // mask. The mesh is built once, outside the timing.
        Vector2 c = Vector2{100, 150} + step * float(k);
        b.AddQuad(Rect{c.x / n, c.y / n, float(kBrush) / n, float(kBrush) / n});
    }
    auto line = b.BuildShared();
    CommandBuffer cb("Line");
    Graphics::SetFastPaths(fast);
    for (auto _ : st) {
        cb.Clear();
        cb.SetViewProjectionOrtho01();
        cb.SetRenderTarget(mask);
        cb.DrawMesh(line, Matrix4x4::identity(), mat);
        Graphics::ExecuteCommandBuffer(cb);
        benchmark::ClobberMemory();
        st.PauseTiming();
        mask->Fill({});
        st.ResumeTiming();
    }
    Graphics::SetFastPaths(true);
}

void BM_Line100_Fast(benchmark::State& st) { LineThroughEngine(st, true, {1, 1}); }
void BM_Line100_General(benchmark::State& st) { LineThroughEngine(st, false, {1, 1}); }
// This step is about one pixel long (0.996) and puts the corners after the first off the pixel
// grid.
void BM_Line100_GeneralFractional(benchmark::State& st) { LineThroughEngine(st, true, {0.83f, 0.55f}); }
void BM_Line100_PlainLoop(benchmark::State& st) {
    const int n = 512;
    Texture2D mask(n, n);
    auto brush = MakeBrush();
    for (auto _ : st) {
        for (int k = 0; k < kStamps; ++k) PlainStamp(mask.pixels32(), n, brush->pixels32(), 100 + k, 150 + k);
        benchmark::ClobberMemory();
        st.PauseTiming();
        mask.Fill({});
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Line100_Fast);
BENCHMARK(BM_Line100_General);
BENCHMARK(BM_Line100_GeneralFractional);
BENCHMARK(BM_Line100_PlainLoop);

// ------------------------------------------------------------------ mean --

std::unique_ptr<Texture2D> RandomMask(int n) {
    auto t = std::make_unique<Texture2D>(n, n);
    std::mt19937 rng(1);
    // Keeps the low byte of each draw, so red spreads evenly over 0..255 with an expected mean of
    // 0.5. The fixed seed gives both mean benchmarks the same pixels.
    for (size_t i = 0; i < t->pixelCount(); ++i) t->pixels32()[i] = {uint8_t(rng()), 0, 0, 255};
    return t;
}

void BM_Mean_Engine(benchmark::State& st) {
    auto t = RandomMask(int(st.range(0)));
    double r = 0;
    for (auto _ : st) {
        r = draw::MeanChannel(*t, 0);
        benchmark::DoNotOptimize(r);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(t->pixelCount()) * 4);
    // Even the smallest mask, 65,536 pixels, has a chance spread of only about 0.001 around 0.5,
    // so leaving this range means a wrong result.
    if (r < 0.47 || r > 0.53) st.SkipWithError("bad mean");
}

__attribute__((noinline)) double PlainMean(const Color32* p, size_t n) {
    // Sums as integers and scales once at the end: reds 0 and 255 give 255 / (255 * 2) = 0.5.
    uint64_t s = 0;
    for (size_t i = 0; i < n; ++i) s += p[i].r;
    return double(s) / (255.0 * double(n));
}

void BM_Mean_PlainLoop(benchmark::State& st) {
    auto t = RandomMask(int(st.range(0)));
    double r = 0;
    for (auto _ : st) {
        // Letting the pointer escape makes the compiler assume the pixels may have changed;
        // otherwise it could compute the mean once and reuse it.
        benchmark::DoNotOptimize(t->pixels32());
        r = PlainMean(static_cast<const Texture2D&>(*t).pixels32(), t->pixelCount());
        benchmark::DoNotOptimize(r);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(t->pixelCount()) * 4);
    if (r < 0.47 || r > 0.53) st.SkipWithError("bad mean");
}

BENCHMARK(BM_Mean_Engine)->Arg(256)->Arg(512)->Arg(1024);
BENCHMARK(BM_Mean_PlainLoop)->Arg(256)->Arg(512)->Arg(1024);

}  // namespace
