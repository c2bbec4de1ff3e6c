/*
 * Creates the mask of a surface and turns pointer positions into stamps on it. Init measures the
 * surface, then builds the input and the renderer and joins them: a screen point passes through
 * ScreenToImage to picture pixels and returns as a hole or line for the renderer. Outside callers
 * stamp or fill through the same renderer. Its IsScratched flag is the shared signal that the mask
 * may have changed, which EraseProgress polls. Until Init has run, the stamping and filling calls
 * do nothing.
 */
#include "game/Core/ScratchCard/ScratchCard.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ScratchCard/ScratchCardInput.h"
#include "game/Core/ScratchCard/ScratchCardRenderer.h"
#include "game/Core/ScratchCard/ScratchMapping.h"
#include "game/Core/ScratchCard/ScratchMask.h"

namespace Vantrel {

using engine::Vector2;
using engine::Vector3;

// Defined here because the header only forward-declares the renderer and input, and unique_ptr
// needs the complete types to destroy them.
ScratchCard::ScratchCard() = default;
ScratchCard::~ScratchCard() = default;

void ScratchCard::SetMode(ScratchMode mode) {
    _mode = mode;
    // Only later stamps are affected. The mask keeps its contents until Clear has it refilled with
    // the new mode's start value.
    if (Eraser) Eraser->SetInt(BlendOpShaderParam, mode == ScratchMode::Erase ? 0 : 2);
}

bool ScratchCard::IsScratched() const { return cardRenderer && cardRenderer->IsScratched; }

bool ScratchCard::IsScratching() const { return cardInput && cardInput->IsScratching(); }

void ScratchCard::Start() { Init(); }

void ScratchCard::Init() {
    // Measured first: the renderer below takes imageSize and the triangle is built from
    // boundsSize.
    GetScratchBounds();
    // A fresh input starts with no handlers, so running Init again does not subscribe them twice.
    cardInput = std::make_unique<ScratchCardInput>(*this);
    cardInput->OnScratchStart.Add([this] {
        if (cardRenderer) cardRenderer->IsScratched = false;
    });
    cardInput->OnScratchHole.Add([this](Vector2 p) {
        if (cardRenderer) cardRenderer->ScratchHole(p);
    });
    cardInput->OnScratchLine.Add([this](Vector2 s, Vector2 e) {
        if (cardRenderer) cardRenderer->ScratchLine(s, e);
    });
    cardInput->OnScratch = [this](Vector2 screen) { return ScreenToImage(screen); };
    // Reset before the assignment, which alone would construct the new renderer while the old one
    // was still alive.
    cardRenderer.reset();   // releases the previous mask
    cardRenderer = std::make_unique<ScratchCardRenderer>(*this, imageSize);
    cardRenderer->CreateRenderTexture();
    const float w = boundsSize.x, h = boundsSize.y;
    // Lower-left, upper-left and upper-right corners around the centre, with their texture
    // coordinates. A boundsSize of (4, 2) gives (-2, -1), (-2, 1) and (2, 1).
    triangle = Triangle({-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {0, 0}, {0, 1}, {1, 1});
}

void ScratchCard::GetScratchBounds() {
    // Init can run again, so references found on an earlier surface are dropped first.
    surfaceRenderer = nullptr;
    surfaceSpriteRenderer = nullptr;
    surfaceMeshFilter = nullptr;
    surfaceRectTransform = nullptr;
    if (!Surface) {
        engine::Log::Error(name() + ": ScratchCard has no Surface");
        return;
    }
    engine::GameObject& s = Surface->gameObject();
    // Having no camera counts as not perspective, so world sizes are used.
    const bool perspective = MainCamera && !MainCamera->orthographic;
    if (auto* r = s.GetComponent<engine::Renderer>()) {
        surfaceRenderer = r;
        if (r->sharedMaterial)
            if (auto tex = r->sharedMaterial->mainTexture())
                imageSize = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        surfaceMeshFilter = s.GetComponent<engine::MeshFilter>();
        surfaceSpriteRenderer = s.GetComponent<engine::SpriteRenderer>();
        const Vector3 world = r->bounds().size();
        if (surfaceMeshFilter) {
            // Perspective takes the mesh's own size and the flat case the world size: an unrotated
            // mesh 10 wide at scale 0.5 gives 10 here and 5 below.
            if (perspective && surfaceMeshFilter->sharedMesh) {
                const Vector3 own = surfaceMeshFilter->sharedMesh->bounds().size();
                boundsSize = {own.x, own.y};
            } else {
                boundsSize = {world.x, world.y};
            }
        } else if (surfaceSpriteRenderer && perspective && surfaceSpriteRenderer->sprite) {
            const Vector3 own = surfaceSpriteRenderer->sprite->bounds().size();
            boundsSize = {own.x, own.y};
        } else {
            boundsSize = {world.x, world.y};
        }
    } else if (auto* rt = s.GetComponent<engine::RectTransform>()) {
        surfaceRectTransform = rt;
        if (auto* canvas = s.GetComponentInParent<engine::Canvas>(true))
            isCanvasOverlay = canvas->effectiveRenderMode() == engine::RenderMode::ScreenSpaceOverlay;
        const engine::Rect rect = rt->rect();
        imageSize = {rect.width, rect.height};
        const Vector3 l = Surface->lossyScale();
        // A 400 x 200 rect at scale 0.5 gives (200, 100) in the flat case and stays (400, 200) in
        // perspective. The picture size is the unscaled rect either way.
        boundsSize = (!perspective || isCanvasOverlay) ? Vector2{imageSize.x * l.x, imageSize.y * l.y} : imageSize;
    } else {
        engine::Log::Error(s.name + ": the scratch surface has neither a renderer nor a RectTransform");
    }
}

Vector2 ScratchCard::ScreenToImage(Vector2 screen) const {
    if (!Surface) return {};
    const engine::Camera* cam = MainCamera.get();
    if (isCanvasOverlay || (cam && cam->orthographic)) {
        // On an overlay canvas screen pixels already serve as world units, so the point needs no
        // camera.
        const Vector3 world = isCanvasOverlay ? Vector3{screen.x, screen.y, 0}
                                              : cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        return ScratchMapping::Flat(*Surface, world, boundsSize, imageSize);
    }
    if (!cam) return {};
    return ScratchMapping::Along(*Surface, cam->ScreenPointToRay({screen.x, screen.y, 0}), triangle, imageSize);
}

void ScratchCard::Update() { UpdateCard(); }

void ScratchCard::UpdateCard() {
    const int frame = engine::Time::frameCount();
    // Lets the work run once per frame, so a second call cannot stamp the same input again. As
    // lastFrameId starts at 0, a call in frame 0 returns here too.
    if (frame == lastFrameId) return;
    if (cardInput) cardInput->Update();
    // The fill has to come before this frame's stamps, or it would wipe them out.
    if (isFirstFrame) {
        // Restore starts from a full mask and works down to 0; Erase starts from an empty one and
        // works up to 1.
        if (cardRenderer)
            cardRenderer->FillRenderTextureWithColor(_mode == ScratchMode::Restore ? engine::Color{1, 1, 1, 1}
                                                                                 : engine::Color{0, 0, 0, 0});
        isFirstFrame = false;
        if (surfaceSpriteRenderer) surfaceSpriteRenderer->color = engine::Color::white();
    }
    if (cardInput && cardInput->IsScratching()) cardInput->Scratch();
    lastFrameId = frame;
}

void ScratchCard::ScratchHole(Vector2 position) {
    if (!cardRenderer) return;
    cardRenderer->ScratchHole(position);
    // Raised so that EraseProgress measures the result; the other direct stamps and fills do the
    // same.
    cardRenderer->IsScratched = true;
}

void ScratchCard::ScratchLine(Vector2 startPosition, Vector2 endPosition) {
    if (!cardRenderer) return;
    cardRenderer->ScratchLine(startPosition, endPosition);
    cardRenderer->IsScratched = true;
}

void ScratchCard::ScratchHoleCenter() {
    if (!cardRenderer) return;
    cardRenderer->ScratchHoleCenter();
    cardRenderer->IsScratched = true;
}

void ScratchCard::FillInstantly() {
    if (!cardRenderer) return;
    cardRenderer->FillRenderTextureWithColor({1, 1, 1, 1});
    cardRenderer->IsScratched = true;
}

void ScratchCard::ClearInstantly() {
    if (!cardRenderer) return;
    cardRenderer->FillRenderTextureWithColor({0, 0, 0, 0});
    cardRenderer->IsScratched = true;
}

void ScratchCard::Clear() {
    // The fill itself waits for the next UpdateCard, while the flag below goes up at once.
    isFirstFrame = true;
    if (cardRenderer) cardRenderer->IsScratched = true;
}

void ScratchCard::ResetRenderTexture() {
    // The new texture has no start value yet, so Clear follows to schedule the fill.
    if (cardRenderer) cardRenderer->CreateRenderTexture();
    Clear();
}

std::shared_ptr<engine::Texture2D> ScratchCard::GetScratchTexture() {
    // Null until the mask exists, so callers have to check the result.
    if (!RenderTexture || !RenderTexture->IsCreated()) return nullptr;
    auto tex = std::make_shared<engine::Texture2D>(RenderTexture->width(), RenderTexture->height(),
                                                   engine::TextureFormat::RGBA32, false);
    // A straight copy: reading through the active target would count as a write to the mask.
    engine::Graphics::CopyTexture(static_cast<const engine::Texture&>(*RenderTexture), *tex);
    return tex;
}

void ScratchCard::SetScratchTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) return;
    // Rebuilds the renderer and measures the surface again before the texture is copied in.
    Init();
    ClearInstantly();
    if (RenderTexture) {
        auto* tracked = dynamic_cast<ScratchMask*>(RenderTexture.get());
        // A ScratchMask is told before and after the write, so the blit must stay between the two
        // calls; a plain RenderTexture needs neither.
        if (tracked) tracked->BeforeWrite();
        engine::Graphics::Blit(texture, RenderTexture);
        if (tracked) tracked->AfterWriteAll();
    }
    if (Progress && Progress->HasProperty(SourceTexProperty)) Progress->SetTexture(SourceTexProperty, texture);
    if (ScratchSurface) ScratchSurface->SetMainTexture(texture);
    if (cardRenderer) cardRenderer->IsScratched = true;
}

