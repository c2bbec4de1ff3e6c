// The scene part of the picture: sprites, cameras, sorting, materials,
// lines and particles, and the fast path against the engine rasteriser.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/anim/ParticleSystem.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/Material.h"
#include "engine/draw/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace rendertest;

// The pivot is the sprite's centre, so a flip swaps the texels but leaves the covered rectangle,
// and with it the edge probes, unchanged.
TEST(FrameRenderer, SpriteKeepsItsOrientationAndFlipsAroundItsPivot) {
    struct Row {
        bool flipX, flipY;
        Color32 lowerLeft, lowerRight, upperLeft, upperRight;
    };
    const Row rows[] = {
        {false, false, kRed, kGreen, kBlue, kWhite},
        {true, false, kGreen, kRed, kWhite, kBlue},
        {false, true, kBlue, kWhite, kRed, kGreen},
        {true, true, kWhite, kBlue, kGreen, kRed},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "flipX " << r.flipX << " flipY " << r.flipY);
        Scene sc;
        // 4 x 4 units round the origin: picture pixels 15.6…92.4 by 57.6…134.4.
        auto& sr = sc.AddSprite("Quad", Quadrants(), 0.5f);
        sr.flipX = r.flipX;
        sr.flipY = r.flipY;
        sc.fr.Render();
        ASSERT_EQ(sc.fr.width(), 108);
        ASSERT_EQ(sc.fr.height(), 192);
        // The probes sit near the quadrant centres: 54 ± 19.2 gives 34.8 and 73.2, 96 ± 19.2 gives
        // 76.8 and 115.2. Picture y grows upwards, so the smaller y is the lower row.
        EXPECT_TRUE(Close(sc.At(35, 77), r.lowerLeft));
        EXPECT_TRUE(Close(sc.At(73, 77), r.lowerRight));
        EXPECT_TRUE(Close(sc.At(35, 115), r.upperLeft));
        EXPECT_TRUE(Close(sc.At(73, 115), r.upperRight));
        // Edges: the centres of pixels 15 and 92 (15.5, 92.5) fall outside 15.6…92.4.
        EXPECT_TRUE(Close(sc.At(15, 77), kBackground32));
        EXPECT_TRUE(Close(sc.At(16, 77), r.lowerLeft));
        EXPECT_TRUE(Close(sc.At(91, 77), r.lowerRight));
        EXPECT_TRUE(Close(sc.At(92, 77), kBackground32));
        EXPECT_TRUE(Close(sc.At(3, 3), kBackground32));
        EXPECT_EQ(sc.fr.stats().fastQuads, 1);
    }
}

