#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Texture2D.h"

namespace Vantrel {

class ScratchCard;
class ScratchMask;

// Draws a card's stamps, lines and fills into its mask. Positions are image
// pixels of the surface picture; the mask has 1/q of that resolution.
//
// Stamps drawn with a textured eraser (the built-in sampling program) are
// placed on whole mask texels, with the eraser picture resampled once per
// stamp size to one texel per mask texel: the engine then adds or
// subtracts them with its vectorised kernel instead of shading every
// fragment. A stamp lands on the texels whose centres its rectangle covers,
// within one texel at its far edges. Erasers with a program of their own
// are drawn through it as they are.
class ScratchCardRenderer {
public:
    // The mask may have changed since it was last measured.
    bool IsScratched = false;

    ScratchCardRenderer(ScratchCard& card, engine::Vector2 imageSize);
    ~ScratchCardRenderer();
    ScratchCardRenderer(const ScratchCardRenderer&) = delete;
    ScratchCardRenderer& operator=(const ScratchCardRenderer&) = delete;

    // A new mask for the card (the old one is released), wired into the
    // card's surface and progress materials.
    void CreateRenderTexture();
    // One stamp centred on `position`, unless no corner of it lies on the mask.
    void ScratchHole(engine::Vector2 position);
    // One stamp centred on the middle of the picture, without the bounds test.
    void ScratchHoleCenter();
    // Stamps about q image pixels apart from start towards end (end itself
    // not stamped), drawn as one mesh.
    void ScratchLine(engine::Vector2 startPosition, engine::Vector2 endPosition);
    // Every mask texel := color. Does not flag the card.
    void FillRenderTextureWithColor(engine::Color color);
    // Frees the mask, the command list and the meshes.
    void Release();

    // The stamp at an image position, as (x, y, w, h) in 0…1 mask coordinates.
    engine::Rect StampRect(engine::Vector2 position) const;
    // At least one corner lies inside the unit square, edges included.
    static bool IsInBounds(const engine::Rect& r);

private:
    struct Plan;
    bool Prepare(Plan& plan);
    void Append(engine::Mesh& mesh, const engine::Rect& r, Plan& plan);
    void Draw(const std::shared_ptr<engine::Mesh>& mesh, Plan& plan);
    std::shared_ptr<engine::Texture> ScaledBrush(const std::shared_ptr<engine::Texture>& source, int w, int h);

    engine::Ref<ScratchCard> scratchCard;
    std::shared_ptr<engine::Mesh> meshHole;
    std::shared_ptr<engine::Mesh> meshLine;
    engine::CommandBuffer commandBuffer{"ScratchCardRenderer"};
    engine::RenderTargetIdentifier rti;
    engine::Bounds localBounds{engine::Vector3{0.5f, 0.5f, 0}, engine::Vector3{1, 1, 0}};
    engine::Vector2 imageSize;

    // Eraser pictures resampled to stamp sizes, for the current eraser picture.
    struct Scaled {
        int w, h;
        std::shared_ptr<engine::Texture2D> texture;
    };
    std::vector<Scaled> scaled_;
    std::weak_ptr<engine::Texture> scaledSource_;
    uint64_t scaledVersion_ = 0;
    // A copy of the card's eraser with the resampled picture as main texture.
    std::shared_ptr<engine::Material> stampMaterial_;
    std::weak_ptr<engine::Material> stampFrom_;
    uint64_t stampFromVersion_ = 0;
};

}  // namespace Vantrel
