/*
 * Turns a drawn stroke into a sewn seam. Update feeds the first touch to HandleTouchInput, which
 * starts, extends or ends a stroke, and EndDrawing either drops it as too short or passes it to
 * FinishCut. FinishCut plays the sewing and, after AnimationTime, reports to the manager and hides
 * the seam. isDrawing, linePositions and the line renderer describe the current stroke and are
 * cleared together by ResetLine, while isMatchineBZ and isActive shut out further input once a
 * stroke is accepted.
 */
#include "game/Sofa/Sofa_Cut.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/SoundManager.h"
#include "game/Sofa/CutSofaManager.h"
#include "game/Sofa/Sofa_SwingMatchine.h"

using engine::Vector2;
using engine::Vector3;

void Sofa_Cut::Start() {
    // Looked up once; without a camera PointerWorld fails and input is ignored.
    mainCam = engine::Camera::main();
    ResetLine();
}

void Sofa_Cut::EnterStep() {
    if (highlightAnimator) highlightAnimator->gameObject().SetActive(true);
}

void Sofa_Cut::Update() {
    // isMatchineBZ stays set after a stroke is accepted, so a second stroke cannot have the same
    // seam counted twice.
    if (isActive && !isMatchineBZ) HandleTouchInput();
}

bool Sofa_Cut::PointerWorld(Vector2 screen, Vector3& world) const {
    if (!mainCam) return false;
    world = mainCam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return true;
}

void Sofa_Cut::Begin(Vector3 world) {
    if (!_collider || _collider->OverlapPoint({world.x, world.y})) StartDrawing(world);
}

void Sofa_Cut::HandleTouchInput() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    Vector3 world;
    if (!PointerWorld(touch.position, world)) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began: Begin(world); break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // A finger that went down off the seam never set isDrawing, so sliding onto the seam
            // later draws nothing.
            if (isDrawing) DrawLine({world.x, world.y, 0});
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (isDrawing) EndDrawing();
            break;
    }
}

void Sofa_Cut::HandleMouseInput() {
    const Vector3 m = engine::Input::mousePosition();
    Vector3 world;
    if (!PointerWorld({m.x, m.y}, world)) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        Begin(world);
    } else if (engine::Input::GetMouseButton(0)) {
        if (isDrawing) DrawLine({world.x, world.y, 0});
    } else if (engine::Input::GetMouseButtonUp(0)) {
        engine::Log::Info("Detech end drawing");
        if (isDrawing) EndDrawing();
    }
}

// The press position is not stored: the first point comes from the next Moved or Stationary touch.
void Sofa_Cut::StartDrawing(Vector3) {
    ResetLine();
    if (lineRenderer) {
        lineRenderer->SetPositionCount(0);
        lineRenderer->gameObject().SetActive(true);
    }
    isDrawing = true;
    totalLength = 0;
}

void Sofa_Cut::DrawLine(Vector3 worldPos) {
    if (!lineRenderer) return;
    // Points closer than 0.05 units are skipped, so a resting finger adds nothing. The 20 points
    // asked for by default therefore mean a path of more than 0.95 units, whatever the frame rate.
    if (linePositions.empty() || Vector3::Distance(linePositions.back(), worldPos) > 0.05f) {
        linePositions.push_back(worldPos);
        lineRenderer->SetPositions(linePositions);
    }
    totalLength = GetLength(*lineRenderer);
    // Ends the stroke with the finger still down; isDrawing is then false, so later moves are
    // ignored. lineCountRequest must not exceed minLineCount, or strokes would be cut off here
    // before they were long enough.
    if (static_cast<int>(linePositions.size()) >= minLineCount) EndDrawing();
}

// For points (0,0), (3,4) and (3,5) the sum is 5 + 1 = 6.
float Sofa_Cut::GetLength(const engine::LineRenderer& line) {
    float length = 0;
    for (int i = 1; i < line.positionCount(); ++i)
        length += Vector3::Distance(line.GetPosition(i - 1), line.GetPosition(i));
    return length;
}

void Sofa_Cut::EndDrawing() {
    isDrawing = false;
    // The points must be counted before ResetLine empties them.
    if (static_cast<int>(linePositions.size()) < lineCountRequest) {
        ResetLine();   // too short: the seam waits for another stroke
        return;
    }
    if (!_matchine) return;
    ResetLine();
    if (highlightAnimator) highlightAnimator->gameObject().SetActive(false);
    // Set before FinishCut so that Update stops reading touches for the whole sewing time.
    isMatchineBZ = true;
    FinishCut();
}

void Sofa_Cut::FinishCut() {
    engine::Log::Info("Finish Cut");
    if (_renderer && animatorController) {
        if (SoundManager::instance) SoundManager::instance->PlaySFX(clip);
        if (animator) {
            animator->runtimeAnimatorController = animatorController;
            animator->SetEnabled(true);
        }
    }
    // The delay runs even if no renderer or controller is set, so the seam is still counted
    // without its animation. The Ref covers a seam destroyed during the wait.
    engine::Ref<Sofa_Cut> self = this;
    engine::tween::DelayedCall(AnimationTime, [self] {
        if (!self) return;
        Sofa_Cut& cut = *self;
        engine::Log::Info("Here");
        // The report comes only now, not when the stroke is accepted, so the bar moves and the
        // step can end only after the sewing has been seen.
        if (cut.manager) cut.manager->onSwing();
        if (cut._mask) cut._mask->SetActive(false);
        if (cut._renderer) cut._renderer->SetEnabled(false);
        if (cut._matchine) cut._matchine->gameObject().SetActive(false);
        if (cut.animator) cut.animator->SetEnabled(false);
        cut.isActive = false;
    });
}

void Sofa_Cut::ResetLine() {
    totalLength = 0;
    isDrawing = false;
    linePositions.clear();
    // The renderer keeps its own copy of the count, so clearing linePositions alone would leave
    // the old line on screen.
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}

// The stroke's own state (isDrawing, linePositions, totalLength) and isMatchineBZ are not
// registered; they belong to the running game.
void Sofa_Cut::Reflect(engine::TypeInfo<Sofa_Cut>& t) {
    t.Base<engine::Component>();
    t.Field("manager", &Sofa_Cut::manager);
    t.Field("_renderer", &Sofa_Cut::_renderer);
    t.Field("_stitchRenderer", &Sofa_Cut::_stitchRenderer);
    t.Field("_collider", &Sofa_Cut::_collider);
    t.Field("lineRenderer", &Sofa_Cut::lineRenderer);
    t.Field("animatorController", &Sofa_Cut::animatorController);
    t.Field("startPoint", &Sofa_Cut::startPoint);
    t.Field("highlightAnimator", &Sofa_Cut::highlightAnimator);
    t.Field("_matchine", &Sofa_Cut::_matchine);
    t.Field("_mask", &Sofa_Cut::_mask);
    t.Field("AnimationTime", &Sofa_Cut::AnimationTime);
    t.Field("minLineCount", &Sofa_Cut::minLineCount);
    t.Field("moveSpeed", &Sofa_Cut::moveSpeed);
    t.Field("lineCountRequest", &Sofa_Cut::lineCountRequest);
    t.Field("isActive", &Sofa_Cut::isActive);
    t.Field("clip", &Sofa_Cut::clip);
    t.Field("animator", &Sofa_Cut::animator);
    t.Method("EnterStep", &Sofa_Cut::EnterStep);
}

ENGINE_REGISTER_TYPE(Sofa_Cut, "Sofa_Cut")
