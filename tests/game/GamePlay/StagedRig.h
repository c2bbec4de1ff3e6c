/*
 * Gives state machine tests a scene they can fill step by step. Building a rig empties the static
 * dispatcher and notice list, subscribes the recorder, and puts the camera at (3, 3, -10), away
 * from its home at (0, 0, -10), so that a move home can be seen. A test then makes steps, enters
 * tools in their tables, and hands the steps to a controller last. Because the dispatcher and the
 * list are static, a second rig built while the first is alive drops the first one's listeners.
 */
#pragma once
// A staged level built in code: services, the pick channel, a camera with
// its follow component, and steps with their tools in holders.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GamePlay/FollowCamera2D.h"
#include "game/GamePlay/StateController/GameState.h"
#include "game/GamePlay/StateController/StateController.h"
#include "game/GamePlay/StateController/ToolSelectionManager.h"
#include "game/Observer/EventDispatcher.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace staged {

// A step with nothing of its own: the base behaviour, its fields reachable.
struct PlainState : GameState {
    using GameState::_followCamera;
    using GameState::backInitOnJoin;
    using GameState::currentProcess;
    using GameState::isFollowTool;
    using GameState::processUI;
    using GameState::toolDiction;
    using GameState::toolPanel;
};

// Every notice posted through the hub, in order.
struct Notices {
    static inline std::vector<std::pair<EventType, StateName>> seen;
    // The pointer form of any_cast gives null for another payload type instead of throwing, so a
    // notice that carries no step name is still recorded, as NULL_.
    static void On(EventType type, const std::any& data) {
        const StateName* name = std::any_cast<StateName>(&data);
        seen.emplace_back(type, name ? *name : StateName::NULL_);
    }
};

struct Rig {
    // Members initialise in declaration order: the scene needs the harness, and the services and
    // objects below need the scene. A step of 0.125 is exact in binary, so eight frames add up to
    // exactly 1.
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& s = h.NewScene("Pool");
    FeedbackServices services = BuildFeedbackServices(s);
    ToolSelectionManager& picks = s.CreateObject("Picks").AddComponent<ToolSelectionManager>();
    engine::GameObject& camObj = s.CreateObject("Main Camera");
    engine::GameObject& camHome = s.CreateObject("CamHome");
    FollowCamera2D* follow = nullptr;
    StateController* controller = nullptr;

    Rig() {
        EventDispatcher::RemoveAllListeners();
        Notices::seen.clear();
        EventDispatcher::AddListener(EventType::ChangeState, &Notices::On);
        EventDispatcher::AddListener(EventType::EndState, &Notices::On);
        camObj.tag = "MainCamera";
        camObj.AddComponent<engine::Camera>();
        camObj.transform().SetPosition({3, 3, -10});
        camHome.transform().SetPosition({0, 0, -10});
        follow = &camObj.AddComponent<FollowCamera2D>();
        follow->initPos = camHome;
        follow->moveX = follow->moveY = true;
    }

    PlainState& Step(const std::string& name, StateName stateName) {
        auto& st = s.CreateObject(name).AddComponent<PlainState>();
        st.stateName = stateName;
        st._followCamera = *follow;
        return st;
    }
    // A tool object under its own holder, entered in the step's table.
    engine::GameObject& Tool(PlainState& st, ToolType kind, const std::string& name) {
        engine::GameObject& holder = s.CreateObject(name + "Holder");
        engine::GameObject& tool = s.CreateObject(name, &holder.transform());
        st.toolDiction[kind] = tool;
        return tool;
    }
    // Needs a tool that has a parent, as those made by Tool do.
    static engine::GameObject& Holder(engine::GameObject& tool) { return tool.transform().parent()->gameObject(); }

    // Call this before stepping the harness: the tests see the run begin on the frame after it.
    StateController& Controller(std::vector<engine::Ref<GameState>> states) {
        controller = &s.CreateObject("States").AddComponent<StateController>();
        controller->states = std::move(states);
        return *controller;
    }
    int Count(const char* text) { return h.log().Count(text); }
};

}  // namespace staged
