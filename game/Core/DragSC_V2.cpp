/*
 * Lets the first touch pick up a tool, pull it along smoothly and scratch a card under its tip.
 * Start records the home position and, when there is a card, measures its surface and reads the
 * movement limits. BeginDrag tests the grab and stores the depth and offset that DoDrag needs on
 * every later frame; DoDrag moves the tool first and then stamps at the tip. EndDrag stops the
 * effects and may send the tool home. isPointerDown links the three: moves and releases count only
 * after an accepted grab.
 */
#include "game/Core/DragSC_V2.h"

#include <cmath>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Cat/ScratchBrush.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {
// A move of the tip shorter than this (image pixels) draws no line yet.
constexpr float kMinLineStep = 5.0f;

// The sprite must lie in the plane of the point: its bounds are flat in z.
bool Contains3D(const engine::Bounds& b, Vector3 p) {
    // Both ends count, so a sprite flat at z = 0 contains a point at exactly z = 0 but not one at
    // z = 0.01.
    const Vector3 lo = b.min(), hi = b.max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}
}  // namespace

Vector2 DragSC_V2::PointerScreen() {
    // The touch wins; the mouse position serves when no finger is down.
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    const Vector3 m = Input::mousePosition();
    return {m.x, m.y};
}

// Shared by EndDrag and OnDisable, so disabling the tool in the middle of a drag leaves neither
// the vibration nor the sound loop running.
void DragSC_V2::StopServices() {
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
}

// toolTip must be assigned: it is used without a check here, and in Start and DoDrag once there is
// a card.
void DragSC_V2::SetTipActive(bool on) { toolTip->SetActive(on); }

void DragSC_V2::Start() {
    cam = engine::Camera::main();
    // The home position for EndDrag, so the tool must already stand there when Start runs.
    old_position = transform().position();
    // If the object has no sprite of its own either, BeginDrag falls back to the clickRadius test.
    if (!spriteForInput) spriteForInput = GetComponent<engine::SpriteRenderer>();
    // Without a card the tool can still be dragged, and minBounds and maxBounds keep the values
    // they were given.
    if (!_scratchCard) return;

    Vantrel::ScratchCard& card = *_scratchCard;
    surface = card.Surface ? &card.Surface->gameObject() : nullptr;
    // The tip's box collider doubles as the brush size, so resizing the box changes the scratched
    // width.
    if (auto* box = toolTip->GetComponent<engine::BoxCollider2D>()) card.BrushScale = box->size;
    imageSize = card.imageSize;
    // Without a renderer on the surface, boundsSize keeps its earlier value and the triangle is
    // built from that.
    if (auto* r = surface ? surface->GetComponent<engine::Renderer>() : nullptr) {
        const Vector3 size = r->bounds().size();
        boundsSize = {size.x, size.y};
    }
    const float w = boundsSize.x, h = boundsSize.y;
    // Three corners of a rectangle centred on the origin, paired with image coordinates from 0 to
    // 1. A surface 4 wide and 2 high gives (-2, -1), (-2, 1) and (2, 1).
    triangle = Triangle({-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {0, 0}, {0, 1}, {1, 1});

    // Each marker replaces just its own side; a missing one leaves the value set on the component.
    if (min_X) minBounds.x = min_X->transform().position().x;
    if (max_X) maxBounds.x = max_X->transform().position().x;
    if (min_Y) minBounds.y = min_Y->transform().position().y;
    if (max_Y) maxBounds.y = max_Y->transform().position().y;
}

void DragSC_V2::Update() {
    if (Input::touchCount() == 0) return;
    switch (Input::GetTouch(0).phase) {
        case TouchPhase::Began: BeginDrag(); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A touch that missed the tool leaves isPointerDown false, so sliding onto the tool
            // later does not pick it up.
            if (isPointerDown) DoDrag();
            break;
        case TouchPhase::Ended:
            if (isPointerDown) EndDrag();
            break;
        case TouchPhase::Canceled: break;   // the tool stays held until a later touch ends
    }
}

void DragSC_V2::OnDisable() { StopServices(); }

// Casts afresh at the current pointer position, so the answer does not depend on when the event
// system last updated. With no event system nothing counts as UI.
bool DragSC_V2::IsPointerOverUI() const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::PointerEventData data(events);
    data.position = PointerScreen();
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // Only UI graphics count: a scene raycaster on the camera would otherwise
    // report the tool itself and it could never be grabbed.
    for (const engine::RaycastResult& hit : hits)
        if (hit.module.As<engine::GraphicRaycaster>()) return true;
    return false;
}

