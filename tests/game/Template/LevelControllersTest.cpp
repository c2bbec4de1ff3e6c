// The template level controllers: scene data carries them, their bindable
// calls change nothing, their Instance stays empty and their queries answer
// the type's default.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/data/SceneFile.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/Template/Level.h"
#include "game/Template/LevelController_Aquarium.h"
#include "game/Template/LevelController_BathroomSink.h"
#include "game/Template/LevelController_Cabinet.h"
#include "game/Template/LevelController_Fridge.h"
#include "game/Template/LevelController_Mirror.h"
#include "game/Template/LevelController_Rug.h"
#include "game/Template/LevelController_ShowerArea.h"
#include "game/Template/LevelController_Sink.h"
#include "game/Template/LevelController_Stove.h"
#include "game/Template/LevelController_Toilet.h"
#include "game/Template/LevelController_Wall.h"
#include "game/Template/LevelController_WallBathroom.h"

namespace {

using engine::Json;

// What a row can ask of its controller once the scene is loaded.
struct Row {
    const char* name;
    bool stepList;   // keeps a list of step objects (else a Level)
    // The table forgets each row's class, so whatever needs the class is kept as a function made
    // while T is still known.
    std::function<bool()> instanceEmpty;
    // The state-list queries, where the class has them: true when they answer 0 and none.
    std::function<bool(engine::GameObject&)> queriesAnswerDefault;
};

template <class T>
Row Make(const char* name, bool stepList) {
    Row r{name, stepList, [] { return !T::Instance(); }, nullptr};
    // Decided at compile time for each class. One without GetCurrentLevelState keeps a null
    // function, so callers must test queriesAnswerDefault before calling it.
    if constexpr (requires(T& t) { t.GetCurrentLevelState(); })
        r.queriesAnswerDefault = [](engine::GameObject& g) {
            // The object passed in must carry a T, as the result is used without a check.
            T& c = *g.GetComponent<T>();
            return c.GetCurrentStateIndex() == 0 && c.GetCurrentLevelState() == nullptr;
        };
    return r;
}

// Built on the first call and shared afterwards. Each name serves as the registered type name, the
// object's id and the name it is found by, so it must match the class exactly.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        Make<LevelController_Aquarium>("LevelController_Aquarium", false),
        Make<LevelController_Rug>("LevelController_Rug", false),
        Make<LevelController_Wall>("LevelController_Wall", false),
        Make<LevelController_BathroomSink>("LevelController_BathroomSink", true),
        Make<LevelController_Cabinet>("LevelController_Cabinet", true),
        Make<LevelController_Fridge>("LevelController_Fridge", true),
        Make<LevelController_Mirror>("LevelController_Mirror", true),
        Make<LevelController_ShowerArea>("LevelController_ShowerArea", true),
        Make<LevelController_Sink>("LevelController_Sink", true),
        Make<LevelController_Stove>("LevelController_Stove", true),
        Make<LevelController_Toilet>("LevelController_Toilet", true),
        Make<LevelController_WallBathroom>("LevelController_WallBathroom", true),
    };
    return rows;
}

Json Ref(const std::string& id) { return Json{{"ref", id}}; }

Json ArgFor(engine::ArgKind k) {
    switch (k) {
        case engine::ArgKind::Bool: return true;
        case engine::ArgKind::Int: return 1;
        case engine::ArgKind::Float: return 0.5;
        case engine::ArgKind::String: return "Kitchen";
        // None and Object land here. ControllersScene leaves the argument out for the first and
        // skips the call for the second, so this null does not reach its scene data.
        default: return nullptr;
    }
}

