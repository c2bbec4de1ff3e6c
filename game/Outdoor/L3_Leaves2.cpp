/*
 * Holds a leaf until the main camera sees it low enough, then drops and fades it. Update applies
 * velocity each frame, asks IsNearEdge as long as the exit has not begun, and ends with
 * RemoveLeaf. Because the line is taken in viewport space, moving the camera can start the exit of
 * a leaf that lies still.
 */
#include "game/Outdoor/L3_Leaves2.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {
// At or below this alpha a fading leaf is gone.
constexpr float kGoneAlpha = 0.05f;
}  // namespace

void L3_Leaves2::Awake() {
    sprite = GetComponent<engine::SpriteRenderer>();
    // Looked up once, so a later change of main camera is not picked up.
    mainCam = engine::Camera::main();
    isFlying = true;
    isExiting = false;
    lifeTimer = engine::Random::Range(minLife, maxLife);
}

bool L3_Leaves2::IsNearEdge() const {
    if (!mainCam) return false;
    // The line is never lower than -0.1: an exitThreshold of -0.5 is raised to -0.1, while the
    // default 0.1 is used as it stands.
    return mainCam->WorldToViewportPoint(transform().position()).y < std::max(exitThreshold, -0.1f);
}

void L3_Leaves2::RemoveLeaf() { engine::Destroy(gameObject()); }

// Replaces the leaf's velocity outright, so any sideways motion ends here.
void L3_Leaves2::StartExit() {
    isExiting = true;
    velocity = Vector3::down() * exitSpeed;
}

void L3_Leaves2::StartFly(engine::Vector2 direction) {
    if (isFlying) return;
    isFlying = true;
    velocity = {direction.x * driftSpeed, direction.y * driftSpeed - fallSpeed, 0};
}

void L3_Leaves2::Update() {
    if (!isFlying) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
    lifeTimer -= dt;
    if (!isExiting) {
        if (IsNearEdge()) StartExit();
        if (!isExiting) return;
    }
    // On top of the exit velocity: the leaf falls at twice exitSpeed.
    t.SetPosition(t.position() + Vector3::down() * exitSpeed * dt);
    // Without a sprite there is nothing to fade: the leaf goes at once.
    float alpha = 0;
    if (sprite) {
        // At fadeSpeed 2 a 0.02 s frame takes 0.04 off the alpha, and MoveTowards stops at 0
        // however long the frame is.
        alpha = engine::Mathf::MoveTowards(sprite->color.a, 0, fadeSpeed * dt);
        sprite->color.a = alpha;
    }
    if (alpha <= kGoneAlpha) RemoveLeaf();
}

void L3_Leaves2::Reflect(engine::TypeInfo<L3_Leaves2>& t) {
    t.Base<engine::Component>();
    t.Field("fallSpeed", &L3_Leaves2::fallSpeed);
    t.Field("driftSpeed", &L3_Leaves2::driftSpeed);
    t.Field("rotationSpeed", &L3_Leaves2::rotationSpeed);
    t.Field("exitSpeed", &L3_Leaves2::exitSpeed);
    t.Field("fadeSpeed", &L3_Leaves2::fadeSpeed);
    t.Field("minLife", &L3_Leaves2::minLife);
    t.Field("maxLife", &L3_Leaves2::maxLife);
    t.Field("exitThreshold", &L3_Leaves2::exitThreshold);
    t.Field("isFlying", &L3_Leaves2::isFlying);
    t.Field("isExiting", &L3_Leaves2::isExiting);
    t.Field("lifeTimer", &L3_Leaves2::lifeTimer);
    t.Field("sprite", &L3_Leaves2::sprite);
    t.Field("mainCam", &L3_Leaves2::mainCam);
    t.Field("velocity", &L3_Leaves2::velocity);
}

ENGINE_REGISTER_TYPE(L3_Leaves2, "L3_Leaves2")
