#pragma once
// A picture cut from a texture: rect in texels (lower-left origin), pivot
// as a fraction of the rect (0.5, 0.5 = centre), pixelsPerUnit texels per
// world unit.
//
// Sprite assets load from a .png (the whole texture, centred pivot, 100
// pixels per unit) or from a small JSON description:
//   {"texture": "textures/rug.png", "rect": [0, 0, 256, 128],
//    "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [16, 16, 16, 16]}
// where only "texture" is required. The border (left, bottom, right, top,
// in texels) is the frame a sliced image keeps unstretched.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Texture2D.h"

namespace engine {

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;   // x left, y bottom, z right, w top

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

    // rect defaults to the whole texture when its size is zero.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    // In the sprite's own units, centred as the pivot puts it.
    Bounds bounds() const;
    Rect textureRect() const { return rect; }
    Vector2 pivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
    // rect as 0…1 texture coordinates.
    Rect uvRect() const;
};

}  // namespace engine