void ScratchCard::OnDestroy() {
    // The input goes first because its handlers lead to the renderer.
    cardInput.reset();
    cardRenderer.reset();
}

void ScratchCard::Reflect(engine::TypeInfo<ScratchCard>& t) {
    t.Base<engine::Component>();
    t.Field("MainCamera", &ScratchCard::MainCamera);
    t.Field("Surface", &ScratchCard::Surface);
    t.Field("RenderTextureQuality", &ScratchCard::RenderTextureQuality);
    t.Field("Eraser", &ScratchCard::Eraser);
    t.Field("Progress", &ScratchCard::Progress);
    t.Field("ScratchSurface", &ScratchCard::ScratchSurface);
    t.Field("BrushScale", &ScratchCard::BrushScale);
    t.Field("InputEnabled", &ScratchCard::InputEnabled);
    t.Field("_mode", &ScratchCard::_mode);
    t.Method("FillInstantly", &ScratchCard::FillInstantly);
    t.Method("ClearInstantly", &ScratchCard::ClearInstantly);
    t.Method("Clear", &ScratchCard::Clear);
    t.Method("ResetRenderTexture", &ScratchCard::ResetRenderTexture);
    t.Method("ScratchHoleCenter", &ScratchCard::ScratchHoleCenter);
}

}  // namespace Vantrel

// The numbers repeat those of the C++ enums and must change with them. A Quality is also a
// divisor: Low turns a picture 1024 wide into a mask 256 wide.
ENGINE_REGISTER_ENUM(Vantrel::ScratchCard::ScratchMode, {{"Erase", 0}, {"Restore", 1}})
ENGINE_REGISTER_ENUM(Vantrel::ScratchCard::Quality, {{"Low", 4}, {"Medium", 2}, {"High", 1}})
ENGINE_REGISTER_TYPE(Vantrel::ScratchCard, "Vantrel::ScratchCard")
