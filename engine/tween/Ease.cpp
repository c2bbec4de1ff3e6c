/*
 * Gives each easing curve a text name, looked up by EaseName and registered so that scene data can
 * refer to curves by name. Both uses draw on one table, indexed by the numeric value of the
 * enumerator.
 */
#include "engine/tween/Ease.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine::tween {

namespace {
// Must follow the order of Ease exactly. The assert below catches a missing or extra name, but two
// swapped names would still compile.
constexpr const char* kNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
static_assert(kCount == static_cast<int>(Ease::InOutBounce) + 1);

std::vector<std::pair<std::string, int>> EaseNames() {
    std::vector<std::pair<std::string, int>> v;
    for (int i = 0; i < kCount; ++i) v.emplace_back(kNames[i], i);
    return v;
}
}  // namespace

const char* EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : "?";
}

// Scene data names eases ("fillEase": "OutSine").
ENGINE_REGISTER_ENUM(Ease, EaseNames())

}  // namespace engine::tween
