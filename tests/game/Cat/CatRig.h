/*
 * Gives a test a small scene in which it can wire a grooming step by hand and drive it with
 * touches. The room builds the scene, camera and cat first; the test then asks it for pads,
 * anchors and a bar, fills in the step's fields, and activates the step last. Touch positions
 * start as world points and go through the same camera the raycaster sits on, so both agree.
 */
#pragma once
// The cat's room as the grooming steps see it: a main camera with the 2D
// physics raycaster, an event system, the cat with its animator, and pads
// (objects with a collider) that take the pointer events.
#include <memory>

#include "../Core/ScratchRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/Cat/CatAnimatorController.h"
#include "game/Process/ProcessStepUI.h"

namespace catrig {

using engine::Vector2;
using engine::Vector3;

inline std::shared_ptr<engine::AnimatorController> CatController() {
    using P = engine::AnimatorControllerParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->states.push_back({.name = "Idle", .loop = true});
    c->states.push_back({.name = "Happy", .loop = true});
    c->parameters.push_back({.name = "Working", .type = P::Bool});
    c->parameters.push_back({.name = "Happy", .type = P::Trigger});
    // Nothing leads out of "Happy", so once the trigger has fired catHappy() stays true however
    // late a test asks. With no transition to itself, a second trigger does not restart the state.
    c->transitions.push_back({.anyState = true,
                              .to = "Happy",
                              .conditions = {{.mode = engine::AnimatorConditionMode::If, .parameter = "Happy"}},
                              .canTransitionToSelf = false});
    return c;
}

struct Room {
    // Members are initialised in this order: the camera and the cat are both built from the scene,
    // so it must stay first.
    engine::Scene& scene;
    engine::Camera& cam;
    engine::Animator& catAnimator;

    explicit Room(engine::testing::Harness& h)
        : scene(h.NewScene("Cat")), cam(rig::MainCamera(scene)), catAnimator(MakeCat(scene)) {
        cam.gameObject().AddComponent<engine::Physics2DRaycaster>();
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    }

    static engine::Animator& MakeCat(engine::Scene& s) {
        auto& cat = s.CreateObject("Cat");
        auto& anim = cat.AddComponent<engine::Animator>();
        anim.runtimeAnimatorController = CatController();
        cat.AddComponent<CatAnimatorController>().animator = anim;
        return anim;
    }

    bool catHappy() const { return catAnimator.GetCurrentAnimatorStateInfo(0).IsName("Happy"); }

    Vector2 px(Vector3 world) const {
        const Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // An inactive object whose collider (size w x h, at `at`) takes the pointer.
    engine::GameObject& Pad(const char* name, Vector3 at, Vector2 size) {
        auto& o = scene.CreateObject(name);
        // Switched off before it gets its components, so a test can set the step's fields and only
        // then activate it.
        o.SetActive(false);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider2D>().size = size;
        return o;
    }

    ProcessStepUI& Bar() {
        auto& barObject = scene.CreateObject("Bar");
        barObject.SetActive(false);
        // A child of the bar object, so it is shown and hidden together with it.
        auto& fill = scene.CreateObject("Fill", &barObject.transform()).AddComponent<engine::Image>();
        auto& bar = barObject.AddComponent<ProcessStepUI>();
        bar.fillBar = fill;
        return bar;
    }

    engine::Transform& Anchor(const char* name, Vector3 at) {
        auto& o = scene.CreateObject(name);
        o.transform().SetPosition(at);
        return o.transform();
    }
};

}  // namespace catrig
