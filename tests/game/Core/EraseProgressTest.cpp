// Erase progress: what is measured, when, and when it completes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ScratchRig.h"
#include "engine/draw/Kernels.h"

using rig::Mode;
using rig::Quality;

namespace {

// Checks how the state of a card's mask turns into a progress value and a completion event. Make
// hooks a listener into values and lets the card's first frame pass, so the start fill is over
// before a test touches the mask. Tests then stamp, fill or write texels and step frames, and a
// flagged card is measured on the following frame. Listen is a separate step because a completion
// listener changes the outcome: with one, measuring ends at completion, without one it goes on.
// Members initialise in declaration order, and s needs h.
struct ProgressTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    std::vector<float> values;
    std::vector<float> completions;

    ProgressTest() { rig::MainCamera(s); }

    rig::Card Make(rig::CardOptions o = {}) {
        rig::Card c = rig::MakeCard(s, o);
        c.progress->OnProgress.Add([this](float p) { values.push_back(p); });
        h.StepFrame();
        return c;
    }
    void Listen(rig::Card& c) {
        c.progress->OnCompleted.Add([this](float p) { completions.push_back(p); });
    }
    // Every mask texel := v, written behind the card's back.
    static void Paint(rig::Card& c, uint8_t v) {
        // The order matters: clearing after the fill would wipe v, and without this call a direct
        // write to a fresh card would not be measured. Measuring waits for the next frame, so it
        // sees v and not the cleared mask.
        c.card->ClearInstantly();   // flags the card
        c.mask().Fill({v, v, v, v});
    }
};

TEST_F(ProgressTest, UntouchedCardIsNeverMeasured) {
    rig::Card c = Make();
    h.StepFrames(5);
    EXPECT_TRUE(values.empty());
    c.card->ScratchHole({-100, -100});   // draws nothing, still flags the card
    h.StepFrames(3);
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0})) << "every frame after the first stamp, changed or not";
}

TEST_F(ProgressTest, EraseCompletesOnlyAtExactly255) {
    rig::Card c = Make();
    Listen(c);
    Paint(c, 254);
    h.StepFrames(2);
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(c.progress->isCompleted);
    EXPECT_FLOAT_EQ(c.progress->GetProgress(), 254.0f / 255.0f);
    // No new flag is needed, because the card stays flagged after Paint. The two frames at 254
    // gave two values, and the first of the next three gives the third and last.
    c.mask().Fill({255, 255, 255, 255});
    h.StepFrames(3);
    EXPECT_EQ(completions, (std::vector<float>{1.0f}));
    EXPECT_TRUE(c.progress->isCompleted);
    EXPECT_EQ(values.size(), 3u) << "measuring stops once completion was reported";
}

TEST_F(ProgressTest, WithoutCompletionSubscriberMeasuringGoesOn) {
    rig::Card c = Make();
    Paint(c, 255);
    h.StepFrames(4);
    EXPECT_EQ(values, (std::vector<float>(4, 1.0f)));
    EXPECT_FALSE(c.progress->isCompleted);
}

TEST_F(ProgressTest, RestoreCompletesAtZeroAndModeChangeRearms) {
    rig::CardOptions o;
    o.mode = Mode::Restore;
    rig::Card c = Make(o);
    Listen(c);
    Paint(c, 0);
    h.StepFrames(2);
    EXPECT_EQ(completions, (std::vector<float>{0.0f}));
    // A mode change arms completion again, now for a full mask. The fill follows before the next
    // frame, so the value measured there is already 1.
    c.card->SetMode(Mode::Erase);
    c.card->FillInstantly();
    h.StepFrame();
    EXPECT_EQ(completions, (std::vector<float>{0.0f, 1.0f}));
    // The mask is still full, so re-arming is enough to raise a third completion on the next
    // frame.
    c.progress->ResetProgress();
    h.StepFrame();
    EXPECT_EQ(completions.size(), 3u);
}

