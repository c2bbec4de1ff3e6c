// A whole cleaning step as a player plays it: a finger drags a tool with a
// DragController over a dirt card; the tool erases under itself, the erased
// fraction drives the step's bar, and at its threshold the step finishes
// its mask, reports to the bar and raises its completion list.
#include <gtest/gtest.h>

#include <vector>

#include "ScratchRig.h"
#include "engine/ui/Image.h"
#include "game/Ads/AdsManager.h"
#include "game/Core/Tool.h"
#include "game/Core/Triangle.h"
#include "game/GameCore/Helper.h"
#include "game/Process/ProcessStepUI.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The smallest cleaning tool: erases a line from its last point to where it
// is dragged, and completes the step at `threshold`.
class Sponge : public Tool {
public:
    engine::Ref<Vantrel::ScratchCardManager> cardManager;
    Vector2 surfaceBounds;
    float threshold = 0.6f;
    bool done = false;

    void OnDraggingStart() override {
        Tool::OnDraggingStart();
        hasLast = false;
    }
    void OnDragging(Vector3 pos) override {
        if (done || !cardManager || !cardManager->Card) return;
        Vantrel::ScratchCard& card = *cardManager->Card;
        const Vector2 p = Helper::WorldToScratchPixel(pos, cardManager, false, surfaceBounds, card.imageSize, Triangle{});
        if (hasLast) card.ScratchLine(last, p);
        else card.ScratchHole(p);
        last = p;
        hasLast = true;
        const float progress = cardManager->Progress->GetProgress();
        if (processUI) processUI->UpdateProgress(progress);
        if (progress >= threshold) {
            done = true;
            card.FillInstantly();
            if (processUI) processUI->SetComplete();
            Disable();
        }
    }

private:
    bool hasLast = false;
    Vector2 last;
};

TEST(DragEraseTest, DraggedToolErasesTheCardAndCompletesTheStep) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Sofa");
    engine::Camera& cam = rig::MainCamera(s);
    AdsManager& ads = s.CreateObject("Services").AddComponent<AdsManager>();

    rig::CardOptions o;
    o.eraser = rig::Brush(16, 16);
    rig::Card dirt = rig::MakeCard(s, o);   // 1 x 1 world units at the origin

    auto& barObject = s.CreateObject("Bar");
    barObject.SetActive(false);
    auto& fill = s.CreateObject("Fill", &barObject.transform()).AddComponent<engine::Image>();
    auto& bar = barObject.AddComponent<ProcessStepUI>();
    bar.fillBar = fill;

    auto& toolObject = s.CreateObject("Sponge");
    toolObject.SetActive(false);
    toolObject.AddComponent<DragController>();
    auto& sponge = toolObject.AddComponent<Sponge>();
    sponge.processUI = bar;
    sponge.cardManager = dirt.manager;
    sponge.surfaceBounds = rig::BoundsOf(dirt);
    sponge.startPosition = {0, -3, 0};
    int nextStep = 0;
    sponge.OnCompleteEvent.AddListener([&] { ++nextStep; });
    toolObject.SetActive(true);
    h.AdvanceSeconds(0.6f);   // landed

    auto px = [&](Vector3 w) {
        Vector3 p = cam.WorldToScreenPoint(w);
        return Vector2{p.x, p.y};
    };
    EXPECT_EQ(dirt.Marked(), 0);
    h.touch(0).Down(px({0, -3, 0}));
    h.touch(0).MoveTo(px({-0.45f, -0.375f, 0}), 20);
    h.touch(0).MoveTo(px({0.45f, -0.375f, 0}), 30);   // first row: image y 8
    EXPECT_EQ(dirt.at(32, 8), 255) << "under the path";
    EXPECT_EQ(dirt.at(32, 40), 0) << "away from it";
    h.touch(0).Hold(3);   // the tool reads a value measured before its own stamp
    h.touch(0).Up();
    h.AdvanceSeconds(0.5f);   // the bar settles, the sponge glides back to its rest
    const float first = dirt.progress->GetProgress();
    EXPECT_GT(first, 0.15f);
    EXPECT_LT(first, 0.4f);
    EXPECT_FLOAT_EQ(fill.fillAmount, first) << "the bar shows the erased fraction";
    EXPECT_EQ(nextStep, 0);

    h.touch(0).Down(px({0, -3, 0}));

    // Zigzag over the rest of the card.
    const Vector3 path[] = {{0.45f, -0.125f, 0}, {-0.45f, -0.125f, 0}, {-0.45f, 0.125f, 0},
                            {0.45f, 0.125f, 0},  {0.45f, 0.375f, 0},   {-0.45f, 0.375f, 0}};
    for (Vector3 p : path) h.touch(0).MoveTo(px(p), 30);

    EXPECT_TRUE(sponge.done);
    EXPECT_EQ(nextStep, 1);
    EXPECT_EQ(dirt.Marked(), 64 * 64) << "the step finished its mask";
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_EQ(ads.CompleteToolToShowInter, 1);
    EXPECT_FALSE(barObject.activeSelf());
    h.touch(0).Up();
    h.AdvanceSeconds(0.6f);
    EXPECT_FALSE(toolObject.activeSelf());
    EXPECT_EQ(nextStep, 1);
}

}  // namespace
