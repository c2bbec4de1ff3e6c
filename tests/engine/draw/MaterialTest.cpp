// Materials: properties, defaults, blend state, and blits through programs.
#include <gtest/gtest.h>

#include "DrawTestUtil.h"

using namespace engine;

namespace {

TEST(Material, ValuesFallBackToShaderDefaultsAndBlendOpComesFromTheProperty) {
    Shader::Register("Test/Props", ShaderDesc::Textured().Float("_Cutoff", 0.33f).Int("_BlendOpValue", 2).Blend(
                                       BlendState::Additive("_BlendOpValue")));
    Material m(Shader::Find("Test/Props"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.33f);
    EXPECT_EQ(m.blendState().op, BlendOp::ReverseSubtract);
    m.SetInt("_BlendOpValue", 0);
    EXPECT_EQ(m.blendState().op, BlendOp::Add);
    EXPECT_TRUE(m.HasProperty("_Cutoff"));
    EXPECT_FALSE(m.HasProperty("_SourceTex"));
    m.SetFloat("_SourceTex", 1);   // setting a value does not declare it
    EXPECT_FALSE(m.HasProperty("_SourceTex"));

    // A copy is independent; its textures stay shared.
    auto tex = std::make_shared<Texture2D>(1, 1);
    m.SetMainTexture(tex);
    Material copy(m);
    copy.SetInt("_BlendOpValue", 2);
    EXPECT_EQ(m.blendState().op, BlendOp::Add);
    EXPECT_EQ(copy.mainTexture(), tex);
    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
}

TEST(Material, AlphaBlendOverAnOpaqueTarget) {
    auto rt = std::make_shared<RenderTexture>(2, 2);
    rt->Fill({0, 0, 255, 255});
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->SetPixel32(0, 0, {255, 0, 0, 128});
    Material m(Shader::Find(Shader::kSprite));
    m.SetMainTexture(tex);
    Graphics::DrawMeshNow(*rt, MeshBuilder::Quad(Rect{0, 0, 1, 1}), Matrix4x4::identity(), m, Matrix4x4::Ortho01());
    // a = 128/255: r = a, b = 1 - a, alpha = a * a + (1 - a).
    EXPECT_EQ(rt->GetPixel32(1, 1), (Color32{128, 0, 127, 191}));
}

TEST(Blit, RunsTheProgramOverEveryPixelWithTheSourceAsMainTexture) {
    Shader::Register("Test/Invert", ShaderDesc::Custom([](const Fragment& f, const Material& m) {
                                        Color c = m.FindTexture("_MainTex")->Sample(f.uv);
                                        return Color{1 - c.r, float(f.x) / 255, float(f.y) / 255, 1};
                                    }).Texture("_MainTex"));
    auto src = std::make_shared<Texture2D>(3, 2);
    drawtest::FillRandom(*src, 11);
    auto dst = std::make_shared<RenderTexture>(3, 2);
    Graphics::Blit(src, dst, std::make_shared<Material>(Shader::Find("Test/Invert")));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(dst->GetPixel32(x, y), (Color32{uint8_t(255 - src->GetPixel32(x, y).r), uint8_t(x), uint8_t(y), 255}));

    // Without a material: an exact copy at the same size.
    Graphics::Blit(src, dst);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dst->GetPixel32(x, y), src->GetPixel32(x, y));
}

TEST(Texture2D, SetPixelsChecksSizesAndIgnoresWritesOutside) {
    Texture2D t(2, 2);
    EXPECT_THROW(t.SetPixels(std::vector<Color>(3)), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
    uint64_t v = t.version();
    t.SetPixel(5, -1, Color::white());
    t.SetPixel(1, 0, Color{1, 0.5f, 0, 1});
    EXPECT_EQ(t.GetPixel32(1, 0), (Color32{255, 128, 0, 255}));
    EXPECT_GT(t.version(), v);
    t.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(t.GetPixel32(3, 2), t.GetPixel32(1, 0));
}

}  // namespace
