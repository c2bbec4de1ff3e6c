// Fireplace decorations: carried to their outlined slots, counted by the
// decor manager.
#include <gtest/gtest.h>

#include <vector>

#include "RoomRig.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/FirePlace/DecorItem.h"
#include "game/FirePlace/DecorManager.h"
#include "game/FirePlace/DragDecor.h"

namespace {

using roomrig::ExpectNear;
using roomrig::Vector3;

// Each case builds a room on its own harness, adds pieces with a slot each, and then drives the
// first finger or calls the methods directly, advancing game time to the moment being checked. Add
// links a piece to its slot and the slot to the manager, so a release close enough to the outline
// runs through all three and ends in the manager's completion callback. The held piece and the
// progress event are static members of DragDecor, shared by all pieces, so the room must drop its
// own listener when it goes.
struct Decor {
    engine::GameObject* obj = nullptr;
    engine::GameObject* picture = nullptr;
    DragDecor* piece = nullptr;
    DecorItem* slot = nullptr;
    engine::SpriteRenderer* hint = nullptr;
    engine::GameObject* shown = nullptr;
};

// The counters go up from callbacks, so a test can tell how often an event fired and not just that
// it did.
struct DecorRoom : roomrig::Room {
    DecorManager& manager;
    int completed = 0;
    int progress = 0;
    engine::EventToken progressToken;

    explicit DecorRoom(engine::testing::Harness& h)
        : Room(h, "FirePlace"), manager(scene.CreateObject("Decor").AddComponent<DecorManager>()) {
        manager.OnComplete.AddListener([this] { ++completed; });
        progressToken = DragDecor::OnProgress.Add([this] { ++progress; });
    }
    // OnProgress outlives the room; a listener left behind would write to a destroyed counter when
    // a later case, with a new room, raised the event.
    ~DecorRoom() { DragDecor::OnProgress.Remove(progressToken); }

