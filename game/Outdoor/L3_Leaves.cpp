/*
 * Takes a leaf through two phases in Update: it applies velocity and waits until its local y
 * reaches exitY, then drops and fades until the object is destroyed. StartExit makes the switch,
 * and the exit line is tested only until then. Awake sets isFlying, without which Update does
 * nothing.
 */
#include "game/Outdoor/L3_Leaves.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {
// At or below this alpha a fading leaf is gone.
constexpr float kGoneAlpha = 0.05f;
}  // namespace

void L3_Leaves::Awake() {
    sprite = GetComponent<engine::SpriteRenderer>();
    isFlying = true;
    isExiting = false;
    lifeTimer = engine::Random::Range(minLife, maxLife);
}

// Uses the local position, so exitY is measured in the parent's space; a y equal to exitY already
// counts.
bool L3_Leaves::IsNearWorldEdge() const { return transform().localPosition().y <= exitY; }

void L3_Leaves::StartExit() {
    isExiting = true;
    velocity = Vector3::down() * exitSpeed;
}

void L3_Leaves::StartFly(engine::Vector2 direction) {
    if (isFlying) return;
    isFlying = true;
    velocity = {direction.x * driftSpeed, direction.y * driftSpeed - fallSpeed, 0};
}

void L3_Leaves::Update() {
    if (!isFlying) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
    lifeTimer -= dt;
    // The frame that reaches the line goes straight on to the fade below instead of waiting for
    // the next one.
    if (!isExiting) {
        if (IsNearWorldEdge()) StartExit();
        if (!isExiting) return;
    }
    // On top of the exit velocity: the leaf falls at twice exitSpeed.
    t.SetPosition(t.position() + Vector3::down() * exitSpeed * dt);
    // Without a sprite there is nothing to fade: the leaf goes at once.
    float alpha = 0;
    if (sprite) {
        alpha = engine::Mathf::MoveTowards(sprite->color.a, 0, fadeSpeed * dt);
        sprite->color.a = alpha;
    }
    // With fadeSpeed 2 an opaque leaf gets from 1 to 0.05 in about 0.48 s, falling nearly 3 units
    // at the default exitSpeed.
    if (alpha <= kGoneAlpha) engine::Destroy(gameObject());
}

void L3_Leaves::Reflect(engine::TypeInfo<L3_Leaves>& t) {
    t.Base<engine::Component>();
    t.Field("fallSpeed", &L3_Leaves::fallSpeed);
    t.Field("driftSpeed", &L3_Leaves::driftSpeed);
    t.Field("rotationSpeed", &L3_Leaves::rotationSpeed);
    t.Field("exitSpeed", &L3_Leaves::exitSpeed);
    t.Field("fadeSpeed", &L3_Leaves::fadeSpeed);
    t.Field("minLife", &L3_Leaves::minLife);
    t.Field("maxLife", &L3_Leaves::maxLife);
    t.Field("exitY", &L3_Leaves::exitY);
    t.Field("isFlying", &L3_Leaves::isFlying);
    t.Field("isExiting", &L3_Leaves::isExiting);
    t.Field("lifeTimer", &L3_Leaves::lifeTimer);
    t.Field("sprite", &L3_Leaves::sprite);
    t.Field("velocity", &L3_Leaves::velocity);
}

ENGINE_REGISTER_TYPE(L3_Leaves, "L3_Leaves")
