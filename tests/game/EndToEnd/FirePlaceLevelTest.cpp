// The fireplace played as shipped: the scene file loads with every step
// wired, and a player takes it from the dirty fireplace through each step
// with scripted touches to a finished look and back to the room.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/EndToEnd/ItemSceneRig.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/FirePlace/BugKillerWork.h"
#include "game/FirePlace/CementWork.h"
#include "game/FirePlace/CockroachAnim.h"
#include "game/FirePlace/DecorItem.h"
#include "game/FirePlace/DecorManager.h"
#include "game/FirePlace/DragAbleTrash.h"
#include "game/FirePlace/DragDecor.h"
#include "game/FirePlace/DustRemoverWork.h"
#include "game/FirePlace/FireScrapperWork.h"
#include "game/FirePlace/PaintWork.h"
#include "game/FirePlace/TrashWork.h"
#include "game/FirePlace/WebRemoverWork.h"
#include "game/GameCore/LevelManager.h"
#include "game/UI/FinalButton.h"
#include "tests/game/GameCore/FeedbackServices.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using itemscene::Active;

struct FirePlaceLevel : itemscene::ItemTest {
    // What the boot scene leaves running, the room, then the item scene itself.
    void SetUp() override {
        BuildFeedbackServices(h.NewScene("Boot"));
        rig.EnterFromRoom("Level2_Room", "FirePlace");
    }

    // Frames until `done`, at most `frames`; -1 when it never held.
    int StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return i;
            h.StepFrame();
        }
        return done() ? frames : -1;
    }
    // With the finger down: circles round a (possibly moving) point, a frame
    // each, until `done`. A finger that stands still sends no drag.
    bool Rub(const std::function<Vector3()>& at, const std::function<bool()>& done, float radius = 0.15f,
             int frames = 1500) {
        for (int i = 0; i < frames && !done(); ++i) {
            const float a = static_cast<float>(i) * 0.5f;
            h.touch(0).MoveTo(px(at() + Vector3{radius * std::cos(a), radius * std::sin(a), 0}));
        }
        return done();
    }
    // One step hands over to the next: it is gone, the next one and its tool
    // are shown, and the tool comes in to its place.
    void ExpectHandedOver(const char* from, const char* to, const char* tool, engine::Transform* toolIn) {
        ASSERT_GE(StepUntil([&] { return Get(to).activeSelf(); }), 0) << from << " never handed over\n" << h.log().Dump();
        EXPECT_FALSE(Get(from).activeSelf()) << from;
        if (tool) {
            EXPECT_TRUE(Get(tool).activeSelf()) << tool;
        }
        h.AdvanceSeconds(0.7f);
        if (tool && toolIn) {
            EXPECT_LT(Vector3::Distance(Get(tool).transform().position(), toolIn->position()), 0.01f) << tool;
        }
    }
    // A finished bar says so once and hides.
    void ExpectBarDone(const char* bar, int barsDoneSoFar) {
        EXPECT_FALSE(Get(bar).activeSelf()) << bar << " is hidden once done";
        EXPECT_EQ(h.log().Count("Completed"), barsDoneSoFar) << bar;
    }
};

