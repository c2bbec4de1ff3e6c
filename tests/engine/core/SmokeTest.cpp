/*
 * Steps a bare World once, without the harness, and checks its frame count.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(Smoke, WorldSteps) {
    engine::World w;
    auto& s = w.CreateScene("A");
    w.SetActiveScene(s);
    s.CreateObject("x");
    w.Step(1.0f / 120);
    EXPECT_EQ(w.time.frameCount, 1);
}
