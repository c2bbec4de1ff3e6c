/*
 * Refresh replaces the alpha of the sprite's colour instead of multiplying it, so a value other
 * code put there is lost; red, green and blue stay.
 */
#include "engine/draw/LiquidEffect2D.h"

#include "engine/draw/SpriteRenderer.h"

namespace engine {

void LiquidEffect2D::Refresh() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color.a = Mathf::Clamp01(alpha);
}

void LiquidEffect2D::Reflect(TypeInfo<LiquidEffect2D>& t) {
    t.Base<Component>();
    t.Field("alpha", &LiquidEffect2D::alpha);
    t.Method("Refresh", &LiquidEffect2D::Refresh);
}

ENGINE_REGISTER_TYPE(LiquidEffect2D, "LiquidEffect2D")

}  // namespace engine
