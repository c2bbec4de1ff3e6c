#pragma once
// A room step as the slot pieces and target tools see it: a main camera,
// a step bar, sound and vibration services, and helpers that drag with the
// first finger.
#include <initializer_list>
#include <memory>

#include "../Core/ScratchRig.h"
#include "../GameCore/FeedbackServices.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/Core/DragController.h"
#include "game/Process/ProcessStepUI.h"

namespace roomrig {

using engine::Vector2;
using engine::Vector3;

inline void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

inline std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClip::Make(name, 0.4f); }

// A controller with one state per name (the first is the default) and the
// bools named.
inline std::shared_ptr<engine::AnimatorController> Controller(std::initializer_list<const char*> states,
                                                               std::initializer_list<const char*> bools = {}) {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* s : states) c->states.push_back({.name = s, .loop = true});
    for (const char* b : bools) c->parameters.push_back({.name = b, .type = engine::AnimatorControllerParameterType::Bool});
    return c;
}

struct Room {
    engine::testing::Harness& h;
    engine::Scene& scene;
    engine::Camera& cam;
    FeedbackServices services;

    explicit Room(engine::testing::Harness& harness, const char* name = "Room")
        : h(harness), scene(h.NewScene(name)), cam(rig::MainCamera(scene)), services(BuildFeedbackServices(scene)) {}

    // First frames of the step: the pieces wake, and the controllers' drag
    // cooldown, counted from game time 0, has passed.
    void Begin() { h.AdvanceSeconds(0.2f); }

    Vector2 px(Vector3 world) const {
        const Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    engine::GameObject& Obj(const char* name, Vector3 at, engine::GameObject* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
        o.transform().SetPosition(at);
        return o;
    }

    // Inactive, as a step's bar waits for its step.
    ProcessStepUI& Bar() {
        auto& barObject = scene.CreateObject("Bar");
        barObject.SetActive(false);
        auto& fill = scene.CreateObject("Fill", &barObject.transform()).AddComponent<engine::Image>();
        auto& bar = barObject.AddComponent<ProcessStepUI>();
        bar.fillBar = fill;
        return bar;
    }
    static float Fill(const ProcessStepUI& bar) { return bar.fillBar->fillAmount; }

    // Finger down on `from`, moved to `to` over a few frames, then the piece
    // is set exactly at `drop` (when given) and the finger lifts.
    void Drag(Vector3 from, Vector3 to, engine::Transform* piece = nullptr, Vector3 drop = {}) {
        h.touch(0).Down(px(from));
        h.touch(0).MoveTo(px(to), 6);
        if (piece) piece->SetPosition(drop);
        h.touch(0).Up();
    }
};

}  // namespace roomrig
