/*
 * Moves a net inside the pool area and gathers the trash it touches. Each frame the base tool's
 * update runs first, then the position is clamped, the tilt is worked out from the distance moved,
 * and the position is stored for the next frame. Touching a piece starts a Collect coroutine of
 * its own; several can run at once, sharing counter, and the step completes when enough pieces
 * have arrived.
 */
#include "game/Outdoor/L3Pool_NetUpdated.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Outdoor/L3Pool_Trash.h"

using engine::Vector3;

L3Pool_NetUpdated::L3Pool_NetUpdated() {
    IsDragingSound = true;
    clickRadius = 1.0f;
}

void L3Pool_NetUpdated::Start() {
    DragSC_V2::Start();
    cam = engine::Camera::main();
    // Gives the first tilt a true starting point, so the net's placement in the scene is not read
    // as movement.
    lastPosition = transform().position();
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->ResetUI(false);
    }
}

void L3Pool_NetUpdated::Update() {
    DragSC_V2::Update();
    // Done after the base update so that the clamp has the last word on the position.
    if (dragArea) transform().SetPosition(ClampInsideCollider2D(transform().position()));
    ApplyTiltRotation();
    // Stored after the clamp, so a net pushed against the edge counts as standing still and levels
    // out.
    lastPosition = transform().position();
}

Vector3 L3Pool_NetUpdated::ClampInsideCollider2D(Vector3 target) {
    if (!dragArea || !selfCollider) return target;
    const engine::Bounds area = dragArea->bounds();
    const Vector3 c = area.center, e = area.extents;
    const Vector3 s = selfCollider->bounds().extents;
    // The net's own half size and the padding are taken off each side: an area centred on 0 with
    // half width 5, a net of half width 1 and padding 0.2 give limits of -3.8 and 3.8.
    const float upperX = c.x + e.x - s.x - padding, upperY = c.y + e.y - s.y - padding;
    const float lowerX = c.x - e.x + s.x + padding, lowerY = c.y - e.y + s.y + padding;
    // The lower limit is applied last, so it wins when the net is too big for the area and the
    // limits cross. z is left alone.
    target.x = std::max(std::min(target.x, upperX), lowerX);
    target.y = std::max(std::min(target.y, upperY), lowerY);
    return target;
}

void L3Pool_NetUpdated::ApplyTiltRotation() {
    engine::Transform& t = transform();
    const float moved = t.position().x - lastPosition.x;
    // The net leans against its motion, and tiltAmount is both gain and limit: at 20, a move of
    // 0.1 to the right gives -2 degrees, and a move of 1 or more in a frame gives the full 20.
    const float angle = engine::Mathf::Clamp(-moved * tiltAmount, -tiltAmount, tiltAmount);
    const engine::Quaternion level = engine::Quaternion::Euler(0, 0, angle);
    // At 60 frames a second this covers a tenth of the remaining turn per frame; without movement
    // the target is 0, so the net settles back to level.
    t.SetRotation(engine::Quaternion::Lerp(t.rotation(), level, engine::Mathf::Clamp01(engine::Time::deltaTime() * 6.0f)));
}

void L3Pool_NetUpdated::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Trash")) return;
    auto* piece = other.GetComponent<L3Pool_Trash>();
    // A piece already taken is not counted again when it touches the net on its way in.
    if (!piece || piece->isStatic) return;
    StartRoutine(Collect(piece));
}

engine::Routine L3Pool_NetUpdated::Collect(engine::Ref<L3Pool_Trash> piece) {
    engine::GameObject& holder = *trashHolder;
    piece->netPos = holder;
    // Set before the first co_await, so a second touch during the flight is turned away in
    // OnTriggerEnter2D.
    piece->isStatic = true;
    engine::Transform& item = piece->transform();
    const Vector3 start = item.position();
    const Vector3 startScale = item.localScale();
    float t = 0.0f;

    if (SoundManager::instance) SoundManager::instance->PlaySFX(parClip);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);

    while (t < kCollectSeconds) {
        t += engine::Time::deltaTime();
        const float k = engine::Mathf::Clamp01(t / kCollectSeconds);
        // A piece destroyed on its way in ends this collection uncounted.
        engine::Transform& flying = piece->transform();
        // The holder's position is read anew each frame because it may move during the flight.
        // Halfway, at k = 0.5, the piece is midway to it at 0.75 of its size; it arrives at half
        // size.
        flying.SetPosition(start + (holder.transform().position() - start) * k);
        flying.SetLocalScale(startScale * (1.0f - 0.5f * k));
        co_await engine::NextFrame{};
    }

    piece->transform().SetParent(holder.transform(), true);
    // Counted on arrival, not on touch, so pieces still in flight do not complete the step.
    ++counter;
    // With nothing to collect the first piece fills the bar.
    if (processUI) processUI->UpdateProgress(totalTrashes > 0 ? static_cast<float>(counter) / totalTrashes : 1.0f);
    if (counter >= totalTrashes) {
        if (processUI) processUI->SetComplete();
        OnCompleted.Invoke();
    }
}

void L3Pool_NetUpdated::Reflect(engine::TypeInfo<L3Pool_NetUpdated>& t) {
    t.Base<DragSC_V2>();
    t.Field("dragArea", &L3Pool_NetUpdated::dragArea);
    t.Field("selfCollider", &L3Pool_NetUpdated::selfCollider);
    t.Field("padding", &L3Pool_NetUpdated::padding);
    t.Field("trashHolder", &L3Pool_NetUpdated::trashHolder);
    t.Field("totalTrashes", &L3Pool_NetUpdated::totalTrashes);
    t.Field("counter", &L3Pool_NetUpdated::counter);
    t.Field("tiltAmount", &L3Pool_NetUpdated::tiltAmount);
    t.Field("collectSpeed", &L3Pool_NetUpdated::collectSpeed);
    t.Field("processUI", &L3Pool_NetUpdated::processUI);
    t.Field("lastPosition", &L3Pool_NetUpdated::lastPosition);
}

ENGINE_REGISTER_TYPE(L3Pool_NetUpdated, "L3Pool_NetUpdated")
