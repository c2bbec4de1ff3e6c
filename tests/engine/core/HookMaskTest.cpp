/*
 * Checks that the hook mask computed for a component type has a bit for a hook it overrides itself
 * and for one its base overrides.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"

namespace {
struct Plain : engine::Component {};
struct Updates : engine::Component {
    void Update() override {}
};
struct Derived : Updates {
    void OnPointerDown(engine::PointerEventData&) override {}
};
}  // namespace

TEST(HookMask, SeesOverridesThroughTheChain) {
    EXPECT_EQ(engine::HookMaskOf<Plain>(), 0u);
    EXPECT_EQ(engine::HookMaskOf<Updates>(), unsigned(engine::kHookUpdate));
    EXPECT_EQ(engine::HookMaskOf<Derived>(), unsigned(engine::kHookUpdate | engine::kHookPointerDown));
}
