/*
 * Works out how sprite pixels map to rectangle units, and sizes the rectangle from that. The
 * sprite's density is divided by the reference density of the root canvas's scaler, or by 100 when
 * there is no scaler.
 */
#include "engine/ui/Image.h"

#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Image::pixelsPerUnit() const {
    if (!sprite) return 1.0f;
    float ref = 100.0f;
    if (Canvas* c = canvas())
        if (auto* s = c->rootCanvas().GetComponent<CanvasScaler>()) ref = s->referencePixelsPerUnit;
    // A density of zero or less on either side falls back to 1, which keeps SetNativeSize from
    // dividing by zero.
    return sprite->pixelsPerUnit > 0 && ref > 0 ? sprite->pixelsPerUnit / ref : 1.0f;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    const float ppu = pixelsPerUnit();
    RectTransform& rt = rectTransform();
    // Anchors go together first, because only then is sizeDelta the full size. A sprite 300 pixels
    // wide at 200 per unit, with reference 100, gives 300 / 2 = 150.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(sprite->rect.size() / ppu);
}

void Image::Reflect(TypeInfo<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite);
    t.Field("imageType", &Image::type);   // "type" names the class in scene data
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillCenter", &Image::fillCenter);
    t.Field("preserveAspect", &Image::preserveAspect);
}

ENGINE_REGISTER_ENUM(ImageType, {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}})
ENGINE_REGISTER_ENUM(FillMethod,
                     {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}})
ENGINE_REGISTER_TYPE(Image, "Image")

}  // namespace engine
