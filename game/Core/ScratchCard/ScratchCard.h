#pragma once
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Material.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture2D.h"
#include "game/Core/Triangle.h"

namespace engine {
class MeshFilter;
class Renderer;
class SpriteRenderer;
class RectTransform;
}  // namespace engine

namespace Vantrel {

class ScratchCardRenderer;
class ScratchCardInput;

// The erasable mask of one dirty surface. The mask holds per texel how much
// of the surface is scratched away (0 intact, 1 gone). Positions are image
// pixels of the surface picture, (0, 0) its lower-left corner.
class ScratchCard : public engine::Component {
public:
    enum class ScratchMode { Erase = 0, Restore = 1 };
    // Divides the picture's size to give the mask's; also the spacing of a
    // line's stamps in image pixels.
    enum class Quality { Low = 4, Medium = 2, High = 1 };

    static constexpr const char* BlendOpShaderParam = "_BlendOpValue";
    static constexpr const char* SourceTexProperty = "_SourceTex";

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Transform> Surface;
    Quality RenderTextureQuality = Quality::High;
    std::shared_ptr<engine::Material> Eraser;
    std::shared_ptr<engine::Material> Progress;
    std::shared_ptr<engine::Material> ScratchSurface;
    std::shared_ptr<engine::RenderTexture> RenderTexture;
    // Stamp size = BrushScale x the eraser picture's size, in image pixels.
    engine::Vector2 BrushScale{1, 1};
    // The card's own input: any finger scratches the card under itself.
    bool InputEnabled = true;
    engine::Vector2 imageSize;

    ScratchCard();
    ~ScratchCard() override;

    ScratchMode Mode() const { return _mode; }
    // Also sets the eraser's blend operation: add for Erase, reverse
    // subtract for Restore.
    void SetMode(ScratchMode mode);
    bool IsScratched() const;
    bool IsScratching() const;

    void ScratchHole(engine::Vector2 position);
    void ScratchLine(engine::Vector2 startPosition, engine::Vector2 endPosition);
    void ScratchHoleCenter();
    void FillInstantly();
    void ClearInstantly();
    // The next frame fills the mask with its start value again.
    void Clear();
    void ResetRenderTexture();
    engine::Vector2 GetTextureSize() const { return imageSize; }
    // A readable copy of the mask.
    std::shared_ptr<engine::Texture2D> GetScratchTexture();
    // Starts the card again on `texture`: the mask becomes a copy of it and
    // the surface draws it.
    void SetScratchTexture(std::shared_ptr<engine::Texture2D> texture);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<ScratchCard>& t);

private:
    void Init();
    void GetScratchBounds();
    void UpdateCard();
    engine::Vector2 ScreenToImage(engine::Vector2 screen) const;

    ScratchMode _mode = ScratchMode::Erase;
    std::unique_ptr<ScratchCardRenderer> cardRenderer;
    std::unique_ptr<ScratchCardInput> cardInput;
    Triangle triangle;
    engine::Ref<engine::SpriteRenderer> surfaceSpriteRenderer;
    engine::Ref<engine::MeshFilter> surfaceMeshFilter;
    engine::Ref<engine::Renderer> surfaceRenderer;
    engine::Ref<engine::RectTransform> surfaceRectTransform;
    engine::Vector2 boundsSize;
    bool isCanvasOverlay = false;
    bool isFirstFrame = true;
    int lastFrameId = 0;
};

}  // namespace Vantrel
