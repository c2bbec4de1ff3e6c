#pragma once
// A sprite (or a plain colour without one) filling its rectangle.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Material;
class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;   // "imageType" in scene data
    FillMethod fillMethod = FillMethod::Radial360;
    // Filled images show this fraction (read clamped to 0...1), from fillOrigin.
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Drawn through this material when set (a scratch card's surface).
    std::shared_ptr<Material> material;

    float clampedFillAmount() const { return Mathf::Clamp01(fillAmount); }
    // Sprite texels per rectangle unit: the sprite's pixelsPerUnit over the
    // canvas scaler's referencePixelsPerUnit (1 without a sprite).
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixels (scaled by the canvas
    // scaler's referencePixelsPerUnit); anchors collapse to anchorMin.
    void SetNativeSize();

    static void Reflect(TypeInfo<Image>& t);
};

}  // namespace engine
