// The rug's item scene as shipped: detergent poured over the stained rug,
// the foam and grime scrubbed out, then a look chosen and the room loaded
// again.
#include <gtest/gtest.h>

#include "ItemSceneRig.h"
#include "engine/anim/ParticleSystem.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Rug/Detergent_Rug.h"
#include "game/Rug/Scrubber_Rug.h"

using engine::Vector3;

namespace {

struct RugLevel : ::testing::Test {
    engine::testing::Harness h;
    itemscene::Rig rig{h};

    // The rug's card, row by row, for a working point `lead` away from the
    // tool (the finger grabs the tool at its middle).
    std::vector<Vector3> Sweep(Vector3 lead) const {
        auto rows = itemscene::Rig::Rows(-1.8f, 1.8f, -2.0f, 3.4f, 0.9f);
        for (Vector3& p : rows) p = p - lead;
        return rows;
    }
};

TEST_F(RugLevel, TheSceneLoadsWithBothToolsOnTheirOwnCards) {
    engine::Scene& s = h.NewScene("Rug");
    engine::data::LoadSceneFile("scenes/Rug.json", s);
    h.StepFrame();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();

    auto& bottle = rig.Get<Detergent_Rug>("Detergent");
    auto& scrubber = rig.Get<Scrubber_Rug>("Scrubber");
    ASSERT_TRUE(bottle.cardManager && bottle.cardManager->Card && bottle.cardManager->Progress);
    ASSERT_TRUE(scrubber.cardManager && scrubber.cardManager->Card && scrubber.cardManager->Progress);
    EXPECT_NE(bottle.cardManager.get(), scrubber.cardManager.get()) << "the foam shows under the dirt";
    EXPECT_TRUE(bottle.brushPos && bottle.effectOb && bottle.processUI && bottle.detergentClip);
    EXPECT_TRUE(scrubber.effectOb && scrubber.processUI && scrubber.scrubberClip);
    EXPECT_NE(bottle.processUI.get(), scrubber.processUI.get());
    for (Vantrel::ScratchCardManager* m : {bottle.cardManager.get(), scrubber.cardManager.get()})
        EXPECT_EQ(m->Mode, Vantrel::ScratchCard::ScratchMode::Erase);
    rig.ExpectLookButtons("rug", "Level3_Room");
}

TEST_F(RugLevel, FromTheStainedRugToTheChosenLookAndBackToTheRoom) {
    rig.EnterFromRoom("Level3_Room", "Rug");
    if (HasFatalFailure()) return;
    auto& bottle = rig.Get<Detergent_Rug>("Detergent");
    engine::GameObject& scrubberObj = rig.Get("Scrubber");
    engine::GameObject& looks = rig.Get("Final Looks");
    EXPECT_FALSE(scrubberObj.activeSelf());
    EXPECT_FALSE(looks.activeSelf());

    // 1. Tip the bottle and pour detergent over the whole rug: foam shows
    // where it lands.
    h.AdvanceSeconds(0.6f);   // the bottle's entry
    ASSERT_TRUE(bottle.processUI->gameObject().activeSelf());
    h.touch(0).Down(rig.px(bottle.transform().position()));
    EXPECT_TRUE(bottle.effectOb->isPlaying()) << "powder while pouring";
    h.touch(0).Hold(60);   // the tilt
    ASSERT_TRUE(bottle.isCleaning);
    const Vector3 nozzle = bottle.brushPos->position() - bottle.transform().position();
    for (int pass = 0; pass < 2 && !scrubberObj.activeSelf(); ++pass)
        rig.Through(Sweep(nozzle), 45, [&] { return !scrubberObj.activeSelf(); });
    h.touch(0).Up();
    ASSERT_TRUE(scrubberObj.activeSelf()) << "poured " << bottle.currentProgress;
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_GE(bottle.cardManager->Progress->GetProgress(), 0.98f);
    EXPECT_FALSE(bottle.effectOb->isPlaying());

    // 2. Scrub the foam and grime out in one go.
    h.AdvanceSeconds(0.6f);
    auto& scrubber = *scrubberObj.GetComponent<Scrubber_Rug>();
    EXPECT_FALSE(bottle.gameObject().activeSelf()) << "the bottle has left";
    ASSERT_TRUE(scrubber.processUI->gameObject().activeSelf());
    h.touch(0).Down(rig.px(scrubber.transform().position()));
    EXPECT_TRUE(scrubber.effectOb->activeSelf()) << "suds under the brush";
    const Vector3 suds = scrubber.effectOb->transform().position() - scrubber.transform().position();
    for (int pass = 0; pass < 2 && !looks.activeSelf(); ++pass)
        rig.Through(Sweep(suds), 45, [&] { return !looks.activeSelf(); });
    ASSERT_TRUE(looks.activeSelf()) << "scrubbed " << scrubber.currentProgress;
    EXPECT_EQ(h.log().Count("Completed"), 2) << "the scrubber reached its threshold in the drag";
    h.touch(0).Up();
    h.AdvanceSeconds(0.6f);
    EXPECT_FALSE(scrubberObj.activeSelf());
    EXPECT_FALSE(scrubber.processUI->gameObject().activeSelf());

    // 3. The red rug with the gold border, back in the room.
    rig.PickLook("rug", 1, "Level3_Room");
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
