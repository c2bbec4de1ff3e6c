/*
 * Turns drags into strokes on a scratch card and tracks how much of the card is worked. Start
 * picks the camera and prepares the geometry that every later stroke uses to turn a world position
 * into a card pixel. Each drag step moves the tool, stamps the card and then reads the progress,
 * and reaching 0.7 finishes the card and disables the tool. The scrubbing loop starts with a drag
 * and is stopped by release, completion or disabling.
 */
#include "game/Wall/PaintScrubber_Wall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Cat/ScratchBrush.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector2;
using engine::Vector3;

void PaintScrubber_Wall::Start() {
    if (!HasCard()) {
        engine::Log::Error(gameObject().name + ": ❌ Chưa gán ScratchCardManager hoặc Card!");
        return;
    }
    // The manager's own camera takes priority; the main camera is the fallback.
    mainCam = cardManager->MainCamera ? cardManager->MainCamera.get() : engine::Camera::main();
    InitScratchGeometry();
}

// Must run before the first stroke, because OnDragging passes the same image size, bounds and
// triangle to the pixel conversion. It does nothing without a card.
void PaintScrubber_Wall::InitScratchGeometry() {
    if (!HasCard()) return;
    ScratchBrush::InitScratchGeometry(ScratchBrush::SizeFrom::Texture, *cardManager->Card, mainCam.get(), imageSize,
                                      boundsSize, isCanvasOverlay, triangle);
}

void PaintScrubber_Wall::OnDraggingStart() {
    // No pick clip: the base is not called.
    if (isCompleted || !HasCard()) return;
    isDragging = true;
    // The card is measured only once it has been stamped, so until then its
    // progress reads 0, which on a Restore card would pass for finished.
    if (cardManager->Progress) cardManager->Progress->UpdateProgress();
    ScratchBrush::NewStroke({lastScratchPos, hasLastScratch});
    // Every way out of a drag stops this loop again: OnDraggingEnd, CompleteScrub and Disable.
    if (scrubbingClip && SoundManager::instance) SoundManager::instance->PlaySFXLoop(scrubbingClip);
}

void PaintScrubber_Wall::OnDragging(Vector3 position) {
    Tool::OnDragging(position);
    if (isCompleted || !HasCard()) return;
    transform().SetPosition(ScratchBrush::Follow(transform().position(), position, 15.0f, engine::Time::deltaTime()));
    // The stamp lands under effectOb, not under the tool's own origin; without effectOb the tool
    // moves but leaves no mark.
    if (effectOb) {
        Vector2 pixel = Helper::WorldToScratchPixel(effectOb->transform().position(), cardManager, isCanvasOverlay,
                                                    boundsSize, imageSize, triangle);
        // Keeps the stamp on the image: at width 512, x 600 becomes 511 and -5 becomes 0. The
        // inner max keeps the upper bound from dropping below 0 when the size is still 0, as
        // std::clamp needs an ordered range.
        pixel.x = std::clamp(pixel.x, 0.0f, std::max(0.0f, imageSize.x - 1));
        pixel.y = std::clamp(pixel.y, 0.0f, std::max(0.0f, imageSize.y - 1));
        ScratchBrush::StrokeStep(*cardManager->Card, pixel, {lastScratchPos, hasLastScratch},
                                 ScratchBrush::LineRule::Beyond(0.3f));
    }
    if (!cardManager->Progress) return;
    const float p = cardManager->Progress->GetProgress();
    // Converts both modes to a share of work done: in Erase mode 0.25 stays 0.25, otherwise a
    // reading of 0.25 means 0.75.
    const float converted = cardManager->Mode == Vantrel::ScratchCard::ScratchMode::Erase ? p : 1.0f - p;
    // Compares with the last reported value, not the last frame's, so slow progress still adds up:
    // after 0.5, a reading of 0.5008 is skipped and 0.502 is reported.
    if (std::fabs(converted - currentProgress) <= 0.001f) return;
    if (processUI) processUI->UpdateProgress(converted);
    currentProgress = converted;
    OnProgress.Invoke(converted);
    // Crossing the limit at 0.72 sends listeners 0.72 and then the final 1.0 from CompleteScrub.
    if (converted < 0.7f) return;
    CompleteScrub();
    if (processUI) processUI->SetComplete();
}

// The flag makes completion happen once and is set before Disable, so drag handlers that still
// arrive return early. ClearInstantly finishes the part of the card the strokes did not reach.
void PaintScrubber_Wall::CompleteScrub() {
    if (isCompleted) return;
    isDragging = false;
    isCompleted = true;
    Disable();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    if (HasCard()) cardManager->Card->ClearInstantly();
    OnProgress.Invoke(1.0f);
}

void PaintScrubber_Wall::OnDraggingEnd() {
    // No drop clip and no return: the scrubber stays where it was released.
    isDragging = false;
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
}

// Also ends a stroke in progress, so a tool disabled mid-drag does not leave its loop playing.
void PaintScrubber_Wall::Disable() {
    Tool::Disable();
    isDragging = false;
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
}

// Settings and geometry are registered; run state such as isCompleted, currentProgress and the
// last scratch position is not.
void PaintScrubber_Wall::Reflect(engine::TypeInfo<PaintScrubber_Wall>& t) {
    t.Base<Tool>();
    t.Field("cardManager", &PaintScrubber_Wall::cardManager);
    t.Field("effectOb", &PaintScrubber_Wall::effectOb);
    t.Field("moveSpeed", &PaintScrubber_Wall::moveSpeed);
    t.Field("distThreshold", &PaintScrubber_Wall::distThreshold);
    t.Field("fadeSpeed", &PaintScrubber_Wall::fadeSpeed);
    t.Field("scrubbingClip", &PaintScrubber_Wall::scrubbingClip);
    t.Field("mainCam", &PaintScrubber_Wall::mainCam);
    t.Field("imageSize", &PaintScrubber_Wall::imageSize);
    t.Field("boundsSize", &PaintScrubber_Wall::boundsSize);
    t.Field("isCanvasOverlay", &PaintScrubber_Wall::isCanvasOverlay);
}

ENGINE_REGISTER_TYPE(PaintScrubber_Wall, "PaintScrubber_Wall")