    // The piece rests at `at` (also its scene start position), its slot's
    // outline at `slotAt`.
    Decor Add(const char* name, Vector3 at, Vector3 slotAt, bool moveAble = true) {
        Decor d;
        // The slot stays at the origin and only its children sit at `slotAt`, so a piece that
        // lands there took its target from a child and not from the slot itself.
        auto& slotObj = Obj("Slot", {0, 0, 0});
        d.hint = &Obj("Outline", slotAt, &slotObj).AddComponent<engine::SpriteRenderer>();
        d.hint->SetEnabled(false);
        d.shown = &Obj("Shown", slotAt, &slotObj);
        d.shown->SetActive(false);
        d.slot = &slotObj.AddComponent<DecorItem>();
        d.slot->hintRenderer = d.hint;
        d.slot->dercord = d.shown;
        d.slot->manager = manager;
        manager.decords.push_back(d.slot);

        d.obj = &Obj(name, at);
        // Inactive until the fields are set, so activation already finds the slot, the picture and
        // the controller.
        d.obj->SetActive(false);
        d.picture = &Obj("Picture", at, d.obj);
        // Differs from the piece's own scale of 1, so a return that restored the picture's first
        // scale would show.
        d.picture->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        auto& dc = d.obj->AddComponent<DragController>();
        dc.isMoveAble = moveAble;
        dc.isRotateAnim = false;
        d.piece = &d.obj->AddComponent<DragDecor>();
        d.piece->targetItem = d.slot;
        d.piece->_renderer = d.picture;
        d.piece->onPlaceClip = roomrig::Clip("place");
        d.piece->startPosition = at;
        d.obj->SetActive(true);
        return d;
    }
};

// The drops lie 1, 1, 1.01, 1.01 and 2 units from the slot: a distance of exactly 1 still counts,
// and an offset in z weighs as much as one in x.
TEST(DecorTest, ReleaseWithinTheSnapDistanceIncludingDepthPlacesAndJustBeyondMisses) {
    const Vector3 slotAt{2, 1, 0};
    struct Case {
        Vector3 drop;
        bool placed;
    } cases[] = {
        {{3, 1, 0}, true}, {{2, 1, 1}, true}, {{3.01f, 1, 0}, false}, {{2, 1, 1.01f}, false}, {{2, 3, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "drop at " << c.drop.x << "," << c.drop.y << "," << c.drop.z);
        engine::testing::Harness h;
        DecorRoom room(h);
        Decor d = room.Add("Vase", {-3, -2, 0}, slotAt);
        room.Begin();
        room.Drag({-3, -2, 0}, {1, 1, 0}, &d.obj->transform(), c.drop);
        EXPECT_EQ(d.piece->isPlaced, c.placed);
        EXPECT_FALSE(DragDecor::selectedDecor) << "a release frees the selection";
        if (c.placed) {
            // The checks fall 0.25, 0.35, 0.6 and 0.85 s after the release: in flight, arrived,
            // piece swapped for the shown decoration, outline faded.
            h.AdvanceSeconds(0.25f);
            EXPECT_EQ(room.progress, 0) << "still flying: the lower bound is 0.3 s";
            h.AdvanceSeconds(0.1f);
            EXPECT_EQ(room.progress, 1) << "raised as the punch starts";
            EXPECT_TRUE(d.obj->activeSelf());
            h.AdvanceSeconds(0.25f);
            EXPECT_FALSE(d.obj->activeSelf());
            ExpectNear(d.obj->transform().position(), slotAt);
            EXPECT_TRUE(d.shown->activeSelf());
            EXPECT_EQ(room.manager.placed, 1);
            EXPECT_EQ(room.completed, 1);
            EXPECT_EQ(h.audio().OnSource("Vase").size(), 1u);
            EXPECT_EQ(h.audio().Count("place", engine::AudioCallKind::PlayOneShot), 1);
            h.AdvanceSeconds(0.25f);
            EXPECT_NEAR(d.hint->color.a, 0.0f, 1e-3f) << "the outline fades out";
        } else {
            h.AdvanceSeconds(0.5f);
            EXPECT_TRUE(d.piece->isActive);
            ExpectNear(d.obj->transform().localPosition(), {-3, -2, 0});
            ExpectNear(d.picture->transform().localScale(), {1, 1, 1}, 1e-3f);   // startScale: the piece's own
            EXPECT_EQ(room.progress, 0);
            EXPECT_EQ(room.manager.placed, 0);
        }
    }
}

TEST(DecorTest, OneTouchOnTwoPiecesMovesOnlyTheFirstForTheWholeDrag) {
    engine::testing::Harness h;
    DecorRoom room(h);
    Decor a = room.Add("Clock", {-3, -2, 0}, {3, 3, 0}, /*moveAble=*/false);
    Decor b = room.Add("Candle", {3, -2, 0}, {-3, 3, 0}, /*moveAble=*/false);
    room.Begin();
    // The touch is about 3.6 units from both pieces, yet the one added first takes it; being near
    // is not needed.
    h.touch(0).Down(room.px({0, 0, 0}));
    EXPECT_EQ(DragDecor::selectedDecor.get(), a.piece);
    h.touch(0).MoveTo(room.px({4, 3, 0}), 30);
    h.touch(0).Hold(90);
    EXPECT_GT(Vector3::Distance(a.obj->transform().position(), {-3, -2, 0}), 4.0f) << "the first follows";
    ExpectNear(b.obj->transform().position(), {3, -2, 0});
    h.touch(0).Up();
    EXPECT_FALSE(DragDecor::selectedDecor);
    h.AdvanceSeconds(0.5f);
    ExpectNear(a.obj->transform().localPosition(), {-3, -2, 0});
}

TEST(DecorTest, HintsBlinkFromTheStartAndTheManagerCompletesOnlyAtTheExactCount) {
    engine::testing::Harness h;
    DecorRoom room(h);
    Decor a = room.Add("Clock", {-3, -2, 0}, {3, 3, 0});
    room.Add("Candle", {3, -2, 0}, {-3, 3, 0});
    h.StepFrame();
    EXPECT_TRUE(a.hint->enabled());
    h.AdvanceSeconds(1.0f);
    EXPECT_NEAR(a.hint->color.a, 0.5f, 0.02f);
    h.AdvanceSeconds(1.0f);
    EXPECT_NEAR(a.hint->color.a, 1.0f, 0.02f) << "back and forth without end";

    std::vector<int> completedAfter;
    // Two slots are listed, so the second call completes and the third, past the count, must not
    // complete again.
    for (int i = 0; i < 3; ++i) {
        room.manager.OnPlace();
        completedAfter.push_back(room.completed);
    }
    EXPECT_EQ(completedAfter, (std::vector<int>{0, 1, 1}));
}

TEST(DecorTest, ResetToolBringsAPlacedPieceBackToReadyAtOnce) {
    engine::testing::Harness h;
    DecorRoom room(h);
    Decor d = room.Add("Vase", {-3, -2, 0}, {2, 1, 0});
    room.Begin();
    room.Drag({-3, -2, 0}, {2, 1, 0}, &d.obj->transform(), {2, 1, 0});
    // Still in flight, as the arrival takes at least 0.3 s; the 0.5 s waited after the reset would
    // have covered the rest.
    h.AdvanceSeconds(0.1f);
    d.piece->ResetTool();
    EXPECT_TRUE(d.piece->isActive);
    EXPECT_FALSE(d.piece->isPlaced);
    ExpectNear(d.obj->transform().position(), {-3, -2, 0});
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(room.progress, 0) << "the arrival was killed";
    EXPECT_TRUE(d.obj->activeSelf());
}

}  // namespace
