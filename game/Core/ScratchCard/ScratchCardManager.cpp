/*
 * Completes a scratch card's setup and puts its picture on one of three scene objects. Awake does
 * the wiring in one pass: camera and materials first, then the surface object that RenderType
 * selects, which draws with the card's surface material. A camera, surface, eraser or progress
 * material already on the card is kept, while brush scale and mode are overwritten. The shaders
 * are read only during that pass, so replacing one later leaves the materials built from it
 * unchanged. SetEraseTexture and ResetScratchCard act on the result afterwards.
 */
#include "game/Core/ScratchCard/ScratchCardManager.h"

#include "engine/core/Log.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/Core/ScratchCard/ScratchShaders.h"

namespace Vantrel {

using engine::Material;

// The shaders are looked up at construction, so defaults are in place before Awake builds
// materials from them.
ScratchCardManager::ScratchCardManager()
    : MaskShader(engine::Shader::Find(ScratchShaders::kMask)),
      BrushShader(engine::Shader::Find(ScratchShaders::kBrush)),
      MaskProgressShader(engine::Shader::Find(ScratchShaders::kMaskProgress)),
      MaskProgressCutOffShader(engine::Shader::Find(ScratchShaders::kMaskProgressCutOff)) {}

void ScratchCardManager::Awake() {
    if (!Card) {
        engine::Log::Error("ScratchCard is null!");
        return;
    }
    ScratchCard& card = *Card;
    // The card's own camera wins, then the manager's, then the engine's main camera.
    if (!card.MainCamera) card.MainCamera = MainCamera ? MainCamera.get() : engine::Camera::main();
    if (!card.ScratchSurface) {
        card.ScratchSurface = std::make_shared<Material>(MaskShader);
        // With no sprite set, the new material gets a null main texture. A material the card
        // brought along keeps the texture it has.
        card.ScratchSurface->SetMainTexture(ScratchSurfaceSprite ? ScratchSurfaceSprite->texture : nullptr);
    }
    // A surface material the card already carries is the one its surface draws with.
    const std::shared_ptr<Material> surfaceMaterial = card.ScratchSurface;
    if (!card.Eraser) {
        // eraserMaterial is set only on this path. If the card already has an eraser it stays
        // null, and SetEraseTexture then does nothing.
        eraserMaterial = std::make_shared<Material>(BrushShader);
        eraserMaterial->SetMainTexture(EraseTexture);
        card.Eraser = eraserMaterial;
    }
    card.BrushScale = EraseTextureScale;
    card.SetMode(Mode);
    // ScratchSurfaceSpriteHasAlpha matters only when the progress material is built here; one
    // already on the card is used whatever the flag says.
    if (!card.Progress)
        card.Progress =
            std::make_shared<Material>(ScratchSurfaceSpriteHasAlpha ? MaskProgressCutOffShader : MaskProgressShader);

    switch (RenderType) {
        case ScratchCardRenderType::MeshSurface: {
            // A missing object ends Awake before any of the three is switched on or off and before
            // card.Surface is set. The materials, brush scale and mode above have been applied by
            // then.
            if (!MeshCard) {
                engine::Log::Error(name() + ": MeshCard is not set");
                return;
            }
            MeshCard->SetActive(true);
            if (SpriteCard) SpriteCard->SetActive(false);
            if (ImageCard) ImageCard->SetActive(false);
            // Set before the renderer lookup, so the card has its surface transform even when the
            // lookup fails and only logs.
            card.Surface = MeshCard->transform();
            if (auto* r = MeshCard->GetComponent<engine::MeshRenderer>()) r->sharedMaterial = surfaceMaterial;
            else engine::Log::Error(MeshCard->name + ": the mesh surface has no MeshRenderer");
            break;
        }
        case ScratchCardRenderType::SpriteSurface: {
            if (!SpriteCard) {
                engine::Log::Error(name() + ": SpriteCard is not set");
                return;
            }
            if (MeshCard) MeshCard->SetActive(false);
            SpriteCard->SetActive(true);
            if (ImageCard) ImageCard->SetActive(false);
            card.Surface = SpriteCard->transform();
            if (auto* r = SpriteCard->GetComponent<engine::SpriteRenderer>()) {
                // The sprite renderer holds the sprite itself, so it is assigned here in addition
                // to the material; the mesh case assigns a material alone.
                r->sprite = ScratchSurfaceSprite;
                r->sharedMaterial = surfaceMaterial;
            } else {
                engine::Log::Error(SpriteCard->name + ": the sprite surface has no SpriteRenderer");
            }
            break;
        }
        case ScratchCardRenderType::ImageSurface: {
            if (!ImageCard) {
                engine::Log::Error(name() + ": ImageCard is not set");
                return;
            }
            if (MeshCard) MeshCard->SetActive(false);
            if (SpriteCard) SpriteCard->SetActive(false);
            ImageCard->SetActive(true);
            card.Surface = ImageCard->transform();
            if (auto* img = ImageCard->GetComponent<engine::Image>()) {
                img->sprite = ScratchSurfaceSprite;
                img->material = surfaceMaterial;
            } else {
                engine::Log::Error(ImageCard->name + ": the image surface has no Image");
            }
            break;
        }
    }
}

// Has no effect before Awake, because the eraser material does not exist yet.
void ScratchCardManager::SetEraseTexture(std::shared_ptr<engine::Texture> texture) {
    if (eraserMaterial) eraserMaterial->SetMainTexture(std::move(texture));
}

void ScratchCardManager::ResetScratchCard() {
    if (Card) Card->ResetRenderTexture();
}

// Each string is registered with the member beside it, so renaming a member leaves its registered
// name as it was. eraserMaterial is state built by Awake and is not listed.
void ScratchCardManager::Reflect(engine::TypeInfo<ScratchCardManager>& t) {
    t.Base<engine::Component>();
    t.Field("MainCamera", &ScratchCardManager::MainCamera);
    t.Field("RenderType", &ScratchCardManager::RenderType);
    t.Field("ScratchSurfaceSprite", &ScratchCardManager::ScratchSurfaceSprite);
    t.Field("ScratchSurfaceSpriteHasAlpha", &ScratchCardManager::ScratchSurfaceSpriteHasAlpha);
    t.Field("MaskProgressCutOffValue", &ScratchCardManager::MaskProgressCutOffValue);
    t.Field("EraseTexture", &ScratchCardManager::EraseTexture);
    t.Field("EraseTextureScale", &ScratchCardManager::EraseTextureScale);
    t.Field("InputEnabled", &ScratchCardManager::InputEnabled);
    t.Field("Card", &ScratchCardManager::Card);
    t.Field("Mode", &ScratchCardManager::Mode);
    t.Field("Progress", &ScratchCardManager::Progress);
    t.Field("MeshCard", &ScratchCardManager::MeshCard);
    t.Field("SpriteCard", &ScratchCardManager::SpriteCard);
    t.Field("ImageCard", &ScratchCardManager::ImageCard);
    t.Field("MaskShader", &ScratchCardManager::MaskShader);
    t.Field("BrushShader", &ScratchCardManager::BrushShader);
    t.Field("MaskProgressShader", &ScratchCardManager::MaskProgressShader);
    t.Field("MaskProgressCutOffShader", &ScratchCardManager::MaskProgressCutOffShader);
    t.Method("ResetScratchCard", &ScratchCardManager::ResetScratchCard);
}

}  // namespace Vantrel

// The numbers repeat the values in the enum's declaration, so a new or renumbered surface type has
// to be changed in both places.
ENGINE_REGISTER_ENUM(Vantrel::ScratchCardManager::ScratchCardRenderType,
                     {{"MeshSurface", 0}, {"SpriteSurface", 1}, {"ImageSurface", 2}})
ENGINE_REGISTER_TYPE(Vantrel::ScratchCardManager, "Vantrel::ScratchCardManager")
