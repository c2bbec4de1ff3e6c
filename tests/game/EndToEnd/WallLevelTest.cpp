// The brick wall's item scene as shipped: the old paper tapped away, the
// algae and the paint splashes scraped off, the missing bricks carried back,
// the wall painted, then a look chosen and the room loaded again.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ItemSceneRig.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Wall/Algae_Wall.h"
#include "game/Wall/BrickManager.h"
#include "game/Wall/DragablePart_Wall.h"
#include "game/Wall/PaintScrapper_Wall.h"
#include "game/Wall/PaintScrubber_Wall.h"
#include "game/Wall/PaintSplash_Wall.h"
#include "game/Wall/PaperManager.h"
#include "game/Wall/Scrapper_Wall.h"

using engine::Vector3;

namespace {

struct WallLevel : ::testing::Test {
    engine::testing::Harness h;
    itemscene::Rig rig{h};

    static float Fill(const engine::Ref<ProcessStepUI>& bar) { return bar->fillBar->fillAmount; }

    // Takes `tool` from where it rests onto `target` and holds it there until
    // `counted` (a contact waits for a physics step), then lifts.
    void Rub(Tool& tool, Vector3 target, const std::function<bool()>& counted) {
        h.touch(0).Down(rig.px(tool.transform().position()));
        h.touch(0).MoveTo(rig.px(target), 14);
        for (int f = 0; f < 20 && !counted(); ++f) h.touch(0).Hold(1);
        h.touch(0).Up();
        ASSERT_TRUE(counted()) << tool.gameObject().name << " never met its target at " << target.x << ", " << target.y;
    }
};

TEST_F(WallLevel, TheSceneLoadsWithEveryStepsTargetsCountedAndWired) {
    engine::Scene& s = h.NewScene("Wall");
    engine::data::LoadSceneFile("scenes/Wall.json", s);
    h.StepFrame();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();

    // Each tally's total is the number of reports its step can produce.
    auto& paper = rig.Get<PaperManager>("Paper Step");
    int taps = 0;
    for (engine::Button* b : rig.All<engine::Button>())
        for (const auto& c : b->onClick.persistent())
            if (c.method == "OnRemoveBook") {
                ++taps;
                EXPECT_EQ(c.argObject.get(), static_cast<engine::Object*>(&b->transform().parent()->gameObject())) << "the tapped paper itself";
            }
    EXPECT_EQ(paper.totalBook, taps);
    EXPECT_TRUE(paper.graphicRaycaster && paper.processUI);

    auto& scraper = rig.Get<Scrapper_Wall>("Scraper");
    EXPECT_EQ(scraper.totalAlgae, static_cast<int>(rig.All<Algae_Wall>().size()));
    for (Algae_Wall* a : rig.All<Algae_Wall>()) {
        EXPECT_EQ(a->gameObject().tag, "Stain2");
        EXPECT_TRUE(a->_renderer && a->StartPoint && a->GetComponent<engine::Collider2D>());
    }
    auto& paintScraper = rig.Get<PaintScrapper_Wall>("Paint Scraper");
    EXPECT_EQ(paintScraper.totalPlaster, static_cast<int>(rig.All<PaintSplash_Wall>().size()));
    for (PaintSplash_Wall* p : rig.All<PaintSplash_Wall>()) {
        EXPECT_EQ(p->gameObject().tag, "Stain");
        EXPECT_TRUE(p->mask && p->_collider);
    }
    auto& bricks = rig.Get<BrickManager>("Brick Step");
    EXPECT_EQ(bricks.totalBrick, static_cast<int>(rig.All<DragablePart_Wall>().size()));
    for (DragablePart_Wall* b : rig.All<DragablePart_Wall>()) {
        EXPECT_EQ(b->brickManager.get(), &bricks);
        EXPECT_TRUE(b->_dragController && b->targetPos && !b->spriteRenderers.empty()) << b->gameObject().name;
        EXPECT_TRUE(b->_dragController->useDragCollider) << "a touch picks one brick";
        EXPECT_FALSE(b->_dragController->enabled()) << "picked up only in their step";
    }
    auto& roller = rig.Get<PaintScrubber_Wall>("Roller");
    ASSERT_TRUE(roller.cardManager && roller.cardManager->Card && roller.effectOb && roller.processUI);
    EXPECT_EQ(roller.cardManager->Mode, Vantrel::ScratchCard::ScratchMode::Restore) << "paint is laid on";
    // The scrapers work more than one target only if they return to rest.
    EXPECT_TRUE(scraper.canReturnToCenter && paintScraper.canReturnToCenter);
    rig.ExpectLookButtons("wall", "Level3_Room");
}

TEST_F(WallLevel, FromTheDamagedWallToTheChosenLookAndBackToTheRoom) {
    rig.EnterFromRoom("Level3_Room", "Wall");
    if (HasFatalFailure()) return;
    auto& paper = rig.Get<PaperManager>("Paper Step");
    engine::GameObject& scraperObj = rig.Get("Scraper");
    engine::GameObject& paintScraperObj = rig.Get("Paint Scraper");
    engine::GameObject& rollerObj = rig.Get("Roller");
    engine::GameObject& looks = rig.Get("Final Looks");
    for (engine::GameObject* o : {&scraperObj, &paintScraperObj, &rollerObj, &looks})
        EXPECT_FALSE(o->activeSelf()) << o->name << " waits for its step";
    ASSERT_TRUE(paper.processUI->gameObject().activeSelf());
    // The loose bricks lie at the foot of the wall, not to be taken yet.
    auto& firstBrick = rig.Get<DragablePart_Wall>("Brick 1");
    const Vector3 lying = firstBrick.transform().position();
    h.touch(0).Down(rig.px(lying));
    h.touch(0).MoveTo(rig.px(firstBrick.targetPos->position()), 10);
    h.touch(0).Up();
    EXPECT_EQ(firstBrick.transform().position(), lying);

    // 1. Tap the old paper off the wall; a second tap on a sinking sheet
    // counts nothing.
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject& sheet = rig.Get("Old Paper " + std::to_string(k));
        const auto at = rig.UiCentre(sheet, true);
        h.touch(0).Tap(at);
        if (k == 3) break;   // the scraper is in play now: a touch would take it
        h.touch(0).Tap(at);
        EXPECT_EQ(paper.bookRemoved, k);
        h.AdvanceSeconds(0.3f);
        EXPECT_NEAR(Fill(paper.processUI), k / 3.0f, 1e-3f);
    }
    EXPECT_EQ(paper.bookRemoved, 3);
    EXPECT_FALSE(paper.processUI->gameObject().activeSelf());
    EXPECT_FALSE(paper.graphicRaycaster->enabled());
    ASSERT_TRUE(scraperObj.activeSelf()) << "the scraper comes next";
    EXPECT_EQ(h.log().Count("Completed"), 1);