Vector3 DragSC_V2::ClampToBounds(Vector3 position) const {
    if (!useBounds) return position;
    // Upper limit first, so the lower one wins when the two cross.
    position.x = std::max(std::min(position.x, maxBounds.x), minBounds.x);
    position.y = std::max(std::min(position.y, maxBounds.y), minBounds.y);
    return position;
}

void DragSC_V2::BeginDrag() {
    if (IsPointerOverUI()) return;
    // A return move from the last release may still be running and would fight the drag over the
    // position.
    engine::tween::Kill(transform());
    // Makes the first DoDrag stamp a hole rather than a line from the end of the previous stroke.
    hasLastPos = false;

    const engine::Camera& camera = *cam;
    const Vector2 screen = PointerScreen();
    // Depth equal to minus the camera's z lands on the plane z = 0 for a camera looking straight
    // along +z: from z = -10 the depth is 10. The sprite test compares z too, so the sprite has to
    // lie in that plane.
    const Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, -camera.transform().position().z});
    const Vector3 here = transform().position();
    bool hit;
    if (spriteForInput) {
        hit = Contains3D(spriteForInput->bounds(), world);
    } else {
        const float dx = here.x - world.x, dy = here.y - world.y;
        // A circle around the object's position, with z ignored and the rim included: a touch 3
        // across and 4 up is 5 away and hits with clickRadius 5.
        hit = std::sqrt(dx * dx + dy * dy) <= clickRadius;
    }
    if (!hit) return;

    isPointerDown = true;
    // Keeps the tool's depth from the camera in z. DoDrag converts the finger at this same depth,
    // which keeps the offset valid in perspective as well.
    screenPoint = camera.WorldToScreenPoint(here);
    // Holds the grabbed spot under the finger, so the tool does not jump its centre there.
    offset = here - camera.ScreenToWorldPoint({screen.x, screen.y, screenPoint.z});
    if (movBasedPar && par) par->Play();
    if (parClip && IsDragingSound && SoundManager::instance) SoundManager::instance->PlaySFXLoop(parClip);
    if (canVibrate) {
        if (vibratorAnim) vibratorAnim->SetEnabled(true);
        if (MyVibrator::instance) MyVibrator::instance->Vibrate(_vibType, true);
    }
}

void DragSC_V2::DoDrag() {
    if (!isPointerDown) return;
    const Vector2 screen = PointerScreen();
    const Vector3 pointer = cam->ScreenToWorldPoint({screen.x, screen.y, screenPoint.z});
    // The target is clamped rather than the result, so a tool that starts inside the limits eases
    // up to the edge and stays inside.
    const Vector3 target = ClampToBounds({pointer.x + offset.x, pointer.y + offset.y, pointer.z + offset.z});
    // DragSpeed 10 at 0.02 s per frame covers 20% of the remaining way; the clamp stops a long
    // frame from overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * DragSpeed);
    const Vector3 current = transform().position();
    transform().SetPosition(current + (target - current) * t);

    if (!_scratchCard) return;
    Vantrel::ScratchCard& card = *_scratchCard;
    // Read after the move, so the stamp matches where the tip is now. The false treats the card as
    // a world object rather than an overlay canvas.
    const Vector2 pixel = Helper::WorldToScratchPixel(toolTip->transform().position(), _scratchCard, false, boundsSize,
                                                      card.imageSize, triangle);
    // Distance runs from the last stamp, so slow moves add up: 3 pixels draw nothing, and 3 more
    // in the same direction make 6 and draw. Exactly 5 does not draw. This rule needs no
    // accumulator, so none is passed.
    ScratchBrush::StrokeStep(card, pixel, {lastScratchPos, hasLastPos}, ScratchBrush::LineRule::Beyond(kMinLineStep));
}

