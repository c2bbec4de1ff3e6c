#pragma once
// Small scenes for the renderer tests: a 1080 x 1920 screen seen through an
// orthographic camera of half height 5, drawn into a picture a tenth of the
// screen's size (108 x 192, 19.2 pixels per world unit).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/render/FrameRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace rendertest {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

inline const Color kBackground{0.2f, 0.4f, 0.6f, 0.0f};   // alpha 0: the picture is still opaque
inline const Color32 kBackground32{51, 102, 153, 255};
inline const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

inline std::shared_ptr<engine::Texture2D> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->name = "solid";
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * h, c));
    return t;
}

// 2 x 2, point sampled: red lower-left, green lower-right, blue upper-left, white upper-right.
inline std::shared_ptr<engine::Texture2D> Quadrants() {
    auto t = std::make_shared<engine::Texture2D>(2, 2);
    t->name = "quadrants";
    t->SetPixels32({kRed, kGreen, kBlue, kWhite});
    t->filterMode = engine::FilterMode::Point;
    return t;
}

struct Scene {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Render");
    engine::Camera* cam = nullptr;
    engine::FrameRenderer fr{108, 192};

    Scene() {
        auto& g = s.CreateObject("Main Camera");
        g.tag = "MainCamera";
        g.transform().SetPosition({0, 0, -10});
        cam = &g.AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        cam->backgroundColor = kBackground;
    }

    engine::SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<engine::Texture2D> tex, float ppu,
                                      Vector3 pos = {}) {
        auto& g = s.CreateObject(name);
        g.transform().SetPosition(pos);
        auto& sr = g.AddComponent<engine::SpriteRenderer>();
        sr.sprite = engine::Sprite::Create(std::move(tex), {}, {0.5f, 0.5f}, ppu);
        return sr;
    }

    // An overlay canvas without a scaler: canvas units are screen pixels.
    engine::Canvas& AddCanvas(const std::string& name = "Canvas") {
        auto& g = s.CreateObject(name);
        g.AddComponent<engine::RectTransform>();
        return g.AddComponent<engine::Canvas>();
    }

    // A UI element centred at `pos` (screen pixels from the canvas centre).
    engine::RectTransform& AddRect(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
        auto& g = s.CreateObject(name, &parent);
        auto& rt = g.AddComponent<engine::RectTransform>();
        rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
        return rt;
    }

    Color32 At(int x, int y) const { return fr.GetPixel(x, y); }
    std::vector<Color32> Pixels() const {
        const auto& t = *fr.texture();
        return {t.pixels32(), t.pixels32() + t.pixelCount()};
    }
};

inline std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

inline ::testing::AssertionResult Close(Color32 got, Color32 want, int tolerance = 0) {
    auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance &&
        d(got.a, want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << Str(got) << ", want " << Str(want) << " within " << tolerance;
}

}  // namespace rendertest