TEST(FrameRenderer, PictureFollowsTheCameraAsWorldToScreenPointDoes) {
    struct Row {
        const char* name;
        bool ortho;
        float sizeOrFov;
        Vector3 camPos;
        float camAngle;   // about z
        engine::Rect viewport;
        Vector3 point;
    };
    const Row rows[] = {
        {"ortho centre", true, 5, {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 0, 0}},
        {"ortho moved", true, 3, {1, -2, -10}, 0, {0, 0, 1, 1}, {2.2f, -0.5f, 0}},
        {"ortho rotated", true, 5, {0, 0, -10}, 30, {0, 0, 1, 1}, {1.5f, 2.0f, 0}},
        {"ortho right half", true, 5, {0, 0, -10}, 0, {0.5f, 0, 0.5f, 1}, {0.5f, 1.0f, 0}},
        {"perspective", false, 60, {0, 0, -10}, 0, {0, 0, 1, 1}, {1.0f, -2.0f, 0}},
        {"perspective far", false, 40, {0.5f, 0, -10}, 0, {0, 0, 1, 1}, {-1.0f, 3.0f, 6}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scene sc;
        sc.cam->orthographic = r.ortho;
        if (r.ortho) sc.cam->orthographicSize = r.sizeOrFov;
        else sc.cam->fieldOfView = r.sizeOrFov;
        sc.cam->transform().SetPosition(r.camPos);
        sc.cam->transform().SetRotation(engine::Quaternion::Euler(0, 0, r.camAngle));
        sc.cam->rect = r.viewport;
        // At half height 5 the dot is 0.4 x 19.2 = 7.7 pixels wide; at half height 3, the largest
        // case, it is 0.4 x 32 = 12.8. Half of that is 6.4, so probes 12 pixels away miss the dot
        // in every row.
        sc.AddSprite("Dot", Solid(1, 1, kRed), 2.5f, r.point);   // 0.4 units
        sc.fr.Render();
        Vector3 sp = sc.cam->WorldToScreenPoint(r.point);
        // WorldToScreenPoint answers in screen pixels, ten to a picture pixel. For "ortho moved"
        // the point lies (1.2, 1.5) units from the camera at 32 pixels per unit: 54 + 38.4 = 92.4
        // and 96 + 48 = 144, which is pixel (92, 144).
        int x = static_cast<int>(std::floor(sp.x / 10)), y = static_cast<int>(std::floor(sp.y / 10));
        EXPECT_TRUE(Close(sc.At(x, y), kRed)) << "at " << x << ", " << y;
        // Steps towards the middle of the picture, so the probe stays inside it wherever the dot
        // lies; from x 92 it goes to 80.
        const int away = x < 54 ? 12 : -12;
        EXPECT_TRUE(Close(sc.At(x + away, y), kBackground32));
        EXPECT_TRUE(Close(sc.At(x, y + (y < 96 ? 12 : -12)), kBackground32));
    }
}

// The three sprites share one position and depth, so only sortingOrder and, on a tie, creation
// order can pick the colour at the centre. In {5, -1, 5} red and blue tie above green, and blue
// wins because it was created later.
TEST(FrameRenderer, SortingOrderThenCreationOrderDecideWhatIsOnTop) {
    struct Row {
        int red, green, blue;   // sortingOrder of sprites created in this order
        Color32 top;
    };
    const Row rows[] = {{0, 2, 1, kGreen}, {0, 0, 0, kBlue}, {5, -1, 5, kBlue}, {3, 1, 2, kRed}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.red << " " << r.green << " " << r.blue);
        Scene sc;
        sc.AddSprite("R", Solid(4, 4, kRed), 4).sortingOrder = r.red;
        sc.AddSprite("G", Solid(4, 4, kGreen), 4).sortingOrder = r.green;
        sc.AddSprite("B", Solid(4, 4, kBlue), 4).sortingOrder = r.blue;
        sc.fr.Render();
        EXPECT_TRUE(Close(sc.At(54, 96), r.top));
    }
}

TEST(FrameRenderer, HiddenAndCulledRenderersAreNotDrawnAndTheClearIsOpaque) {
    Scene sc;
    sc.AddSprite("Off", Solid(4, 4, kRed), 4, {-1, 0, 0}).gameObject().SetActive(false);
    sc.AddSprite("Disabled", Solid(4, 4, kRed), 4, {1, 0, 0}).SetEnabled(false);
    auto& culled = sc.AddSprite("Culled", Solid(4, 4, kRed), 4, {0, 2, 0});
    culled.gameObject().layer = 5;
    sc.cam->cullingMask = ~(1 << 5);
    sc.fr.Render();
    // Probes the centres of the three sprites: 54 ± 19.2 across and 96 + 38.4 up. The camera's
    // background has alpha 0 while kBackground32 has 255, and Close compares alpha too, so this
    // also checks that the clear is opaque.
    for (auto [x, y] : {std::pair{35, 96}, {73, 96}, {54, 134}}) EXPECT_TRUE(Close(sc.At(x, y), kBackground32));

    // No camera at all: black.
    sc.cam->gameObject().SetActive(false);
    // The same renderer already holds a picture in the background colour, so black here means the
    // frame was cleared and not left over.
    sc.fr.Render();
    EXPECT_TRUE(Close(sc.At(54, 96), {0, 0, 0, 255}));
}

// A scratch card's surface: the sprite drawn through a pixel program that
// reads a mask from the material.
TEST(FrameRenderer, SpriteWithAProgramMaterialIsDrawnThroughTheProgram) {
    // The program dereferences both textures, so both must be set when it runs: _Mask comes from
    // the material below, _MainTex from the sprite being drawn. The mask's red scales alpha, so 0
    // hides the surface and 255 keeps it.
    auto desc = engine::ShaderDesc::Custom([](const engine::Fragment& f, const engine::Material& m) {
        Color c = m.FindTexture("_MainTex")->Sample(f.uv);
        c.a *= m.FindTexture("_Mask")->Sample(f.uv).r;
        return c;
    });
    desc.Texture("_MainTex").Texture("_Mask").Blend(engine::BlendState::Alpha());
    auto shader = engine::Shader::Register("Test/Reveal", desc);
    auto mask = std::make_shared<engine::Texture2D>(2, 1);
    mask->SetPixels32({{0, 0, 0, 255}, {255, 255, 255, 255}});
    // Point filtering keeps the mask's halves sharp. Pixel 35 has u = (35.5 - 15.6) / 76.8 =
    // 0.259, just past the left texel's centre at 0.25, so smooth filtering would mix in about 2 %
    // of the white texel and the exact comparison would fail.
    mask->filterMode = engine::FilterMode::Point;
    auto mat = std::make_shared<engine::Material>(shader);
    mat->SetTexture("_Mask", mask);

    Scene sc;
    auto& sr = sc.AddSprite("Card", Solid(8, 8, {255, 128, 0, 255}), 2);   // 4 x 4 units
    sr.SetMaterial(mat);
    sc.fr.Render();
    EXPECT_TRUE(Close(sc.At(35, 96), kBackground32));        // masked off
    EXPECT_TRUE(Close(sc.At(73, 96), {255, 128, 0, 255}));   // revealed
    EXPECT_EQ(sc.fr.stats().fastQuads, 0);
    EXPECT_EQ(sc.fr.stats().meshDraws, 1);
    EXPECT_EQ(mat->FindTexture("_MainTex"), nullptr) << "the shared material was left as it was";
}