    // 2. Scrape the algae off, one patch at a time.
    h.AdvanceSeconds(1.1f);   // the scraper's entry; the paper has sunk away
    EXPECT_FALSE(rig.Get("Old Paper 1").activeSelf());
    auto& scraper = *scraperObj.GetComponent<Scrapper_Wall>();
    ASSERT_TRUE(scraper.processUI->gameObject().activeSelf());
    int k = 0;
    for (const char* name : {"Algae 3", "Algae 2", "Algae 1"}) {
        engine::GameObject& patch = rig.Get(name);
        ++k;
        Rub(scraper, patch.transform().position(), [&] { return scraper.AlgaeScrapped == k; });
        if (HasFatalFailure()) return;
        h.AdvanceSeconds(1.6f);   // snap, scrape, fade, return
        EXPECT_FALSE(patch.activeSelf()) << name;
    }
    ASSERT_TRUE(paintScraperObj.activeSelf()) << "the paint scraper comes next";
    EXPECT_EQ(h.log().Count("Completed"), 2);

    // 3. Scrape the paint splashes off; their paint goes, they stay.
    h.AdvanceSeconds(0.6f);
    auto& paintScraper = *paintScraperObj.GetComponent<PaintScrapper_Wall>();
    k = 0;
    for (const char* name : {"Splash 3", "Splash 1", "Splash 2"}) {
        auto& splash = rig.Get<PaintSplash_Wall>(name);
        engine::Ref<engine::Transform> paint = splash.mask;
        ++k;
        Rub(paintScraper, splash.transform().position(), [&] { return paintScraper.plasted == k; });
        if (HasFatalFailure()) return;
        h.AdvanceSeconds(1.3f);
        EXPECT_FALSE(paint) << name << "'s paint is gone";
        EXPECT_TRUE(splash.gameObject().activeSelf());
        EXPECT_EQ(paintScraper.isWorking, k == 3) << "free again after each splash but the last";
    }
    ASSERT_TRUE(firstBrick._dragController->enabled()) << "the bricks come next";
    auto& bricks = rig.Get<BrickManager>("Brick Step");
    ASSERT_TRUE(bricks.processUI->gameObject().activeSelf());

    // 4. Carry each brick into its gap.
    h.AdvanceSeconds(0.6f);
    k = 0;
    for (const char* name : {"Brick 1", "Brick 2", "Brick 3"}) {
        auto& brick = rig.Get<DragablePart_Wall>(name);
        const Vector3 gap = brick.targetPos->position();
        h.touch(0).Down(rig.px(brick.transform().position()));
        h.touch(0).MoveTo(rig.px(gap), 16);
        h.touch(0).Up();
        ASSERT_TRUE(brick.isPlaced) << name << " missed its gap";
        h.AdvanceSeconds(0.5f);
        ++k;
        EXPECT_TRUE(brick.targetPos->gameObject().activeSelf()) << name << " shows in the wall";
        EXPECT_EQ(bricks.brickPlaced, k);
        if (k < 3) {
            EXPECT_NEAR(Fill(bricks.processUI), k / 3.0f, 1e-3f);
        }
    }
    EXPECT_FALSE(bricks.processUI->gameObject().activeSelf());
    ASSERT_TRUE(rollerObj.activeSelf()) << "the roller comes next";
    EXPECT_EQ(h.log().Count("Completed"), 3);

    // 5. Roll paint over the wall, the sleeve row by row.
    h.AdvanceSeconds(0.6f);
    auto& roller = *rollerObj.GetComponent<PaintScrubber_Wall>();
    const Vector3 sleeve = roller.effectOb->transform().position() - roller.transform().position();
    h.touch(0).Down(rig.px(roller.transform().position()));
    auto rows = itemscene::Rig::Rows(-2.3f, 2.3f, -2.3f, 4.3f, 1.0f);
    for (Vector3& p : rows) p = p - sleeve;
    rig.Through(rows, 45, [&] { return !roller.isCompleted; });
    h.touch(0).Up();
    ASSERT_TRUE(roller.isCompleted) << "painted " << roller.currentProgress;
    EXPECT_EQ(h.log().Count("Completed"), 4);
    h.AdvanceSeconds(0.6f);
    const auto mask = roller.cardManager->Card->GetScratchTexture();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{mask->width() / 2, mask->height() - 1}})
        EXPECT_EQ(mask->GetPixel32(x, y).r, 0) << "the whole wall shows painted, " << x << ", " << y;
    EXPECT_FALSE(rollerObj.activeSelf());
    EXPECT_TRUE(looks.activeSelf());

    // 6. The light-blue look, back in the room.
    rig.PickLook("wall", 2, "Level3_Room");
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
