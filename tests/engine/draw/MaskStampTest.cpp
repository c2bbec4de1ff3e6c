// Stamps, clears and the copy back into a readable texture, checked pixel
// by pixel against the mask arithmetic the game relies on.
#include <gtest/gtest.h>

#include "DrawTestUtil.h"
#include "engine/core/Log.h"

using namespace engine;
using drawtest::BrushMaterial;
using drawtest::Stamp;

namespace {

struct MaskFixture : ::testing::Test {
    static constexpr int kW = 32, kH = 24, kB = 8;
    std::shared_ptr<RenderTexture> mask = std::make_shared<RenderTexture>(kW, kH);
    std::shared_ptr<Texture2D> brush = std::make_shared<Texture2D>(kB, kB);
    std::vector<Color32> start;

    void SetUp() override {
        drawtest::FillRandom(*mask, 7);
        drawtest::FillRandom(*brush, 8);
        start.assign(mask->pixels32(), mask->pixels32() + mask->pixelCount());
    }
    // The mask as a readable copy, read back through the active target.
    Texture2D ReadBack() {
        Texture2D out(kW, kH);
        auto prev = RenderTexture::active();
        RenderTexture::SetActive(mask);
        out.ReadPixels(Rect{0, 0, float(kW), float(kH)}, 0, 0);
        RenderTexture::SetActive(prev);
        return out;
    }
};

TEST_F(MaskFixture, AddThenReverseSubtractFollowsSaturatingArithmetic) {
    // Stamp at texel (10, 6), so brush texel (i, j) lands on mask (10 + i, 6 + j).
    const int ox = 10, oy = 6;
    const float x = float(ox) / kW, y = float(oy) / kH, w = float(kB) / kW, h = float(kB) / kH;
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast path" : "general path");
        std::copy(start.begin(), start.end(), mask->pixels32());
        Graphics::SetFastPaths(fast);
        Stamp(mask, BrushMaterial(brush, 0), x, y, w, h);
        Texture2D added = ReadBack();
        Stamp(mask, BrushMaterial(brush, 2), x, y, w, h);
        Texture2D after = ReadBack();
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px) {
                const Color32 s = start[size_t(py) * kW + px];
                const bool inside = px >= ox && px < ox + kB && py >= oy && py < oy + kB;
                const Color32 b = inside ? brush->GetPixel32(px - ox, py - oy) : Color32{};
                const Color32 a = added.GetPixel32(px, py), r = after.GetPixel32(px, py);
                const uint8_t* sp = &s.r;
                const uint8_t* bp = &b.r;
                const uint8_t* ap = &a.r;
                const uint8_t* rp = &r.r;
                for (int c = 0; c < 4; ++c) {
                    ASSERT_EQ(ap[c], drawtest::SatAdd(sp[c], bp[c])) << px << "," << py << " channel " << c;
                    ASSERT_EQ(rp[c], drawtest::SatSub(ap[c], bp[c])) << px << "," << py << " channel " << c;
                }
            }
    }
    Graphics::SetFastPaths(true);
}

TEST_F(MaskFixture, AlphaCoverageBrushWritesItsAlphaIntoEveryChannel) {
    // The scratch brush writes its coverage (alpha) as the amount in all four channels.
    Texture2D before = ReadBack();
    Stamp(mask, BrushMaterial(brush, 0, {3, 3, 3, 3}), 4.0f / kW, 2.0f / kH, float(kB) / kW, float(kB) / kH);
    Texture2D after = ReadBack();
    for (int j = 0; j < kB; ++j)
        for (int i = 0; i < kB; ++i) {
            uint8_t cov = brush->GetPixel32(i, j).a;
            Color32 s = before.GetPixel32(4 + i, 2 + j), r = after.GetPixel32(4 + i, 2 + j);
            ASSERT_EQ(r, (Color32{drawtest::SatAdd(s.r, cov), drawtest::SatAdd(s.g, cov), drawtest::SatAdd(s.b, cov),
                                  drawtest::SatAdd(s.a, cov)}))
                << i << "," << j;
        }
}

TEST_F(MaskFixture, ClearFillsOnlyTheTargetAndReadPixelsClipsToBothTextures) {
    auto other = std::make_shared<RenderTexture>(4, 4);
    other->Fill({9, 9, 9, 9});
    CommandBuffer cb("Fill");
    cb.SetRenderTarget(mask);
    cb.ClearRenderTarget(true, true, Color{1, 0, 0.5f, 0});
    Graphics::ExecuteCommandBuffer(cb);
    for (size_t i = 0; i < mask->pixelCount(); ++i) ASSERT_EQ(mask->pixels32()[i], (Color32{255, 0, 128, 0}));
    EXPECT_EQ(other->GetPixel32(2, 2), (Color32{9, 9, 9, 9}));

    // A 1x1 copy of the mask's corner, as progress read-back does; the
    // part of the source rect hanging off the mask copies nothing.
    mask->pixels32()[0] = {200, 1, 2, 3};
    Texture2D one(2, 2);
    RenderTexture::SetActive(mask);
    one.ReadPixels(Rect{-1, -1, 2, 2}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(one.GetPixel32(1, 1), (Color32{200, 1, 2, 3}));
    EXPECT_EQ(one.GetPixel32(0, 0), Color32{});
}

TEST(ReadPixels, WithoutAnActiveTargetWarnsAndLeavesTheTexture) {
    LogCapture log;
    Texture2D t(2, 2);
    t.SetPixel32(0, 0, {1, 2, 3, 4});
    RenderTexture::SetActive(nullptr);
    t.ReadPixels(Rect{0, 0, 2, 2}, 0, 0);
    EXPECT_EQ(t.GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(CommandBuffer, FaultyDrawsAreLoggedAndDrawNothing) {
    LogCapture log;
    auto rt = std::make_shared<RenderTexture>(4, 4);
    auto brush = std::make_shared<Texture2D>(2, 2);
    brush->Fill({50, 50, 50, 50});
    Mesh badIndex = MeshBuilder::Quad(Rect{0, 0, 1, 1});
    badIndex.triangles[4] = 99;
    CommandBuffer cb("Faulty");
    cb.SetViewProjectionOrtho01();
    cb.SetRenderTarget(rt);
    cb.DrawMesh(MeshBuilder::Quad(Rect{0, 0, 1, 1}), Matrix4x4::identity(), nullptr);
    cb.DrawMesh(badIndex, Matrix4x4::identity(), BrushMaterial(brush, 0));
    Graphics::ExecuteCommandBuffer(cb);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    for (size_t i = 0; i < rt->pixelCount(); ++i) ASSERT_EQ(rt->pixels32()[i], Color32{});

    // A target gone before the buffer runs is skipped with a warning.
    CommandBuffer late("Late");
    late.SetRenderTarget(rt);
    late.ClearRenderTarget(Color::white());
    rt.reset();
    Graphics::ExecuteCommandBuffer(late);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