TEST(FrameRenderer, LinesAndParticlesAreDrawn) {
    Scene sc;
    auto& lg = sc.s.CreateObject("Line");
    auto& line = lg.AddComponent<engine::LineRenderer>();
    // An L of two segments: along y = -2, picture row 57.6, then up x = 2, picture column 92.4. At
    // width 0.5 each reaches 4.8 pixels to either side, so the centre of the picture stays clear
    // of both.
    line.SetPositions({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}});
    line.startWidth = line.endWidth = 0.5f;
    line.SetColor({0, 1, 0, 1});

    auto& pg = sc.s.CreateObject("Sparks");
    pg.transform().SetPosition({-1, 3, 0});
    auto& ps = pg.AddComponent<engine::ParticleSystem>();
    // With no automatic start and no speed, the emitted particle stays at the object's position,
    // (34.8, 153.6) in the picture. It reaches 4.8 pixels out, so a probe 8 pixels to the right
    // sees background.
    ps.playOnAwake = false;
    ps.startSpeed = 0.0f;
    ps.startSize = 0.5f;
    ps.startColor = {1, 0, 0, 1};
    ps.Emit(1);

    sc.fr.Render();
    EXPECT_TRUE(Close(sc.At(54, 96 - 38), kGreen, 1));    // on the first segment
    EXPECT_TRUE(Close(sc.At(54 + 38, 96), kGreen, 1));    // on the second
    EXPECT_TRUE(Close(sc.At(54, 96), kBackground32));      // inside the bend
    EXPECT_TRUE(Close(sc.At(54 - 19, 96 + 58), kRed));     // the particle at (-1, 3)
    EXPECT_TRUE(Close(sc.At(54 - 19 + 8, 96 + 58), kBackground32));
    EXPECT_EQ(sc.fr.stats().particles, 1);
}

