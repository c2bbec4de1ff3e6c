// PNG round trips and the asset loaders for textures, sprites, materials.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include "DrawTestUtil.h"
#include "engine/core/Assets.h"
#include "engine/draw/Sprite.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

Texture2D Numbered(int w, int h) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel32(x, y, {uint8_t(x * 40), uint8_t(y * 40), uint8_t(x + y), uint8_t(255 - x)});
    return t;
}

TEST(Png, RoundTripKeepsPixelsAndTheFileStoresTheTopRowFirst) {
    Texture2D t = Numbered(5, 3);
    std::vector<uint8_t> png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);

    int w = 0, h = 0, n = 0;
    stbi_uc* raw = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    // The file's first row is the texture's top row (y = 2).
    EXPECT_EQ(raw[1], 80);
    stbi_image_free(raw);

    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.GetPixels32(), t.GetPixels32());
    EXPECT_FALSE(back.LoadImage({1, 2, 3}));
    EXPECT_EQ(back.width(), 5);
}

struct AssetFixture : ::testing::Test {
    engine::testing::Harness h;
    fs::path dir = fs::path(h.dataDir()) / "content";
    void SetUp() override {
        fs::create_directories(dir / "textures");
        Numbered(20, 10).SaveToPNG((dir / "textures/rug.png").string());
        Application::SetContentPath(dir.string());
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};

TEST_F(AssetFixture, TexturesAndSpritesLoadOnceAndShare) {
    auto tex = Assets::Load<Texture2D>("textures/rug.png");
    EXPECT_EQ(tex->width(), 20);
    EXPECT_EQ(tex->name, "rug");
    EXPECT_EQ(tex->GetPixel32(3, 2), (Color32{120, 80, 5, 252}));
    EXPECT_EQ(Assets::Load<Texture>("textures/rug.png").get(), tex.get());

    auto whole = Assets::Load<Sprite>("textures/rug.png");
    EXPECT_EQ(whole->texture, tex);
    EXPECT_EQ(whole->rect, (Rect{0, 0, 20, 10}));

    Write("textures/rug_left.sprite.json",
          R"({"texture": "textures/rug.png", "rect": [0, 0, 10, 10], "pivot": [0, 0], "pixelsPerUnit": 5})");
    auto left = Assets::Load<Sprite>("textures/rug_left.sprite.json");
    EXPECT_EQ(left->texture, tex);
    EXPECT_EQ(left->name, "rug_left");
    EXPECT_EQ(left->bounds().center, (Vector3{1, 1, 0}));
    EXPECT_EQ(left->bounds().size(), (Vector3{2, 2, 0}));

    Write("textures/frame.sprite.json", R"({"texture": "textures/rug.png", "border": [3, 2, 4, 1]})");
    EXPECT_EQ(Assets::Load<Sprite>("textures/frame.sprite.json")->border, (engine::Vector4{3, 2, 4, 1}));
    EXPECT_FALSE(left->hasBorder());
}

TEST_F(AssetFixture, MaterialsAndShadersByName) {
    Shader::Register("Game/Mask", ShaderDesc::Textured().Int("_BlendOpValue", 0).Texture("_MaskTex"));
    Write("mask.mat.json", R"({"shader": "Game/Mask", "textures": {"_MainTex": "textures/rug.png"},
                               "ints": {"_BlendOpValue": 2}, "colors": {"_Color": [1, 0.5, 0]}})");
    auto m = Assets::Load<Material>("mask.mat.json");
    EXPECT_EQ(m->shader, Shader::Find("Game/Mask"));
    EXPECT_EQ(m->mainTexture(), Assets::Load<Texture>("textures/rug.png"));
    EXPECT_EQ(m->GetInt("_BlendOpValue"), 2);
    EXPECT_EQ(m->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Assets::Load<Shader>("shaders/Game/Mask.shader"), Shader::Find("Game/Mask"));
}

TEST_F(AssetFixture, FailuresNameTheAsset) {
    Write("bad.png", "not a picture");
    Write("bad.mat.json", R"({"shader": "Nope"})");
    Write("bad.sprite.json", R"({"rect": [0, 0, 1, 1]})");
    Write("wide_border.sprite.json", R"({"texture": "textures/rug.png", "border": [12, 0, 12, 0]})");
    Write("negative_border.sprite.json", R"({"texture": "textures/rug.png", "border": [-1, 0, 0, 0]})");
    for (const char* path : {"wide_border.sprite.json", "negative_border.sprite.json"}) {
        try {
            Assets::Load<Sprite>(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(path) + ": \"border\""), std::string::npos) << e.what();
        }
    }
    for (const char* path : {"bad.png", "missing.png"}) {
        try {
            Assets::Load<Texture2D>(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Assets::Load<Material>("bad.mat.json"), std::runtime_error);
    EXPECT_THROW(Assets::Load<Sprite>("bad.sprite.json"), std::runtime_error);
    EXPECT_THROW(Assets::Load<Shader>("shaders/Nope.shader"), std::runtime_error);
}

}  // namespace
