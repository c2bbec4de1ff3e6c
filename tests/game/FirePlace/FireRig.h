#pragma once
// The fireplace room as its steps see it: a main camera with the 2D physics
// raycaster, an event system, the sound and haptics services, and helpers
// for pads (objects whose collider takes the pointer), anchors, sprites and
// a step bar.
#include <gtest/gtest.h>

#include "../Core/ScratchRig.h"
#include "../GameCore/FeedbackServices.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/Process/ProcessStepUI.h"

namespace fire {

using engine::Vector2;
using engine::Vector3;

struct Room {
    engine::testing::Harness& h;
    engine::Scene& scene;
    engine::Camera& cam;
    FeedbackServices fx;

    explicit Room(engine::testing::Harness& harness)
        : h(harness), scene(h.NewScene("FirePlace")), cam(rig::MainCamera(scene)) {
        cam.gameObject().AddComponent<engine::Physics2DRaycaster>();
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        fx = BuildFeedbackServices(scene);
    }

    Vector2 px(Vector3 world) const {
        const Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // An inactive object whose collider (size w x h, at `at`) takes the pointer.
    engine::GameObject& Pad(const char* name, Vector3 at = {0, 0, 0}, Vector2 size = {9, 9}) {
        auto& o = scene.CreateObject(name);
        o.SetActive(false);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider2D>().size = size;
        return o;
    }

    engine::Transform& Anchor(const char* name, Vector3 at, engine::Transform* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent);
        o.transform().SetPosition(at);
        return o.transform();
    }

    engine::SpriteRenderer& Sprite(const char* name, Vector3 at, float alpha = 1.0f,
                                   engine::Transform* parent = nullptr) {
        auto& r = Anchor(name, at, parent).gameObject().AddComponent<engine::SpriteRenderer>();
        r.color.a = alpha;
        return r;
    }

    ProcessStepUI& Bar() {
        auto& barObject = scene.CreateObject("Bar");
        barObject.SetActive(false);
        auto& fill = scene.CreateObject("Fill", &barObject.transform()).AddComponent<engine::Image>();
        auto& bar = barObject.AddComponent<ProcessStepUI>();
        bar.fillBar = fill;
        return bar;
    }

    static std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClip::Make(name, 0.5f); }

    // A drag event every frame of a move.
    void Press(Vector3 from) { h.touch(0).Down(px(from)); }
    void MoveTo(Vector3 to, int frames = 10) { h.touch(0).MoveTo(px(to), frames); }
    void Lift() { h.touch(0).Up(); }
};

// Counts raises of a callback list and remembers the game time of the last.
struct Raised {
    int count = 0;
    float at = -1;
    void Listen(engine::CallbackList& list) {
        list.AddListener([this] {
            ++count;
            at = engine::Time::time();
        });
    }
};

}  // namespace fire
