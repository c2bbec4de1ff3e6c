/*
 * Walks a cockroach along its points until it is killed. Start picks one of two coroutines:
 * AnimStart goes back and forth through all points and turns toward each, while AnimStart_Hori
 * shuttles between the first and last and flips the sprite. Both move the bug with a tween and
 * wait out its duration. DeadBug sets Stopped, which ends the walk at its next check, and replaces
 * the running tween with the death animation.
 */
#include "game/FirePlace/CockroachAnim.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void CockroachAnim::Start() {
    // Two points are the least the walk can use: turning round at the ends steps to index n - 2 or
    // 1.
    if (AllPoints.size() < 2 || !Bug) {
        engine::Log::Warning("[CockroachAnim] Missing setup!");
        return;
    }
    StartRoutine(Hori ? AnimStart_Hori() : AnimStart());
}

// Flat distance over speed: 3 units at speed 1.5 take 2 s. Both walks rule out a speed of zero or
// less before calling this.
float CockroachAnim::LegDuration(const engine::Transform& target) const {
    const Vector3 a = Bug->position();
    const Vector3 b = target.position();
    return Vector2::Distance({a.x, a.y}, {b.x, b.y}) / moveSpeed;
}

engine::Routine CockroachAnim::AnimStart() {
    // A still cockroach would need forever for a leg.
    if (moveSpeed <= 0) co_return;
    const int n = static_cast<int>(AllPoints.size());
    while (!Stopped && Bug) {
        if (currentIndex < 0 || currentIndex >= n) break;
        engine::Ref<engine::Transform> target = AllPoints[currentIndex];
        if (!target) break;
        const float duration = LegDuration(*target);
        const Vector3 from = Bug->position();
        const Vector3 to = target->position();
        // atan2 measures from the x axis, and taking off 90 makes zero rotation mean straight up:
        // a leg to the right gives -90 degrees, a leg upward 0.
        const engine::Quaternion heading =
            engine::Quaternion::Euler(0, 0, std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg - 90.0f);
        engine::tween::Move(*Bug, to, duration).SetEase(Ease::Linear);
        // Stopped is only looked at between legs: a dying cockroach keeps
        // turning toward its heading until this leg's time is up.
        for (float t = 0; t < duration && Bug; t += engine::Time::deltaTime()) {
            Bug->SetRotation(engine::Quaternion::Slerp(Bug->rotation(), heading, engine::Time::deltaTime() * turnSpeed));
            co_await engine::NextFrame{};
        }
        co_await engine::WaitSeconds{pauseBetweenPoints};

        // The end points are not visited twice in a row: with three points the order from 0 is 0,
        // 1, 2, 1, 0, 1.
        if (movingForward) {
            if (++currentIndex >= n) {
                currentIndex = n - 2;
                movingForward = false;
            }
        } else if (--currentIndex < 0) {
            currentIndex = 1;
            movingForward = true;
        }
    }
}

engine::Routine CockroachAnim::AnimStart_Hori() {
    if (moveSpeed <= 0) co_return;
    int direction = 1;
    while (!Stopped && Bug) {
        engine::Ref<engine::Transform> target = direction > 0 ? AllPoints.back() : AllPoints.front();
        if (!target) break;
        Vector3 s = Bug->localScale();
        // The sign comes from the direction and the size from fabs, so the flip is right whatever
        // sign the scale had before.
        s.y = direction > 0 ? -std::fabs(s.y) : std::fabs(s.y);
        Bug->SetLocalScale(s);
        const float duration = LegDuration(*target);
        engine::tween::Move(*Bug, target->position(), duration).SetEase(Ease::Linear);
        // Covers the whole leg and the pause, so the next tween starts only after this one has had
        // its time.
        co_await engine::WaitSeconds{duration + pauseBetweenPoints};
        direction = -direction;
    }
}

void CockroachAnim::DeadBug() {
    if (Stopped) return;
    // Set first, so a second call does nothing and the walk starts no new leg over the death
    // animation.
    Stopped = true;
    if (!Bug) return;
    // Ends the walking move; it has to precede the death tweens, which are on the same transform.
    engine::tween::Kill(*Bug);
    // The callback holds a Ref to the object and tests it, so it needs neither this component nor
    // Bug when it runs.
    engine::Ref<engine::GameObject> body = &Bug->gameObject();
    auto death = engine::tween::Sequence()
                     .Append(engine::tween::Rotate(*Bug, {0, 0, 180}, 0.4f).SetEase(Ease::OutBack))
                     .Join(engine::tween::Scale(*Bug, Vector3{1.3f, 0.3f, 1}, 0.4f));
    // Without a sprite to fade, an equal pause keeps the death at 0.4 + 0.6 = 1 s before the
    // object is switched off.
    if (Bug_Sp) death.Append(engine::tween::Fade(*Bug_Sp, 0, 0.6f));
    else death.AppendInterval(0.6f);
    death.OnComplete([body] {
        if (body) body->SetActive(false);
    });
}

void CockroachAnim::Reflect(engine::TypeInfo<CockroachAnim>& t) {
    t.Base<engine::Component>();
    t.Field("AllPoints", &CockroachAnim::AllPoints);
    t.Field("Bug", &CockroachAnim::Bug);
    t.Field("Hori", &CockroachAnim::Hori);
    t.Field("Bug_Sp", &CockroachAnim::Bug_Sp);
    t.Field("Stopped", &CockroachAnim::Stopped);
    t.Field("moveSpeed", &CockroachAnim::moveSpeed);
    t.Field("pauseBetweenPoints", &CockroachAnim::pauseBetweenPoints);
    t.Field("turnSpeed", &CockroachAnim::turnSpeed);
    t.Field("currentIndex", &CockroachAnim::currentIndex);
    t.Field("movingForward", &CockroachAnim::movingForward);
    t.Method("DeadBug", &CockroachAnim::DeadBug);
}

ENGINE_REGISTER_TYPE(CockroachAnim, "CockroachAnim")