TEST_F(FirePlaceLevel, TheSceneFileLoadsWithEveryStepWired) {
    h.StepFrames(2);   // every first frame has run
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();
    // Only the first step runs at the start.
    EXPECT_TRUE(Get("Web Step").activeSelf());
    for (const char* later : {"Dust Step", "Scrape Step", "Bug Step", "Trash Step", "Cement Step", "Paint Step",
                              "Decor Step", "Final Looks"})
        EXPECT_FALSE(Get(later).activeSelf()) << later;

    auto& web = Get<WebRemoverWork>("Web Step");
    EXPECT_TRUE(web.Duster && web.PosIn && web.PosOut && web.Dirt && web.Dirt_Sp && web.dustFX && web.processUI);
    ASSERT_FALSE(web.AllBones.empty());
    for (auto& b : web.AllBones) EXPECT_TRUE(b);
    auto& dust = Get<DustRemoverWork>("Dust Step");
    EXPECT_TRUE(dust.duster && dust.posIn && dust.posOut && dust.dirtSprite);
    auto& scrape = Get<FireScrapperWork>("Scrape Step");
    EXPECT_TRUE(scrape.scrapper && scrape.posIn && scrape.posOut && scrape.processUI);
    ASSERT_EQ(scrape.fungusList.size(), 3u);
    for (auto& f : scrape.fungusList) EXPECT_TRUE(f && f->transform().childCount() > 0) << "a spot with its flakes";
    auto& bugs = Get<BugKillerWork>("Bug Step");
    EXPECT_TRUE(bugs.Spray && bugs.PosIn && bugs.PosOut && bugs.SpraySound);
    ASSERT_EQ(bugs.AllBugs.size(), 3u);
    for (auto& b : bugs.AllBugs) {
        ASSERT_TRUE(b && b->Bug && b->Bug_Sp);
        EXPECT_GE(b->AllPoints.size(), 2u);
        for (auto& p : b->AllPoints) EXPECT_TRUE(p);
    }
    auto& trash = Get<TrashWork>("Trash Step");
    EXPECT_TRUE(trash.dustBin && trash.trashPos && trash.processUI);
    ASSERT_EQ(trash.draggableTrash.size(), 3u);
    for (auto& t : trash.draggableTrash) {
        ASSERT_TRUE(t && t->col);
        EXPECT_FALSE(t->col->enabled()) << "asleep until its step, so it hides no earlier step's drags";
    }
    auto& cement = Get<CementWork>("Cement Step");
    EXPECT_TRUE(cement.Spatula && cement.PosIn && cement.PosOut && cement.processUI);
    ASSERT_EQ(cement.AllCements.size(), 3u);
    for (auto& r : cement.AllCements) EXPECT_TRUE(r.breakSp && r.wetSp && !r.isCover);
    auto& paint = Get<PaintWork>("Paint Step");
    EXPECT_TRUE(paint.Brush && paint.PosIn && paint.PosOut && paint.processUI);
    ASSERT_EQ(paint.AllCements.size(), 5u);
    for (size_t i = 0; i < paint.AllCements.size(); ++i) {
        EXPECT_TRUE(paint.AllCements[i].wetSp);
        if (i < cement.AllCements.size()) {
            EXPECT_EQ(paint.AllCements[i].wetSp.get(), cement.AllCements[i].wetSp.get()) << "paint goes over the new cement";
        }
    }
    auto& decor = Get<DecorManager>("Decor Step");
    ASSERT_EQ(decor.decords.size(), 3u);
    for (auto& d : decor.decords) EXPECT_TRUE(d && d->hintRenderer && d->dercord && d->manager.get() == &decor);

    int looks = 0;
    for (auto& o : engine::SceneManager::GetActiveScene().objects())
        if (auto* b = o->GetComponent<FinalButton>()) {
            ++looks;
            EXPECT_EQ(b->id, "fireplace");
            EXPECT_EQ(b->backTo, "Level2_Room");
            EXPECT_EQ(o->name, "look" + std::to_string(b->index));
        }
    EXPECT_EQ(looks, 2);
}

