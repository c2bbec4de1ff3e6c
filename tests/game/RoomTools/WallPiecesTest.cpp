// Wall bricks carried into their gaps, and the tapped-away books.
#include <gtest/gtest.h>

#include "RoomRig.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Wall/BrickManager.h"
#include "game/Wall/DragablePart_Wall.h"
#include "game/Wall/PaperManager.h"

namespace {

using roomrig::ExpectNear;
using roomrig::Vector3;

// Test room for the brick step: a progress bar, one manager, and bricks added on demand. The bar
// is created while the members initialise, so it already exists when the constructor body hands it
// to the manager.
struct BrickRoom : roomrig::Room {
    ProcessStepUI& bar = Bar();
    BrickManager* bricks = nullptr;
    int completed = 0;

    explicit BrickRoom(engine::testing::Harness& h, int total) : Room(h, "Wall") {
        auto& o = Obj("Bricks", {0, 0, 0});
        // The object stays inactive until its fields are set, so code that runs on activation
        // finds the bar and the total in place.
        o.SetActive(false);
        bricks = &o.AddComponent<BrickManager>();
        bricks->processUI = bar;
        bricks->totalBrick = total;
        bricks->OnCompleteAction.AddListener([this] { ++completed; });
        o.SetActive(true);
    }

    // Builds a brick at `at` and its finished twin at `gapAt`. The twin starts hidden and is the
    // brick's target; a successful drop hides the brick and shows the twin.
    DragablePart_Wall& Brick(Vector3 at, Vector3 gapAt) {
        auto& gap = Obj("Fixed brick", gapAt);
        gap.transform().SetLocalScale({2, 2, 2});
        gap.SetActive(false);
        auto& o = Obj("Brick", at);
        o.SetActive(false);
        auto& sprite = Obj("Sprite", at, &o).AddComponent<engine::SpriteRenderer>();
        o.AddComponent<engine::BoxCollider2D>();
        auto& dc = o.AddComponent<DragController>();
        dc.useDragCollider = true;
        dc.isRotateAnim = false;
        auto& b = o.AddComponent<DragablePart_Wall>();
        b.brickManager = *bricks;
        b._dragController = dc;
        b.targetPos = gap.transform();
        b.spriteRenderers = {sprite};
        b.wallPlaceClip = roomrig::Clip("brick");
        o.SetActive(true);
        return b;
    }
};

// The drop is 0.57 from the gap and must miss, while the next test snaps from 0.4, so together
// they hold the snap radius between those two distances.
TEST(WallBricksTest, AMissEndsShrunkAtTheStartWithItsSpritesBackBehind) {
    engine::testing::Harness h;
    BrickRoom room(h, 1);
    DragablePart_Wall& b = room.Brick({-3, -2, 0}, {2, 2, 0});
    room.Begin();
    h.touch(0).Down(room.px({-3, -2, 0}));
    EXPECT_EQ(b.spriteRenderers[0]->sortingOrder, 10);
    h.touch(0).MoveTo(room.px({0, 1, 0}), 6);
    // Placing the brick by hand makes the drop distance exact: 0.4 off on both axes gives
    // sqrt(0.32), about 0.57.
    b.transform().SetPosition({2.4f, 2.4f, 0});   // 0.57 from the gap
    h.touch(0).Up();
    EXPECT_EQ(b.spriteRenderers[0]->sortingOrder, 6);
    // Checked before any time passes: the brick is already inactive when the flight back begins.
    EXPECT_FALSE(b.isActive);
    // 6.97 / 8 is about 0.87 s, so one second covers the whole return.
    h.AdvanceSeconds(1.0f);   // 6.97 units back at speed 8
    ExpectNear(b.transform().position(), {-3, -2, 0});
    ExpectNear(b.transform().localScale(), {0.7f, 0.7f, 0.7f});
    EXPECT_FALSE(b.isPlaced);
    EXPECT_EQ(room.bricks->brickPlaced, 0);
}

// One placed brick exceeds the total of 0, so completion here can't depend on the count being
// equal to the total.
TEST(WallBricksTest, ABrickSnapsInUnclampedAndAZeroTotalCompletesAtTheFirstBrick) {
    engine::testing::Harness h;
    BrickRoom room(h, 0);
    room.bricks->OnJoinStep();
    EXPECT_TRUE(room.bar.gameObject().activeSelf());
    DragablePart_Wall& b = room.Brick({-3, -2, 0}, {2, 2, 0});
    room.Begin();
    room.Drag({-3, -2, 0}, {1, 1, 0}, &b.transform(), {2.4f, 2, 0});   // 0.4 away: 0.05 s at speed 8
    EXPECT_TRUE(b.isPlaced);
    // Long enough for the 0.05 s flight but short of the swap, so the brick itself can still be
    // measured in the gap.
    h.AdvanceSeconds(0.1f);
    ExpectNear(b.transform().position(), {2, 2, 0});
    EXPECT_FALSE(h.vibration().Pulses().empty()) << "a success pulse on arrival";
    EXPECT_EQ(h.audio().Count("brick", engine::AudioCallKind::Play), 1);
    // The swap to the fixed brick and the count are checked after this further wait, not at
    // arrival.
    h.AdvanceSeconds(0.3f);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_TRUE(b.targetPos->gameObject().activeSelf());
    EXPECT_EQ(room.bricks->brickPlaced, 1);
    EXPECT_EQ(room.completed, 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_EQ(roomrig::Room::Fill(room.bar), 0.0f) << "a zero total never moves the bar";
}

TEST(WallPaperTest, ATappedBookCountsAtOnceAndSinksAwayOverASecond) {
    engine::testing::Harness h;
    roomrig::Room room(h, "Wall");
    ProcessStepUI& bar = room.Bar();
    auto& canvas = room.Obj("Books canvas", {0, 0, 0});
    canvas.AddComponent<engine::Canvas>();
    auto& raycaster = canvas.AddComponent<engine::GraphicRaycaster>();
    // Books can't be tapped until OnStartStep enables the raycaster; completing the step disables
    // it again.
    raycaster.SetEnabled(false);
    auto& o = room.Obj("Paper", {0, 0, 0});
    o.SetActive(false);
    auto& paper = o.AddComponent<PaperManager>();
    paper.graphicRaycaster = raycaster;
    paper.processUI = bar;
    paper.totalBook = 2;
    int completed = 0;
    paper.onComplete.AddListener([&] { ++completed; });
    o.SetActive(true);
    engine::GameObject& first = room.Obj("Book 1", {-1, 1, 0}, &canvas);
    engine::GameObject& second = room.Obj("Book 2", {1, 1, 0}, &canvas);
    h.StepFrame();

    paper.OnStartStep();
    EXPECT_TRUE(raycaster.enabled());
    EXPECT_TRUE(bar.gameObject().activeSelf());

    paper.OnRemoveBook(first);
    EXPECT_EQ(paper.bookRemoved, 1);
    // Half way through the sink the book is still visible, yet the bar already shows 1 of 2 books,
    // because the count doesn't wait for the movement.
    h.AdvanceSeconds(0.5f);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_NEAR(roomrig::Room::Fill(bar), 0.5f, 1e-4f);
    // 1.05 s in total, just past the one-second sink. The book goes from y = 1 to y = -4, five
    // units down, and is then hidden.
    h.AdvanceSeconds(0.55f);
    EXPECT_FALSE(first.activeSelf());
    ExpectNear(first.transform().position(), {-1, -4, 0});
    EXPECT_FALSE(h.vibration().Pulses().empty());

    // No time is advanced after this call, so completion, the hidden bar and the disabled
    // raycaster must all happen inside it.
    paper.OnRemoveBook(second);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_FALSE(raycaster.enabled()) << "no further book can be tapped";
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_TRUE(second.activeSelf()) << "still sinking";
}

}  // namespace
