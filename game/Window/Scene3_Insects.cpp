/*
 * Walks an insect between randomly chosen points in a coroutine, and plays its death when told to.
 * Start snaps it to a random point and launches MoveRandomly, which repeats a turn and move, a
 * short pause and a test of isMoving. StopMoving clears that flag, turns the collider off and
 * chains a shake into a drop with a fade. OnDisable ends both the coroutine and the tween
 * sequence.
 */
#include "game/Window/Scene3_Insects.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"

using engine::Vector3;

void Scene3_Insects::Start() {
    // With a single point the redraw loop in MoveRandomly could never find a different index, so
    // the routine is not started below two points.
    if (points.size() < 2) {
        engine::Log::Warning(gameObject().name + ": Insect needs at least 2 points to move randomly!");
        return;
    }
    if (animator) animator->speed = animationSpeed;
    currentPointIndex = engine::Random::Range(0, static_cast<int>(points.size()));
    if (points[static_cast<size_t>(currentPointIndex)])
        transform().SetPosition(points[static_cast<size_t>(currentPointIndex)]->position());
    moveRoutine = StartRoutine(MoveRandomly());
}

engine::Routine Scene3_Insects::MoveRandomly() {
    co_await engine::WaitSeconds{startDelay};
    isMoving = true;
    const int count = static_cast<int>(points.size());
    while (true) {
        // Draws again until the index differs from the current one, so the same point is not
        // chosen twice in a row.
        int next = currentPointIndex;
        while (next == currentPointIndex) next = engine::Random::Range(0, count);
        if (points[static_cast<size_t>(next)]) {
            const Vector3 from = transform().position();
            const Vector3 to = points[static_cast<size_t>(next)]->position();
            const Vector3 d = to - from;
            // atan2 gives the heading from the x axis in radians: a move straight up gives 90
            // degrees after conversion, and rotationOffset is added to that.
            const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + rotationOffset;
            // Join runs the move alongside the turn. Dividing distance by speed keeps the pace
            // even: 6 units at 2 units per second take 3 seconds, while the turn takes 0.25
            // whatever the distance.
            moveSequence = engine::tween::Sequence()
                               .Append(engine::tween::RotateQuaternion(transform(), engine::Quaternion::Euler(0, 0, angle),
                                                                       0.25f))
                               .Join(engine::tween::Move(transform(), to, d.magnitude() / moveSpeed)
                                         .SetEase(engine::tween::Ease::Linear));
            moveSequence.SetTarget(transform());
            co_await moveSequence.Completion();
        }
        currentPointIndex = next;
        // This wait also covers a pass that skipped an empty point, so the loop suspends on each
        // round and cannot spin.
        co_await engine::WaitSeconds{engine::Random::Range(0.1f, 0.3f)};
        if (!isMoving) break;
    }
    // The routine is ending by itself, so the handle is cleared and OnDisable has nothing left to
    // stop.
    moveRoutine = {};
}

void Scene3_Insects::StopMoving() {
    isMoving = false;
    if (animator) animator->speed = 0.0f;
    if (_collider) _collider->SetEnabled(false);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
    // The callbacks below run after this call has returned, so they hold Refs and test them before
    // use.
    engine::Ref<Scene3_Insects> self = this;
    engine::tween::ShakePosition(transform(), 0.3f, 0.2f, 10, 90.0f, true).OnComplete([self] {
        if (!self) return;
        engine::Transform& t = self->transform();
        engine::Ref<engine::GameObject> body = self->gameObject();
        auto hide = [body] {
            if (body) body->SetActive(false);
        };
        auto drop = engine::tween::MoveY(t, t.position().y - 2.0f, 0.5f);
        // hide is attached to just one of two tweens of equal length: the fade when there is a
        // renderer, otherwise the drop.
        if (self->_renderer)
            engine::tween::Fade(*self->_renderer, 0.0f, 0.5f).OnComplete(hide);
        else
            drop.OnComplete(hide);
    });
}

void Scene3_Insects::OnDisable() {
    // The tween runs apart from the coroutine that awaits it, so each has to be ended on its own.
    moveSequence.Kill();
    if (moveRoutine) StopRoutine(moveRoutine);
    moveRoutine = {};
}

void Scene3_Insects::OnDestroy() { moveSequence.Kill(); }

void Scene3_Insects::Reflect(engine::TypeInfo<Scene3_Insects>& t) {
    t.Base<engine::Component>();
    t.Field("startDelay", &Scene3_Insects::startDelay);
    t.Field("moveSpeed", &Scene3_Insects::moveSpeed);
    t.Field("rotationOffset", &Scene3_Insects::rotationOffset);
    t.Field("animationSpeed", &Scene3_Insects::animationSpeed);
    t.Field("animator", &Scene3_Insects::animator);
    t.Field("_collider", &Scene3_Insects::_collider);
    t.Field("points", &Scene3_Insects::points);
    t.Field("highlightAnimator", &Scene3_Insects::highlightAnimator);
    t.Field("_renderer", &Scene3_Insects::_renderer);
    t.Method("StopMoving", &Scene3_Insects::StopMoving);
}

ENGINE_REGISTER_TYPE(Scene3_Insects, "Scene3_Insects")
