// The shared stroke rule, geometry set-up and follow rule of the scratch
// brush tools, on a real card.
#include <gtest/gtest.h>

#include <vector>

#include "../Core/ScratchRig.h"
#include "game/Cat/ScratchBrush.h"

using engine::Vector2;
using engine::Vector3;
using Rule = ScratchBrush::LineRule;

namespace {

// One row of the stroke table. lastStamp runs parallel to points: entry i is the index of the
// point expected in `last` after event i, so a repeated index means that event stamped nothing.
struct StrokeCase {
    const char* what;
    Rule rule;
    std::vector<Vector2> points;
    // Index of the point that is the last stamp after each event.
    std::vector<int> lastStamp;
};

TEST(ScratchBrushTest, StrokeStampsAHoleThenLinesUnderItsRule) {
    const Vector2 o{20.5f, 20.5f};
    auto at = [&](float dx, float dy) { return o + Vector2{dx, dy}; };
    // In the trembling row each event lies 1.5 from the stamp, and these distances from the stamp
    // are what add up: 6 x 1.5 = 9 is still short of 10, 7 x 1.5 = 10.5 draws. Summing the hops
    // between neighbouring points would already pass 10 at event 6. In the last row 10 stamps
    // nothing because it is only 4.9 away from 5.1.
    const StrokeCase cases[] = {
        {"creeping 1 px: nothing at d = 1, a line at d = 2", Rule::Accumulated(10, 2),
         {at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(4, 0)}, {0, 0, 2, 2, 4}},
        {"trembling 1.5 px around the stamp: a line once the distances add up to 10",
         Rule::Accumulated(10, 2),
         {at(0, 0), at(1.5f, 0), at(0, 1.5f), at(-1.5f, 0), at(0, -1.5f), at(1.5f, 0), at(0, 1.5f), at(-1.5f, 0)},
         {0, 0, 0, 0, 0, 0, 0, 7}},
        {"no accumulator: trembling never draws", Rule::Either(10, 2),
         {at(0, 0), at(1.5f, 0), at(0, 1.5f), at(-1.5f, 0), at(0, -1.5f), at(1.5f, 0), at(0, 1.5f), at(-1.5f, 0)},
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"strictly beyond the threshold", Rule::Beyond(5), {at(0, 0), at(5, 0), at(5.1f, 0), at(10, 0)},
         {0, 0, 2, 2}},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::Harness h;
        engine::Scene& s = h.NewScene("Room");
        rig::MainCamera(s);
        rig::Card card = rig::MakeCard(s);
        h.StepFrame();
        // The stroke's state lives in these locals. StrokeStep gets a new Stroke on each call, but
        // it refers back to them, so they must outlive the inner loop.
        Vector2 last;
        bool begun = false;
        float acc = 0;
        for (size_t i = 0; i < c.points.size(); ++i) {
            ScratchBrush::StrokeStep(*card.card, c.points[i], {last, begun, &acc}, c.rule);
            EXPECT_TRUE(begun);
            EXPECT_EQ(last, c.points[static_cast<size_t>(c.lastStamp[i])]) << "event " << i;
        }
    }
}

TEST(ScratchBrushTest, HoleFirstThenLineAndANewStrokeStartsWithAHole) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    rig::MainCamera(s);
    rig::Card card = rig::MakeCard(s);   // 1 x 1 px eraser
    h.StepFrame();
    Vector2 last;
    bool begun = false;
    float acc = 0;
    // The Stroke itself is const, yet its members refer to the locals above, so StrokeStep and
    // NewStroke change those.
    const ScratchBrush::Stroke stroke{last, begun, &acc};
    const Rule rule = Rule::Accumulated(10, 2);

    ScratchBrush::StrokeStep(*card.card, {10.5f, 10.5f}, stroke, rule);
    EXPECT_EQ(card.Marked(), 1) << "the first event of a stroke is a hole";
    ScratchBrush::StrokeStep(*card.card, {11.5f, 10.5f}, stroke, rule);
    EXPECT_EQ(card.Marked(), 1) << "d = 1 stamps nothing";
    // The distance is 14.5 - 10.5 = 4, because the skipped event at 11.5 left the last stamp in
    // place. The line adds three pixels to the first hole.
    ScratchBrush::StrokeStep(*card.card, {14.5f, 10.5f}, stroke, rule);
    EXPECT_EQ(card.at(13, 10), 255) << "a line from the last stamp";
    EXPECT_EQ(card.Marked(), 4);

    ScratchBrush::NewStroke(stroke);
    EXPECT_FALSE(begun);
    ScratchBrush::StrokeStep(*card.card, {40.5f, 40.5f}, stroke, rule);
    EXPECT_EQ(card.Marked(), 5) << "a hole, no line joining the strokes";
    EXPECT_EQ(card.at(40, 40), 255);
    EXPECT_EQ(card.at(30, 30), 0);
}

TEST(ScratchBrushTest, GeometryTakesTheSurfaceMeasures) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);
    rig::CardOptions o;
    o.imageW = 128;
    o.imageH = 64;
    // 128 / 32 = 4 and 64 / 32 = 2, so with the card centred on the origin its corners are (-2,
    // -1) and (2, 1).
    o.pixelsPerUnit = 32;   // 4 x 2 world units
    rig::Card card = rig::MakeCard(s, o);
    h.StepFrame();

    // Both sources must yield the same measures for this card, so one set of expectations serves
    // both.
    for (auto kind : {ScratchBrush::SizeFrom::Texture, ScratchBrush::SizeFrom::Card}) {
        Vector2 image, bounds;
        bool overlay = false;
        Triangle tri;
        ScratchBrush::InitScratchGeometry(kind, *card.card, &cam, image, bounds, overlay, tri);
        EXPECT_EQ(image, (Vector2{128, 64}));
        EXPECT_EQ(bounds, (Vector2{4, 2}));
        EXPECT_FALSE(overlay);
        EXPECT_EQ(tri.a, (Vector3{-2, -1, 0}));
        EXPECT_EQ(tri.c, (Vector3{2, 1, 0}));
        EXPECT_EQ(tri.GetUV({0, 0, 0}), (Vector2{0.5f, 0.5f}));
    }
}

TEST(ScratchBrushTest, FollowMovesAShareOfTheWayAndKeepsItsDepth) {
    const Vector3 from{0, 0, -2};
    // The share is 30 x 1/120 = 0.25, which takes x from 0 to 1 and y from 0 to 2. The target's z
    // of 5 is ignored. In the next check 30 x 0.5 = 15 is limited to 1.
    EXPECT_EQ(ScratchBrush::Follow(from, {4, 8, 5}, 30, 1.0f / 120), (Vector3{1, 2, -2}));
    EXPECT_EQ(ScratchBrush::Follow(from, {4, 8, 5}, 30, 0.5f), (Vector3{4, 8, -2})) << "never overshoots";
}

}  // namespace
