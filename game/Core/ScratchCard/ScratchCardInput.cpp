/*
 * Follows touches, or the mouse when there are none, and turns their movement into holes and lines
 * in picture pixels. Update records a start and an end position for each slot through TryScratch;
 * the card then calls Scratch, which raises the events from them. OnScratch supplies the
 * conversion from screen to picture, so it has to be set before Update runs.
 */
#include "game/Core/ScratchCard/ScratchCardInput.h"

#include "engine/core/Input.h"
#include "game/Core/ScratchCard/ScratchCard.h"

namespace Vantrel {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

ScratchCardInput::ScratchCardInput(ScratchCard& card) : scratchCard(card) { isStartPosition.fill(true); }

void ScratchCardInput::Update() {
    if (!scratchCard || !scratchCard->InputEnabled) return;
    if (Input::touchSupported() && Input::touchCount() > 0 && !isWebgl) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const engine::Touch t = Input::GetTouch(i);
            // Finger 0 uses slot 1, leaving slot 0 to the mouse. Ids beyond the arrays are
            // ignored.
            const int slot = t.fingerId + 1;
            if (slot < 0 || slot >= MaxTouchCount) continue;
            switch (t.phase) {
                case TouchPhase::Began:
                    // Began only marks a new stroke, so no line is drawn from where the finger
                    // last lifted; stamping starts with the next Moved or Stationary.
                    isScratching[slot] = false;
                    isStartPosition[slot] = true;
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    TryScratch(slot, t.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    isScratching[slot] = false;
                    break;
            }
        }
        // Skips the mouse branch, so a touch that is also reported as a mouse press is not handled
        // twice.
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        isScratching[0] = false;
        isStartPosition[0] = true;
    }
    if (Input::GetMouseButton(0)) {
        const engine::Vector3 m = Input::mousePosition();
        TryScratch(0, {m.x, m.y});
    }
    if (Input::GetMouseButtonUp(0)) isScratching[0] = false;
}

void ScratchCardInput::TryScratch(int slot, Vector2 screen) {
    erasePosition = OnScratch ? OnScratch(screen) : Vector2{};
    if (isStartPosition[slot]) {
        eraseStartPositions[slot] = erasePosition;
        eraseEndPositions[slot] = erasePosition;
        isStartPosition[slot] = false;
    } else {
        eraseStartPositions[slot] = eraseEndPositions[slot];
        eraseEndPositions[slot] = erasePosition;
    }
    if (!isScratching[slot]) {
        eraseEndPositions[slot] = eraseStartPositions[slot];
        isScratching[slot] = true;
    }
}

void ScratchCardInput::Scratch() {
    for (int k = 0; k < MaxTouchCount; ++k) {
        if (!isScratching[k]) continue;
        OnScratchStart.Invoke();
        const Vector2 s = eraseStartPositions[k], e = eraseEndPositions[k];
        // A move shorter than 0.00001 pixel counts as standing still and stamps one hole instead
        // of a line with no length.
        if ((e - s).sqrMagnitude() < 1e-10f) OnScratchHole.Invoke(erasePosition);
        else OnScratchLine.Invoke(s, e);
    }
}

bool ScratchCardInput::IsScratching() const {
    for (bool b : isScratching)
        if (b) return true;
    return false;
}

}  // namespace Vantrel
