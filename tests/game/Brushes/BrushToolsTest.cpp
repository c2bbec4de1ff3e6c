// What the five brush tools on the tool base share: following the drag by
// their own factor, and a missing card reported once without breaking the
// drag handlers.
#include <gtest/gtest.h>

#include <string>

#include "BrushRig.h"
#include "game/Rug/Detergent_Rug.h"
#include "game/Rug/Scrubber_Rug.h"
#include "game/Wall/PaintScrubber_Wall.h"
#include "game/Window/Window_DustRemover.h"
#include "game/Window/Window_RodCleaner.h"

using namespace brushes;

namespace {

// The controller only reports the drag; the tool moves itself, by
// clamp01(dt * k) of the way per drag event.
template <class T, class Setup>
void ExpectFollows(float k, Setup setup) {
    // Measures the factor from a single drag event. The finger goes one unit to the right, so the
    // tool should cover k * dt of it: with k = 15 and 120 frames a second, 0.125 units.
    engine::testing::Harness h;
    Room room(h);
    rig::Card card = room.Card();
    ToolRig<T> t(room, "Brush");
    t.tool.cardManager = card.manager;
    // The tool is still inactive, so its references are in place before Enter() wakes it.
    setup(t.tool, t.effect);
    // Keeps the controller from moving the object as well, which would hide the tool's own step.
    t.drag.isMoveAble = false;
    t.Enter();
    t.Press();
    h.touch(0).Hold(40);   // the detergent tilts first
    const Vector3 from = t.object.transform().position();
    // One frame only: a second event would cover part of the remaining distance, and the total
    // would no longer be k * dt.
    t.Through({from + Vector3{1, 0, 0}}, 1);
    const Vector3 to = t.object.transform().position();
    EXPECT_NEAR(to.x - from.x, k * h.frameStep(), 1e-4f);
    EXPECT_NEAR(to.y, from.y, 1e-4f);
}

TEST(BrushToolsTest, EachFollowsTheDragByItsOwnFactor) {
    {
        SCOPED_TRACE("Window_DustRemover");
        ExpectFollows<Window_DustRemover>(15, [](auto& m, engine::GameObject& e) { m.effectOb = e; });
    }
    {
        SCOPED_TRACE("Window_RodCleaner");
        ExpectFollows<Window_RodCleaner>(10, [](auto& m, engine::GameObject& e) { m._brushTr = e.transform(); });
    }
    {
        SCOPED_TRACE("Detergent_Rug");
        ExpectFollows<Detergent_Rug>(15, [](auto& m, engine::GameObject& e) {
            m.brushPos = e.transform();
            // A tilt of 0.2 s is 24 frames, well within the 40 frames the finger is held before
            // measuring.
            m.rotationSpeed = 0.2f;
        });
    }
    {
        SCOPED_TRACE("Scrubber_Rug");
        ExpectFollows<Scrubber_Rug>(24, [](auto& m, engine::GameObject& e) {
            m.effectOb = e;
            // The scrubber's factor is this field, so the expected 24 follows the value set here.
            m.moveSpeed = 24;
        });
    }
    {
        SCOPED_TRACE("PaintScrubber_Wall");
        ExpectFollows<PaintScrubber_Wall>(15, [](auto& m, engine::GameObject& e) { m.effectOb = e; });
    }
}

template <class T>
void ExpectMissingCardReported(const std::string& literal, engine::LogLevel level) {
    // No card is made and cardManager stays unset; everything else is as in a working rig.
    engine::testing::Harness h;
    Room room(h);
    ToolRig<T> t(room, "Brush");
    t.Enter();
    int reports = 0;
    // The whole line must match, object name first, so a change to a tool's message, even to its
    // symbol or spacing, has to be repeated in the test below.
    for (const engine::LogLine& l : h.log().Entries())
        if (l.text == "Brush" + literal) {
            ++reports;
            EXPECT_EQ(l.level, level);
        }
    EXPECT_EQ(reports, 1);
    t.Press();
    t.Through({{1.5f, -1.5f, 0}}, 10);
    h.touch(0).Up();
    h.AdvanceSeconds(0.5f);
    // The release is part of the check: a scrubber with a card completes on any release, but
    // without one it must not.
    EXPECT_EQ(t.completions, 0);
    // Allows for the report itself when it is an error and catches anything the drag handlers log
    // on top of it.
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), level == engine::LogLevel::Error ? 1 : 0) << h.log().Dump();
}

TEST(BrushToolsTest, AMissingCardIsReportedOnceAndDragsDoNothing) {
    using engine::LogLevel;
    {
        SCOPED_TRACE("Window_DustRemover");
        ExpectMissingCardReported<Window_DustRemover>(": Chưa gán ScratchCardManager hoặc Card!", LogLevel::Warning);
    }
    {
        SCOPED_TRACE("Detergent_Rug");
        ExpectMissingCardReported<Detergent_Rug>(": ⚠️ Chưa gán ScratchCardManager hoặc Card!", LogLevel::Warning);
    }
    {
        SCOPED_TRACE("Scrubber_Rug");
        ExpectMissingCardReported<Scrubber_Rug>(": ⚠️ Chưa gán ScratchCardManager hoặc Card!", LogLevel::Warning);
    }
    {
        SCOPED_TRACE("PaintScrubber_Wall");
        // The wall scrubber reports the missing card as an error, the tools above as a warning.
        ExpectMissingCardReported<PaintScrubber_Wall>(": ❌ Chưa gán ScratchCardManager hoặc Card!", LogLevel::Error);
    }
}

}  // namespace
