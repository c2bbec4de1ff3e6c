#pragma once
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Material.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "game/Core/ScratchCard/ScratchCard.h"

namespace Vantrel {

class EraseProgress;

// Sets up one scratch card when it is created: the card's materials, mode
// and brush scale, and which of three surface objects shows it.
class ScratchCardManager : public engine::Component {
public:
    enum class ScratchCardRenderType { MeshSurface = 0, SpriteSurface = 1, ImageSurface = 2 };

    engine::Ref<engine::Camera> MainCamera;
    ScratchCardRenderType RenderType = ScratchCardRenderType::MeshSurface;
    std::shared_ptr<engine::Sprite> ScratchSurfaceSprite;
    // The picture has transparent parts: measure with the cut-off progress shader.
    bool ScratchSurfaceSpriteHasAlpha = false;
    float MaskProgressCutOffValue = 0.33f;
    std::shared_ptr<engine::Texture> EraseTexture;
    engine::Vector2 EraseTextureScale{1, 1};
    bool InputEnabled = true;
    engine::Ref<ScratchCard> Card;
    ScratchCard::ScratchMode Mode = ScratchCard::ScratchMode::Erase;
    engine::Ref<EraseProgress> Progress;
    engine::Ref<engine::GameObject> MeshCard;
    engine::Ref<engine::GameObject> SpriteCard;
    engine::Ref<engine::GameObject> ImageCard;
    // The game's own scratch shaders unless the scene names others.
    std::shared_ptr<engine::Shader> MaskShader;
    std::shared_ptr<engine::Shader> BrushShader;
    std::shared_ptr<engine::Shader> MaskProgressShader;
    std::shared_ptr<engine::Shader> MaskProgressCutOffShader;

    ScratchCardManager();

    void SetEraseTexture(std::shared_ptr<engine::Texture> texture);
    void ResetScratchCard();

    void Awake() override;

    static void Reflect(engine::TypeInfo<ScratchCardManager>& t);

private:
    std::shared_ptr<engine::Material> eraserMaterial;
};

}  // namespace Vantrel
