// DirtCleaner paints a 64 x 64 pixel stamp under the held pointer into its
// mask, which covers the world rectangle x -5...5, y -3...3.
#include <gtest/gtest.h>

#include "ScratchRig.h"
#include "engine/draw/Shader.h"
#include "game/Core/DirtCleaner.h"
#include "game/Core/ScratchCard/ScratchShaders.h"

namespace {

TEST(DirtCleanerTest, PaintsUnderTheHeldPointerOnly) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);
    auto& dc = s.CreateObject("Cleaner").AddComponent<DirtCleaner>();
    dc.mainCamera = cam;
    dc.dirtMask = std::make_shared<engine::RenderTexture>(320, 192);   // 32 px per world unit
    auto brush = std::make_shared<engine::Material>(engine::Shader::Find(Vantrel::ScratchShaders::kBrush));
    dc.brushMaterial = brush;
    dc.brushTexture = rig::Brush(64, 64);
    auto px = [&](engine::Vector3 w) {
        engine::Vector3 p = cam.WorldToScreenPoint(w);
        return engine::Vector2{p.x, p.y};
    };
    h.touch(0).Down(px({2, 1, 0}));   // mask pixel (224, 128)
    const engine::Texture& m = *dc.dirtMask;
    EXPECT_EQ(m.GetPixel32(224, 128).r, 255);
    EXPECT_EQ(m.GetPixel32(193, 97).r, 255);
    EXPECT_EQ(m.GetPixel32(191, 128).r, 0);
    EXPECT_EQ(m.GetPixel32(224, 160).r, 0);
    h.touch(0).Up();
    h.StepFrame();
    EXPECT_EQ(m.GetPixel32(100, 100).r, 0);
    // Beyond the covered rectangle the point is held at its edge.
    h.touch(0).Down(px({-4.9f, -4, 0}));
    EXPECT_EQ(m.GetPixel32(0, 0).r, 255);
    EXPECT_EQ(m.GetPixel32(31, 31).r, 255);
    EXPECT_EQ(m.GetPixel32(33, 33).r, 0);
}

}  // namespace