// The measured value is the mean mask value rounded to 1/255, exactly,
// however the mask got there: stamps, lines, fills and writes by others.
TEST_F(ProgressTest, MeasuredValueIsTheQuantisedMeanOfTheMask) {
    rig::CardOptions o;
    o.imageW = 200;
    o.imageH = 120;
    o.eraser = rig::Brush(9, 7, 60);
    rig::Card c = Make(o);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-10, 210), y(-10, 130);
    for (int frame = 0; frame < 40; ++frame) {
        switch (frame % 5) {
            // Even a miss flags the card, so from frame 0 on the direct texel write of case 3 is
            // measured as well.
            case 0: c.card->ScratchHole({x(rng), y(rng)}); break;
            case 1: c.card->ScratchLine({x(rng), y(rng)}, {x(rng), y(rng)}); break;
            case 2: c.card->BrushScale = {1.7f, 0.6f}; c.card->ScratchHoleCenter(); break;
            case 3: c.mask().pixels32()[size_t(rng() % c.mask().pixelCount())].r = uint8_t(rng()); break;
            case 4:
                c.card->BrushScale = {1, 1};
                // A full mask does not end the measuring here, since nothing listens to
                // OnCompleted; the later frames depend on that.
                if (frame == 9) c.card->FillInstantly();
                if (frame == 14) c.card->ClearInstantly();
                break;
        }
        h.StepFrame();
        const engine::Texture& m = c.mask();
        const uint64_t sum = engine::draw::SumChannel(m.pixels32(), m.pixelCount(), 0);
        const uint64_t n = m.pixelCount();
        // Integer rounding, half up: with n = 24000 and sum = 12000 the mean is 0.5, and (24000 +
        // 24000) / 48000 gives 1, so 1/255.
        const float expected = float((2 * sum + n) / (2 * n)) / 255.0f;
        ASSERT_EQ(c.progress->GetProgress(), expected) << "frame " << frame;
    }
}

TEST_F(ProgressTest, CutOffVariantAveragesWhereThePictureIsOpaque) {
    // Left half opaque, right half transparent; a Low mask of 16 x 16 texels.
    auto picture = std::make_shared<engine::Texture2D>(64, 64);
    for (int yy = 0; yy < 64; ++yy)
        for (int xx = 0; xx < 64; ++xx) picture->SetPixel32(xx, yy, {10, 10, 10, uint8_t(xx < 32 ? 255 : 0)});
    for (bool cutOff : {true, false}) {
        SCOPED_TRACE(cutOff);
        rig::CardOptions o;
        o.picture = picture;
        o.pictureHasAlpha = cutOff;
        o.quality = Quality::Low;
        o.eraser = rig::Brush(4, 4);
        rig::Card c = Make(o);
        // Each 4 px stamp fills one texel, 16 rows of 8, so 128 of 256 texels hold 255. The plain
        // mean of 127.5 rounds up to 128, while the cut-off mean counts the 128 opaque texels
        // alone and is 255.
        for (int yy = 0; yy < 64; yy += 4)
            for (int xx = 0; xx < 32; xx += 4) c.card->ScratchHole({xx + 2.0f, yy + 2.0f});
        h.StepFrame();
        EXPECT_FLOAT_EQ(c.progress->GetProgress(), cutOff ? 1.0f : 128.0f / 255.0f);
        // The plain sum does grow, but 129 * 255 / 256 = 128.496 still rounds to 128.
        c.card->ScratchHole({50, 50});   // on the transparent half: no change in the cut-off mean
        h.StepFrame();
        EXPECT_FLOAT_EQ(c.progress->GetProgress(), cutOff ? 1.0f : 128.0f / 255.0f);
        c.card->ClearInstantly();
        h.StepFrame();
        EXPECT_EQ(c.progress->GetProgress(), 0.0f);
        c.card->ScratchHole({2, 2});
        h.StepFrame();
        // One full texel gives 255 / 128 = 1.99, rounded to 2, over the opaque half and 255 / 256
        // = 0.996, rounded to 1, over the whole mask.
        EXPECT_FLOAT_EQ(c.progress->GetProgress(), cutOff ? 2.0f / 255.0f : 1.0f / 255.0f);
        engine::Destroy(*c.root);
        h.StepFrame();
    }
}

}  // namespace
