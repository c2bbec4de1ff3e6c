#pragma once
// An outdoor scene for the drag tools: a main camera, the feedback
// services and a tool at the origin with a tip child.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/testing/Harness.h"
#include "game/Core/DragSC_V2.h"
#include "tests/game/Core/ScratchRig.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace outdoor {

using engine::Vector2;
using engine::Vector3;

struct Yard {
    engine::testing::Harness& h;
    engine::Scene& s;
    engine::Camera& cam;
    FeedbackServices services;

    explicit Yard(engine::testing::Harness& harness, const char* scene = "Car")
        : h(harness), s(h.NewScene(scene)), cam(rig::MainCamera(s)), services(BuildFeedbackServices(s)) {}

    Vector2 px(Vector3 world) const {
        const Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A tool of class T on "name" at `at`, with an inactive tip child; it lands
    // on its target every frame.
    template <class T>
    T& Tool(const char* name, Vector3 at = {}) {
        auto& o = s.CreateObject(name);
        o.transform().SetPosition(at);
        T& tool = o.AddComponent<T>();
        tool.DragSpeed = 1000;
        auto& tip = s.CreateObject("Tip", &o.transform());
        tip.SetActive(false);
        tool.toolTip = tip;
        return tool;
    }

    // A disabled animator on its own child of `owner`.
    engine::Animator& Anim(engine::Component& owner, const char* name) {
        auto& a = s.CreateObject(name, &owner.transform()).AddComponent<engine::Animator>();
        a.SetEnabled(false);
        return a;
    }

    // A particle effect on an inactive child of `owner`.
    engine::ParticleSystem& Effect(engine::Component& owner) {
        auto& o = s.CreateObject("Effect", &owner.transform());
        auto& p = o.AddComponent<engine::ParticleSystem>();
        p.playOnAwake = false;
        o.SetActive(false);
        return p;
    }
};

}  // namespace outdoor