TEST_F(FirePlaceLevel, FromTheDirtyFireplaceThroughEveryStepToTheChosenLook) {
    // 1. The cobweb: the brush is pressed where it rests and dragged onto the web.
    auto& web = Get<WebRemoverWork>("Web Step");
    h.AdvanceSeconds(0.7f);
    EXPECT_TRUE(Get("barWeb").activeSelf());
    h.touch(0).Down(px(web.Duster->position()));
    h.touch(0).MoveTo(px(web.Dirt->position()), 20);
    h.touch(0).Up();
    ASSERT_TRUE(web.isCleaning || web.isCompleted);
    auto& dust = Get<DustRemoverWork>("Dust Step");
    ExpectHandedOver("Web Step", "Dust Step", "Duster", dust.posIn.get());
    if (HasFatalFailure()) return;
    ExpectBarDone("barWeb", 1);
    EXPECT_EQ(web.Dirt_Sp->transform().parent(), web.Duster.get()) << "the web leaves with the brush";
    EXPECT_TRUE(h.log().Contains("✅ Web removed completely!"));

    // 2. Soot and dust: rubbed off the firebox until the patch is gone.
    h.touch(0).Down(px(dust.duster->position()));
    const Vector3 patch = Get("Dust Step").transform().position();
    ASSERT_TRUE(Rub([&] { return patch; }, [&] { return dust.isCompleted; }, 0.6f)) << dust.dirtAlpha;
    h.touch(0).Up();
    EXPECT_FALSE(dust.dirtSprite->enabled());
    auto& scrape = Get<FireScrapperWork>("Scrape Step");
    ExpectHandedOver("Dust Step", "Scrape Step", "Scraper", scrape.posIn.get());
    if (HasFatalFailure()) return;

    // 3. Fungus: a press per spot, from the scraper onto the spot.
    const auto spots = scrape.fungusList;
    for (int press = 0; press < 6 && !scrape.fungusList.empty(); ++press) {
        const Vector3 spot = scrape.fungusList.front()->transform().position();
        h.touch(0).Down(px(scrape.scrapper->position()));
        h.touch(0).MoveTo(px(spot), 20);
        h.touch(0).Up();
        ASSERT_GE(StepUntil([&] { return !scrape.isScraping || scrape.isCompleted; }), 0);
        h.AdvanceSeconds(0.35f);   // back to its place
    }
    EXPECT_TRUE(scrape.isCompleted);
    auto& bugs = Get<BugKillerWork>("Bug Step");
    ExpectHandedOver("Scrape Step", "Bug Step", "Bug Spray", bugs.PosIn.get());
    if (HasFatalFailure()) return;
    ExpectBarDone("barScrape", 2);
    for (auto& s : spots) EXPECT_EQ(s->transform().parent(), scrape.scrapper.get()) << "carried off";

    // 4. Cockroaches: the can chases each one still walking.
    h.touch(0).Down(px(bugs.Spray->position()));
    EXPECT_TRUE(bugs.SpraySound->isPlaying());
    auto nextBug = [&]() -> Vector3 {
        for (auto& b : bugs.AllBugs)
            if (!b->Stopped) return b->Bug->position();
        return bugs.Spray->position();
    };
    ASSERT_TRUE(Rub(nextBug, [&] { return bugs.killedCount == 3; }));
    h.touch(0).Up();
    auto& trash = Get<TrashWork>("Trash Step");
    ExpectHandedOver("Bug Step", "Trash Step", "Dust Bin", nullptr);
    if (HasFatalFailure()) return;
    EXPECT_LT(Vector3::Distance(trash.dustBin->position(), trash.posIn), 0.01f);
    EXPECT_TRUE(h.log().Contains("✅ All bugs eliminated!"));
    h.AdvanceSeconds(1.0f);
    for (auto& b : bugs.AllBugs) EXPECT_FALSE(b->Bug->gameObject().activeSelf()) << "dead and gone";

    // 5. Trash: each piece dragged into the bin.
    EXPECT_TRUE(Get("barTrash").activeSelf());
    for (auto& piece : trash.draggableTrash) {
        h.touch(0).Down(px(piece->transform().position()));
        h.touch(0).MoveTo(px(trash.dustBin->position()), 30);
        h.touch(0).Up();
        EXPECT_TRUE(piece->isCompleted) << piece->name();
        h.AdvanceSeconds(0.2f);
    }
    auto& cement = Get<CementWork>("Cement Step");
    ExpectHandedOver("Trash Step", "Cement Step", "Trowel", cement.PosIn.get());
    if (HasFatalFailure()) return;
    ExpectBarDone("barTrash", 3);
    for (auto& piece : trash.draggableTrash) EXPECT_FALSE(piece->gameObject().activeSelf());

    // 6. Cement: one press, the trowel worked over each crack in turn.
    h.AdvanceSeconds(1.0f);   // the cement's blink shows where it goes
    h.touch(0).Down(px(cement.Spatula->position()));
    for (auto& r : cement.AllCements)
        ASSERT_TRUE(Rub([&] { return r.breakSp->transform().position(); }, [&] { return r.isCover; }));
    h.touch(0).Up();
    auto& paint = Get<PaintWork>("Paint Step");
    ExpectHandedOver("Cement Step", "Paint Step", "Paint Brush", paint.PosIn.get());
    if (HasFatalFailure()) return;
    ExpectBarDone("barCement", 4);
    for (auto& r : cement.AllCements) EXPECT_FLOAT_EQ(r.breakSp->color.a, 0.0f);

    // 7. Paint: over the fresh cement and the worn patches.
    h.AdvanceSeconds(0.5f);
    h.touch(0).Down(px(paint.Brush->position()));
    for (auto& r : paint.AllCements)
        ASSERT_TRUE(Rub([&] { return r.wetSp->transform().position(); }, [&] { return r.isCover; }));
    h.touch(0).Up();
    ExpectHandedOver("Paint Step", "Decor Step", nullptr, nullptr);
    if (HasFatalFailure()) return;
    ExpectBarDone("barPaint", 5);
    EXPECT_TRUE(h.log().Contains("✅ Painting complete!"));
    for (auto& r : paint.AllCements) EXPECT_FLOAT_EQ(r.wetSp->color.a, 0.0f);

    // 8. Decorations: each carried from below the fireplace onto its place on the mantel.
    auto& decor = Get<DecorManager>("Decor Step");
    std::vector<DragDecor*> pieces;
    for (auto& o : engine::SceneManager::GetActiveScene().objects())
        if (auto* d = o->GetComponent<DragDecor>()) pieces.push_back(d);
    ASSERT_EQ(pieces.size(), 3u);
    for (DragDecor* piece : pieces) {
        h.touch(0).Down(px(piece->transform().position()));
        h.touch(0).MoveTo(px(piece->targetItem->transform().position()), 30);
        h.touch(0).Up();
        h.AdvanceSeconds(0.8f);
        EXPECT_FALSE(piece->gameObject().activeSelf()) << piece->name();
        EXPECT_TRUE(piece->targetItem->dercord->activeSelf()) << piece->name();
    }
    EXPECT_EQ(decor.placed, 3);
    ASSERT_TRUE(Get("Final Looks").activeSelf());
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_GT(h.vibration().Pulses().size(), 10u);

    // The first look (red brick): the item is done, the look stored, the room back.
    h.touch(0).Tap(UiCentre(Get("look1")));
    ASSERT_GE(StepUntil([] { return Active() == "Level2_Room"; }, 10), 0) << h.log().Dump();
    EXPECT_EQ(engine::Prefs::GetInt("ItemComplete_fireplace"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Item_fireplace"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelComplete_Level2_Room"), 0) << "the sofa and the window are still to do";
}

}  // namespace
