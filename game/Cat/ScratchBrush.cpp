/*
 * Measures a card's surface into sizes and a mapping triangle, and turns successive image pixels
 * into ScratchHole and ScratchLine calls. A tool such as WaterGun measures once, then converts its
 * tip to a pixel and hands it to StrokeStep, which updates the tool's own fields through the
 * references in Stroke. NewStroke cuts that chain, while PointerWorld and Follow move the tool
 * itself.
 */
#include "game/Cat/ScratchBrush.h"

#include <cmath>

#include "engine/draw/Material.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ScratchCard/ScratchCard.h"

using engine::Vector2;
using engine::Vector3;

void ScratchBrush::InitScratchGeometry(SizeFrom kind, const Vantrel::ScratchCard& card, const engine::Camera* cam,
                                       Vector2& imageSize, Vector2& boundsSize, bool& isCanvasOverlay,
                                       Triangle& triangle) {
    const bool fromTexture = kind == SizeFrom::Texture;
    if (!fromTexture) imageSize = card.imageSize;
    engine::GameObject* surface = card.Surface ? &card.Surface->gameObject() : nullptr;
    if (auto* r = surface ? surface->GetComponent<engine::Renderer>() : nullptr) {
        if (fromTexture) {
            // Stays in force when the renderer has no material or the material has no texture.
            imageSize = {1024, 1024};
            if (r->sharedMaterial)
                if (auto tex = r->sharedMaterial->mainTexture())
                    imageSize = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        }
        const Vector3 b = r->bounds().size();
        boundsSize = {b.x, b.y};
    } else if (auto* rt = surface ? surface->GetComponent<engine::RectTransform>() : nullptr) {
        // Without a parent canvas the caller's isCanvasOverlay is left as it was.
        if (auto* canvas = surface->GetComponentInParent<engine::Canvas>(true))
            isCanvasOverlay = canvas->effectiveRenderMode() == engine::RenderMode::ScreenSpaceOverlay;
        const engine::Rect rect = rt->rect();
        if (fromTexture) imageSize = {rect.width, rect.height};
        const Vector3 scale = card.Surface->lossyScale();
        if ((cam && cam->orthographic) || isCanvasOverlay)
            boundsSize = {rect.width * scale.x, rect.height * scale.y};
        else
            boundsSize = imageSize;
    } else if (!fromTexture) {
        // In Texture mode a card without a renderer or rectangle leaves both sizes as the caller
        // passed them.
        boundsSize = imageSize;
    }
    const float w = boundsSize.x, h = boundsSize.y;
    triangle = Triangle({-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {0, 0}, {0, 1}, {1, 1});
}

ScratchBrush::Stamp ScratchBrush::StrokeStep(Vantrel::ScratchCard& card, Vector2 pixel, Stroke stroke, LineRule rule) {
    float unused = 0;
    float& acc = stroke.accDistance ? *stroke.accDistance : unused;
    if (!stroke.hasLastScratch) {
        card.ScratchHole(pixel);
        stroke.lastScratchPos = pixel;
        stroke.hasLastScratch = true;
        acc = 0;
        return Stamp::Hole;
    }
    // Measured from the last stamp, not the last call, so small moves that draw nothing still
    // count towards the next line.
    const float d = Vector2::Distance(stroke.lastScratchPos, pixel);
    bool draw = false;
    switch (rule.kind) {
        case LineRule::Kind::Accumulated:
            // With spacing 10 and minDistance 2, a tip resting 1.5 from the last stamp adds 1.5
            // per call and draws on the seventh (10.5); a tip 2 away draws at once.
            acc += d;
            draw = acc >= rule.spacing || d >= rule.minDistance;
            break;
        case LineRule::Kind::Either: draw = d >= rule.spacing || d >= rule.minDistance; break;
        case LineRule::Kind::Beyond: draw = d > rule.spacing; break;
    }
    if (!draw) return Stamp::None;
    card.ScratchLine(stroke.lastScratchPos, pixel);
    stroke.lastScratchPos = pixel;
    if (rule.kind == LineRule::Kind::Accumulated) acc = 0;
    return Stamp::Line;
}

void ScratchBrush::NewStroke(Stroke stroke) {
    stroke.hasLastScratch = false;
    if (stroke.accDistance) *stroke.accDistance = 0;
}

Vector3 ScratchBrush::Follow(Vector3 from, Vector3 target, float k, float dt) {
    target.z = from.z;
    // The clamp keeps a long frame from overshooting: k = 6 and dt = 0.02 cover 12% of the way, dt
    // = 0.5 exactly all of it.
    return from + (target - from) * engine::Mathf::Clamp01(dt * k);
}

Vector3 ScratchBrush::PointerWorld(const engine::Camera& cam, Vector2 screen, float toolZ) {
    const float depth = std::fabs(cam.transform().position().z - toolZ);
    return cam.ScreenToWorldPoint({screen.x, screen.y, depth});
}
