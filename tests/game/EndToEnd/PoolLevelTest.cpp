// The pool's item scene as shipped: each tool picked from its button, the
// dirty water pumped out, every piece of litter netted, the pool filled from
// the pipe, then a finished look and back to the room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/GameCore/ItemData.h"
#include "game/GameCore/LevelData.h"
#include "game/GameCore/LevelManager.h"
#include "game/GamePlay/StateController/FinalState.h"
#include "game/GamePlay/StateController/PumpPoolState.h"
#include "game/GamePlay/StateController/StateController.h"
#include "game/GamePlay/StateController/TrashState.h"
#include "game/GamePlay/StateController/WaterState.h"
#include "game/Outdoor/L3Pool_HandPump.h"
#include "game/Outdoor/L3Pool_NetUpdated.h"
#include "game/Outdoor/L3Pool_Trash.h"
#include "game/Outdoor/L3Pool_WaterPipe.h"
#include "game/Process/ProcessStepUI.h"
#include "tests/game/EndToEnd/ItemSceneRig.h"
#include "tests/game/GameCore/FeedbackServices.h"

using engine::Vector3;

namespace {

using itemscene::Active;

struct PoolScene : itemscene::ItemTest {
    void SetUp() override {
        // The room's own file once it exists; until then a stand-in of that name.
        if (!h.world().HasScene("Level4_Room")) h.RegisterScene("Level4_Room", [](engine::Scene& s) { s.CreateObject("Room"); });
        // What the boot scene leaves running: the services and the shell's level list.
        engine::Scene& boot = h.NewScene("Boot");
        BuildFeedbackServices(boot);
        auto level = std::make_shared<LevelData>();
        level->sceneName = "Level4_Room";
        auto item = std::make_shared<ItemData>();
        item->id = "pool";
        level->items.push_back(item);
        boot.CreateObject("LevelManager").AddComponent<LevelManager>().allLevels = {level};
        engine::SceneManager::LoadScene("Pool");
        h.StepFrame();
        ASSERT_EQ(Active(), "Pool") << h.log().Dump();
    }

    void Press(const char* button) {
        h.touch(0).Tap(UiCentre(Get(button)));
        h.StepFrame();
    }
    bool Shown(const char* name) const { return Get(name).activeInHierarchy(); }
};

TEST_F(PoolScene, TheSceneLoadsCleanWithEveryStepWired) {
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();

    auto& run = Get<StateController>("States");
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_TRUE(dynamic_cast<PumpPoolState*>(run.states[0].get()));
    EXPECT_TRUE(dynamic_cast<TrashState*>(run.states[1].get()));
    EXPECT_TRUE(dynamic_cast<WaterState*>(run.states[2].get()));
    EXPECT_TRUE(dynamic_cast<FinalState*>(run.states[3].get()));

    // Only the drain step's button is out; every tool waits for its pick.
    EXPECT_TRUE(Shown("pumpButton"));
    for (const char* later : {"netButton", "pipeButton", "Hand Pump", "Net", "Water Pipe", "Final Looks"})
        EXPECT_FALSE(Shown(later)) << later;

    auto& pump = Get<L3Pool_HandPump>("Hand Pump");
    EXPECT_TRUE(pump.dirtyWaterPivot && pump.liquidFX && pump.processUI && pump.pumpSound);
    auto& net = Get<L3Pool_NetUpdated>("Net");
    EXPECT_TRUE(net.dragArea && net.selfCollider && net.trashHolder && net.processUI);
    const std::vector<L3Pool_Trash*> litter = All<L3Pool_Trash>();
    EXPECT_EQ(net.totalTrashes, static_cast<int>(litter.size())) << "the net must want every piece";
    for (L3Pool_Trash* piece : litter) EXPECT_EQ(piece->gameObject().tag, "Trash");
    auto& pipe = Get<L3Pool_WaterPipe>("Water Pipe");
    EXPECT_TRUE(pipe.waterMask && pipe.processStepUI && pipe.waterFillingSound);
    rig.ExpectLookButtons("pool", "Level4_Room");
}

TEST_F(PoolScene, PumpNetAndFillByTouchThenALookTakesThePlayerBackToTheRoom) {
    // Drain: the pump's button, then a tap per stroke until the pool is dry.
    Press("pumpButton");
    ASSERT_TRUE(Shown("Hand Pump"));
    EXPECT_FALSE(Shown("pumpButton")) << "a picked button hides its group";
    EXPECT_TRUE(Shown("barPump"));
    auto& pump = Get<L3Pool_HandPump>("Hand Pump");
    int strokes = 0;
    for (; strokes < 10 && Shown("Dirty Water"); ++strokes) {
        h.touch(0).Tap(px(pump.transform().position()));
        ASSERT_TRUE(pump.isWorking) << "stroke " << strokes + 1;
        // The last stroke ends with its step, which puts the pump away.
        ASSERT_TRUE(rig.StepUntil([&] { return !pump.isWorking || !Shown("Hand Pump"); }, 600));
    }
    EXPECT_EQ(strokes, 5);
    EXPECT_FALSE(Shown("Dirty Water"));
    EXPECT_TRUE(h.log().Contains("[GameState] Exit: state_1"));
    EXPECT_FALSE(Shown("Hand Pump"));
    EXPECT_FALSE(Shown("barPump"));
    EXPECT_GT(h.vibration().Count(), 0);

    // Net: its button, then the net carried over each piece in turn.
    ASSERT_TRUE(rig.StepUntil([&] { return Shown("netButton"); }, 120));
    Press("netButton");
    ASSERT_TRUE(Shown("Net"));
    auto& net = Get<L3Pool_NetUpdated>("Net");
    h.touch(0).Down(px(net.transform().position()));
    for (L3Pool_Trash* piece : All<L3Pool_Trash>()) {
        h.touch(0).MoveTo(px(piece->transform().position()), 40);
        h.touch(0).Hold(30);
        EXPECT_TRUE(piece->isStatic) << piece->gameObject().name;
    }
    h.touch(0).Up();
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(net.counter, 3);
    for (L3Pool_Trash* piece : All<L3Pool_Trash>())
        EXPECT_EQ(piece->transform().parent(), &net.trashHolder->transform()) << piece->gameObject().name;
    EXPECT_TRUE(h.log().Contains("[GameState] Exit: state_2"));
    EXPECT_FALSE(Shown("Net"));

    // Fill: the pipe's button; the clean water grows to the basin's size.
    ASSERT_TRUE(rig.StepUntil([&] { return Shown("pipeButton"); }, 120));
    EXPECT_TRUE(Shown("Deck Dusty"));
    Press("pipeButton");
    ASSERT_TRUE(Shown("Water Pipe"));
    EXPECT_TRUE(Shown("barFill"));
    ASSERT_TRUE(rig.StepUntil([&] { return Shown("Final Looks"); }, 600)) << h.log().Dump();
    EXPECT_EQ(Get("Clean Water").transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(Shown("Deck Dusty"));
    EXPECT_FALSE(Shown("Grime"));
    EXPECT_FALSE(Shown("Tool Panel"));
    EXPECT_EQ(h.log().Count("[GameState] Exit: state_3"), 1);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();

    // The mosaic, and back to the room with the item done.
    rig.PickLook("pool", 2, "Level4_Room");
}

}  // namespace