// A scene that takes every fast path, drawn both ways.
TEST(FrameRenderer, FastPathMatchesTheEngineRasteriser) {
    Scene sc;
    auto gradient = std::make_shared<engine::Texture2D>(64, 64);
    std::vector<Color32> g;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) g.push_back({uint8_t(x * 4), uint8_t(y * 4), 128, 255});
    gradient->SetPixels32(g);
    // 7.3 units are 140.2 pixels, so each of the 64 texels covers 2.19 pixels and the 108-pixel
    // picture clips both sides. Order -1 keeps the sprite behind the others, which gives the
    // blended quads an uneven backdrop.
    auto& back = sc.AddSprite("Back", gradient, 64.0f / 7.3f);   // scaled by a non-integer factor
    back.sortingOrder = -1;

    auto fade = std::make_shared<engine::Texture2D>(16, 16);
    std::vector<Color32> f;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) f.push_back({200, uint8_t(y * 16), 40, uint8_t(x * 16 + 8)});
    fade->SetPixels32(f);
    // Scaled by 1.3, the sprite is 16 / 7 x 1.3 = 2.97 units wide, so its right edge is at 3.79
    // while the picture ends at 2.81.
    auto& tinted = sc.AddSprite("Tinted", fade, 7, {2.3f, 0.7f, 0});   // partly off the picture
    tinted.color = {1, 0.5f, 0.75f, 0.8f};
    tinted.flipX = true;
    tinted.transform().SetLocalScale({1.3f, 0.7f, 1});

    auto& pointy = sc.AddSprite("Point", Quadrants(), 0.9f, {-1.1f, -2.3f, 0});
    pointy.sprite->texture->filterMode = engine::FilterMode::Point;

    auto& opaque = sc.AddSprite("Opaque", gradient, 23, {-0.6f, 1.9f, 0});
    opaque.SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kUnlit)));

    auto& canvas = sc.AddCanvas();
    // The size gives fractional edges, x 22.35…55.65 and y 35.15…56.85, so both paths have to
    // agree on which pixel centres are covered.
    auto& panel = sc.AddRect(canvas.transform(), "Panel", {-150, -500}, {333, 217});
    panel.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.7f;
    auto& img = panel.gameObject().AddComponent<engine::Image>();
    img.sprite = engine::Sprite::Create(fade);
    img.color = {0.9f, 1, 1, 1};

    sc.fr.Render();
    // Four sprites and the panel make five quads. With no mesh draw counted, none of them fell
    // back to the general path, so the comparison below really has two sides.
    EXPECT_GE(sc.fr.stats().fastQuads, 5);
    EXPECT_EQ(sc.fr.stats().meshDraws, 0);
    const auto fastPixels = sc.Pixels();

    sc.fr.SetFastPaths(false);
    sc.fr.Render();
    EXPECT_EQ(sc.fr.stats().fastQuads, 0);
    const auto slowPixels = sc.Pixels();
    ASSERT_EQ(fastPixels.size(), slowPixels.size());
    int worst = 0, differing = 0;
    for (size_t i = 0; i < fastPixels.size(); ++i) {
        // Walks r, g, b and a as four adjacent bytes; d is the pixel's worst channel, so a pixel
        // counts once in differing however many channels are off.
        const uint8_t* a = &fastPixels[i].r;
        const uint8_t* b = &slowPixels[i].r;
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a[c]) - int(b[c])));
        worst = std::max(worst, d);
        differing += d > 1;
    }
    // Seven-bit filter weights: a step of 255 here and there, rarely two.
    EXPECT_LE(worst, 2);
    // One per cent of 108 x 192 = 20736 pixels is 207, so at most 206 pixels may be off by more
    // than one step.
    EXPECT_LT(differing, static_cast<int>(fastPixels.size()) / 100);
}

// Drawn at a third of its size, a one-texel checkerboard shows its mean
// (read from a halved copy), not a pattern of whichever texels the pixel
// centres hit; the copy follows changes of the texture.
TEST(FrameRenderer, TextureDrawnMuchSmallerShowsItsMeanAndFollowsChanges) {
    // At three texels a pixel, the centre of the quad's pixel i hits texel 3i + 1, whose parity
    // alternates, so plain point lookups would give a black and white pattern instead of grey.
    Scene sc;
    auto checker = std::make_shared<engine::Texture2D>(96, 96);
    std::vector<Color32> px;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) px.push_back(((x + y) & 1) ? kWhite : Color32{0, 0, 0, 255});
    checker->SetPixels32(px);
    sc.AddSprite("Checker", checker, 96.0f * 19.2f / 32.0f);   // 32 pixels across
    sc.fr.Render();
    // The quad covers x 38…70 and y 80…112; the loop stays 4 pixels inside, so its edges play no
    // part. The mean of 0 and 255 is 127.5, hence 128 within 2.
    for (int y = 84; y < 108; ++y)
        for (int x = 42; x < 66; ++x) {
            Color32 c = sc.At(x, y);
            ASSERT_TRUE(Close(c, {128, 128, 128, 255}, 2)) << "at " << x << ", " << y;
        }
    // Refills the same texture object, so a reduced copy kept from the first frame would still
    // show grey here.
    checker->SetPixels32(std::vector<Color32>(96 * 96, kRed));
    sc.fr.Render();
    EXPECT_TRUE(Close(sc.At(54, 96), kRed));
}

TEST(FrameRenderer, WritesTheLastPictureAsPngTopRowFirst) {
    Scene sc;
    sc.AddSprite("Quad", Quadrants(), 0.5f);
    sc.fr.Render();
    const std::string path = (std::filesystem::path(sc.h.dataDir()) / "frame.png").string();
    ASSERT_TRUE(sc.fr.WritePNG(path));
    auto back = engine::Texture2D::LoadFromFile(path);
    ASSERT_EQ(back->width(), 108);
    ASSERT_EQ(back->height(), 192);
    // PNG is lossless, so the pixels must come back exactly, in the picture's own bottom-to-top
    // row order.
    EXPECT_EQ(back->GetPixels32(), sc.Pixels());
    EXPECT_TRUE(Close(back->GetPixel32(35, 115), kBlue));   // upper-left stays upper-left

    EXPECT_FALSE(sc.fr.WritePNG(sc.h.dataDir() + "/no/such/folder/frame.png"));
    EXPECT_TRUE(sc.h.log().Contains("could not be written"));
}

}  // namespace
