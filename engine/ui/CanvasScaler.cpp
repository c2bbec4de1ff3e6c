/*
 * Turns the size of a canvas area into one scale factor, by the rule that uiScaleMode selects.
 * Canvas::UpdateLayout asks for it during layout, and switching the scaler on or off triggers such
 * a layout.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 size) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return defaultSpriteDPI > 0 ? Screen::dpi() / defaultSpriteDPI : 1.0f;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Guards the divisions below; a reference without a positive width and height means no
    // scaling.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float sx = size.x / referenceResolution.x, sy = size.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms makes doubling and halving cancel out: 2160 x 960 against 1080 x 1920
    // gives ratios 2 and 0.5, logs 1 and -1, and at match 0.5 a scale of 2^0 = 1, where a plain
    // average would give 1.25.
    float lw = std::log2(sx), lh = std::log2(sy);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(lw + (lh - lw) * m);
}

// Applies the change at once instead of at the next scheduled layout. A canvas that is not active
// yet can be skipped, because its own OnEnable lays it out.
void CanvasScaler::OnEnable() {
    if (auto* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled()) c->UpdateLayout();
}

void CanvasScaler::OnDisable() {
    if (auto* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled()) c->UpdateLayout();
}

void CanvasScaler::Reflect(TypeInfo<CanvasScaler>& t) {
    t.Base<Component>();
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    t.Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

ENGINE_REGISTER_ENUM(ScaleMode, {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}})
ENGINE_REGISTER_ENUM(ScreenMatchMode, {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}})
ENGINE_REGISTER_TYPE(CanvasScaler, "CanvasScaler")

}  // namespace engine
