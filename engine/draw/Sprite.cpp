/*
 * Cuts sprites from textures and converts their texel rect into local units and texture
 * coordinates.
 */
#include "engine/draw/Sprite.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float ppu) {
    if (!texture) throw std::invalid_argument("Sprite::Create needs a texture");
    // Written as a negated test so that NaN is refused along with zero and negatives; bounds()
    // divides by this value.
    if (!(ppu > 0.0f)) throw std::invalid_argument("Sprite::Create: pixelsPerUnit must be positive");
    auto s = std::make_shared<Sprite>();
    if (rect.width == 0 || rect.height == 0)
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = ppu;
    s->name = s->texture->name;
    return s;
}

Bounds Sprite::bounds() const {
    Vector3 size{rect.width / pixelsPerUnit, rect.height / pixelsPerUnit, 0};
    // A 200 x 100 rect at 100 pixels per unit is 2 x 1 units; pivot (0, 0) puts its centre at (1,
    // 0.5).
    Vector3 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    return Bounds(centre, size);
}

Rect Sprite::uvRect() const {
    if (!texture) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