void DragSC_V2::EndDrag() {
    isPointerDown = false;
    if (movBasedPar && par) par->Stop();
    // Runs for 0.3 s after release; without permission to return, the tool stays where it was
    // dropped.
    if (is_allowed_to_return) engine::tween::Move(transform(), old_position, 0.3f);
    if (canVibrate && vibratorAnim) vibratorAnim->SetEnabled(false);
    // The loop channel is shared: whatever started it stops now.
    StopServices();
}

// Registers run-time state such as isPointerDown, offset and lastScratchPos along with the
// settings. The triangle is not among them; Start rebuilds it whenever there is a card.
void DragSC_V2::Reflect(engine::TypeInfo<DragSC_V2>& t) {
    t.Base<engine::Component>();
    t.Field("is_dragable", &DragSC_V2::is_dragable);
    t.Field("is_allowed_to_return", &DragSC_V2::is_allowed_to_return);
    t.Field("isPointerDown", &DragSC_V2::isPointerDown);
    t.Field("DragSpeed", &DragSC_V2::DragSpeed);
    t.Field("old_position", &DragSC_V2::old_position);
    t.Field("screenPoint", &DragSC_V2::screenPoint);
    t.Field("offset", &DragSC_V2::offset);
    t.Field("spriteForInput", &DragSC_V2::spriteForInput);
    t.Field("vibratorAnim", &DragSC_V2::vibratorAnim);
    t.Field("canVibrate", &DragSC_V2::canVibrate);
    t.Field("_vibType", &DragSC_V2::_vibType);
    t.Field("isRotateable", &DragSC_V2::isRotateable);
    t.Field("flipRotation", &DragSC_V2::flipRotation);
    t.Field("flipable", &DragSC_V2::flipable);
    t.Field("defScale", &DragSC_V2::defScale);
    t.Field("flipableItem", &DragSC_V2::flipableItem);
    t.Field("baseZRotation", &DragSC_V2::baseZRotation);
    t.Field("movBasedPar", &DragSC_V2::movBasedPar);
    t.Field("par", &DragSC_V2::par);
    t.Field("IsDragingSound", &DragSC_V2::IsDragingSound);
    t.Field("parClip", &DragSC_V2::parClip);
    t.Field("_scratchCard", &DragSC_V2::_scratchCard);
    t.Field("min_X", &DragSC_V2::min_X);
    t.Field("max_X", &DragSC_V2::max_X);
    t.Field("min_Y", &DragSC_V2::min_Y);
    t.Field("max_Y", &DragSC_V2::max_Y);
    t.Field("useBounds", &DragSC_V2::useBounds);
    t.Field("minBounds", &DragSC_V2::minBounds);
    t.Field("maxBounds", &DragSC_V2::maxBounds);
    t.Field("toolTip", &DragSC_V2::toolTip);
    t.Field("cam", &DragSC_V2::cam);
    t.Field("clickRadius", &DragSC_V2::clickRadius);
    t.Field("surface", &DragSC_V2::surface);
    t.Field("imageSize", &DragSC_V2::imageSize);
    t.Field("boundsSize", &DragSC_V2::boundsSize);
    t.Field("hasLastPos", &DragSC_V2::hasLastPos);
    t.Field("lastScratchPos", &DragSC_V2::lastScratchPos);
}

ENGINE_REGISTER_TYPE(DragSC_V2, "DragSC_V2")
