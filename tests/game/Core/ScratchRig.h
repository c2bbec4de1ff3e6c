#pragma once
// A small scene with a main camera and one scratch card on a sprite surface,
// set up through its ScratchCardManager as scene data would.
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture2D.h"
#include "engine/testing/Harness.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

namespace rig {

using Mode = Vantrel::ScratchCard::ScratchMode;
using Quality = Vantrel::ScratchCard::Quality;

// An eraser picture of w x h texels, every alpha `a`.
inline std::shared_ptr<engine::Texture2D> Brush(int w, int h, uint8_t a = 255) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->Fill({255, 255, 255, a});
    return t;
}

// An orthographic camera at z = -10 seeing 10 world units of height.
inline engine::Camera& MainCamera(engine::Scene& s, bool orthographic = true) {
    auto& o = s.CreateObject("Main Camera");
    o.tag = "MainCamera";
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographic = orthographic;
    o.transform().SetPosition({0, 0, -10});
    return cam;
}

struct CardOptions {
    int imageW = 64, imageH = 64;
    float pixelsPerUnit = 64;   // the surface is imageW / 64 world units wide
    Quality quality = Quality::High;
    Mode mode = Mode::Erase;
    std::shared_ptr<engine::Texture> eraser = Brush(1, 1);
    bool input = false;
    bool pictureHasAlpha = false;
    std::shared_ptr<engine::Texture2D> picture;   // default: opaque
};

struct Card {
    engine::GameObject* root = nullptr;
    engine::GameObject* surface = nullptr;
    Vantrel::ScratchCardManager* manager = nullptr;
    Vantrel::ScratchCard* card = nullptr;
    Vantrel::EraseProgress* progress = nullptr;

    engine::RenderTexture& mask() const { return *card->RenderTexture; }
    uint8_t at(int x, int y) const { return mask().GetPixel32(x, y).r; }
    // Texels whose red is not 0.
    int Marked() const {
        int n = 0;
        const engine::Texture& m = mask();
        for (size_t i = 0; i < m.pixelCount(); ++i) n += m.pixels32()[i].r != 0;
        return n;
    }
};

// Built inactive and activated at the end, so the manager wakes with its
// fields set, as it does when a scene loads. The card starts on the next frame.
inline Card MakeCard(engine::Scene& s, const CardOptions& o = {}) {
    Card c;
    c.root = &s.CreateObject("Dirt");
    c.root->SetActive(false);
    c.surface = &s.CreateObject("Surface", &c.root->transform());
    c.surface->AddComponent<engine::SpriteRenderer>();
    c.card = &c.root->AddComponent<Vantrel::ScratchCard>();
    c.card->RenderTextureQuality = o.quality;
    c.card->InputEnabled = o.input;
    c.progress = &c.root->AddComponent<Vantrel::EraseProgress>();
    c.progress->Card = c.card;
    c.manager = &c.root->AddComponent<Vantrel::ScratchCardManager>();
    auto picture = o.picture;
    if (!picture) {
        picture = std::make_shared<engine::Texture2D>(o.imageW, o.imageH);
        picture->Fill({90, 70, 40, 255});
    }
    c.manager->ScratchSurfaceSprite = engine::Sprite::Create(picture, {}, {0.5f, 0.5f}, o.pixelsPerUnit);
    c.manager->ScratchSurfaceSpriteHasAlpha = o.pictureHasAlpha;
    c.manager->RenderType = Vantrel::ScratchCardManager::ScratchCardRenderType::SpriteSurface;
    c.manager->SpriteCard = c.surface;
    c.manager->Card = c.card;
    c.manager->Progress = c.progress;
    c.manager->EraseTexture = o.eraser;
    c.manager->Mode = o.mode;
    c.root->SetActive(true);
    return c;
}

// The surface measures a tool passes to Helper::WorldToScratchPixel, as the
// card takes them for an orthographic camera.
inline engine::Vector2 BoundsOf(const Card& c) {
    engine::Vector3 b = c.surface->GetComponent<engine::SpriteRenderer>()->bounds().size();
    return {b.x, b.y};
}

}  // namespace rig