// One object per controller (and one plain Level), each with a few fields
// set, and a button whose click list makes every bindable call of each.
Json ControllersScene() {
    Json objects = Json::array();
    Json calls = Json::array();
    // Has to be in the scene because the controllers' stateObjects and centerPoint refer to it.
    objects.push_back({{"id", "step"}, {"name", "Step"}});
    // The plain Level has no row, so it is loaded and called like the rest but gets no Instance or
    // query check.
    std::vector<std::pair<std::string, bool>> all = {{"Level", false}};
    for (const Row& r : Rows()) all.emplace_back(r.name, r.stepList);
    for (auto& [name, stepList] : all) {
        Json c = {{"type", name}};
        if (stepList) {
            c["stateObjects"] = Json::array({Ref("step")});
            // Index 2 lies outside the one-element list and differs from the default. A query that
            // answers 0 therefore is not just echoing the field, and a call that moved the state
            // on would be noticed.
            c["currentStateIndex"] = 2;
            c["eventStartNames"] = Json::array({"start_" + name});
        } else {
            c["stepIndex"] = 3;
            c["currentEventName"] = "event_" + name;
            c["centerPoint"] = Ref("step");
        }
        objects.push_back({{"id", name}, {"name", name}, {"components", Json::array({c})}});
        // The lookup is used unchecked, so each name in the list must be a registered type.
        for (const engine::MethodInfo& m : engine::TypeRegistry::Find(name)->methods) {
            if (m.arg == engine::ArgKind::Object) continue;
            Json call = {{"target", Ref(name)}, {"component", name}, {"method", m.name}};
            // Methods without a parameter get no "arg" key at all, rather than a null one.
            if (m.arg != engine::ArgKind::None) call["arg"] = ArgFor(m.arg);
            calls.push_back(call);
        }
    }
    // The button comes last because its click list must already hold the calls of all the
    // controllers.
    objects.push_back({{"id", "wiring"},
                       {"components", Json::array({{{"type", "RectTransform"}}, {{"type", "Button"}, {"onClick", calls}}})}});
    return {{"format", 1}, {"objects", objects}};
}

TEST(LevelControllersTest, EveryControllerLoadsRunsItsHooksAndCallsAndChangesNothing) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    engine::data::LoadSceneJson(ControllersScene(), s, "scenes/Template.json");
    auto* button = engine::GameObject::Find("wiring")->GetComponent<engine::Button>();
    // With too few wired calls, the checks below could pass without having exercised anything.
    ASSERT_GT(button->onClick.GetPersistentEventCount(), Rows().size()) << "every controller has bindable calls";
    // Taken before the first frame, so changes made by frames, calls or activation hooks all count
    // as differences.
    const Json before = engine::data::SaveSceneJson(s);

    h.StepFrames(3);
    button->onClick.Invoke();
    for (const Row& r : Rows()) {
        engine::GameObject* g = engine::GameObject::Find(r.name);
        ASSERT_NE(g, nullptr) << r.name;
        g->SetActive(false);   // the deactivated and activated hooks too
        g->SetActive(true);
        EXPECT_TRUE(r.instanceEmpty()) << r.name << ": Instance while loaded";
        // The Level-based rows have no state queries and leave this function null.
        if (r.queriesAnswerDefault) {
            EXPECT_TRUE(r.queriesAnswerDefault(*g)) << r.name << " with currentStateIndex 2";
        }
    }
    h.StepFrames(3);

    EXPECT_EQ(engine::data::SaveSceneJson(s), before) << "ProceedToNextState and the rest left every field as loaded";
    // Equal snapshots alone would not show that the fields were ever read. These two checks
    // confirm that the values from the scene data really arrived and stayed.
    EXPECT_EQ(engine::GameObject::Find("LevelController_Cabinet")->GetComponent<LevelController_Cabinet>()->currentStateIndex, 2);
    EXPECT_EQ(engine::GameObject::Find("LevelController_Rug")->GetComponent<LevelController_Rug>()->stepIndex, 3);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning) + h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_FALSE(std::filesystem::exists(engine::Prefs::FilePath())) << "no preference was written";
}

TEST(LevelControllersTest, LevelTimesAndDelaysAnswerNothing) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    auto& level = s.CreateObject("Level").AddComponent<LevelController_Wall>();
    const struct {
        engine::Vector3 from, to;
        float speed;
    } moves[] = {{{0, 0, 0}, {3, 4, 0}, 1}, {{-2, 5, 1}, {7, -1, 0}, 0.5f}, {{1, 1, 1}, {1, 1, 1}, 0}};
    // The first move spans a distance of 5 (sides 3 and 4) at speed 1, and the last has neither
    // distance nor speed. GetTime answers 0 for all three.
    for (auto& m : moves) EXPECT_EQ(Level::GetTime(m.from, m.to, m.speed), 0.0f);

    int called = 0;
    // The callbacks write to a local through a reference, and the one second stepped below
    // outlasts the longer delay of 0.25 s. A late call would therefore still be counted.
    Level::WaitAndInvoke(0.0f, [&] { ++called; });
    Level::WaitAndInvoke(0.25f, [&] { ++called; });
    level.JumpToCenter(level.transform(), true, true, [&] { ++called; });
    level.JumpToLeft(level.transform(), true, [&] { ++called; });
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(level.transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(level.AllBounds().empty());
    EXPECT_FALSE(level.TopBound() || level.BottomBound() || level.LeftBound() || level.RightBound());
    EXPECT_EQ(level.FarLeft() + level.FarRight(), 0.0f);
}

}  // namespace
