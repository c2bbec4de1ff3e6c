// The vectorised channel mean, and a progress program measuring a mask into
// one pixel as the game's progress shaders do.
#include <gtest/gtest.h>

#include "DrawTestUtil.h"
#include "engine/draw/Kernels.h"

using namespace engine;

namespace {

TEST(Mean, EqualsAPlainSumForEveryChannelAndLength) {
    // Lengths around the 4- and 16-pixel steps exercise every tail.
    for (int n : {1, 3, 4, 15, 16, 17, 63, 64, 65, 1000}) {
        Texture2D t(n, 1);
        drawtest::FillRandom(t, uint32_t(n));
        for (int c = 0; c < 4; ++c) {
            uint64_t sum = 0;
            for (int i = 0; i < n; ++i) sum += (&t.pixels32()[i].r)[c];
            ASSERT_EQ(draw::SumChannel(t.pixels32(), t.pixelCount(), c), sum) << "n " << n << " channel " << c;
            ASSERT_DOUBLE_EQ(draw::MeanChannel(t, c), double(sum) / (255.0 * n));
        }
    }
}

TEST(Mean, AFullLargeMaskIsExactlyOne) {
    Texture2D t(1024, 1024);
    t.Fill({255, 0, 255, 255});
    EXPECT_EQ(draw::MeanChannel(t, 0), 1.0);
    EXPECT_EQ(draw::MeanChannel(t, 1), 0.0);
}

TEST(Mean, AProgressProgramWritesTheMeanIntoOnePixel) {
    Shader::Register("Test/Progress", ShaderDesc::Custom([](const Fragment&, const Material& m) {
                                          const Texture* mask = m.FindTexture("_MainTex");
                                          float v = mask ? float(draw::MeanChannel(*mask, 0)) : 0.0f;
                                          return Color{v, 0, 0, 1};
                                      }).Texture("_MainTex"));
    auto mask = std::make_shared<RenderTexture>(16, 16);
    auto target = std::make_shared<RenderTexture>(1, 1);
    auto mat = std::make_shared<Material>(Shader::Find("Test/Progress"));
    mat->SetMainTexture(mask);
    EXPECT_TRUE(mat->HasProperty("_MainTex"));
    EXPECT_FALSE(mat->HasProperty("_SourceTex"));
    // A quarter of the mask full: mean 0.25, stored as round(63.75) = 64.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) mask->pixels32()[y * 16 + x].r = 255;
    auto quad = std::make_shared<Mesh>(MeshBuilder::Quad(Vector3{1, 1, 1}, Vector3{0, 0, 0}));
    CommandBuffer cb("Progress");
    cb.SetViewProjectionOrtho01();
    cb.SetRenderTarget(target);
    cb.ClearRenderTarget(Color::clear());
    cb.DrawMesh(quad, Matrix4x4::identity(), mat);
    Graphics::ExecuteCommandBuffer(cb);

    Texture2D read(1, 1, TextureFormat::RGBA32, false, true);
    auto prev = RenderTexture::active();
    RenderTexture::SetActive(target);
    read.ReadPixels(Rect{0, 0, 1, 1}, 0, 0);
    RenderTexture::SetActive(prev);
    EXPECT_EQ(read.GetPixel32(0, 0).r, 64);

    // The buffer reads the material when it runs: a full mask reads 255.
    mask->Fill({255, 255, 255, 255});
    Graphics::ExecuteCommandBuffer(cb);
    EXPECT_EQ(target->GetPixel32(0, 0).r, 255);
}

}  // namespace
