#pragma once
// Delivery of animation events to the animated object's components.
#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

using AnimationEventHandler = std::function<void(const AnimationEvent&)>;

namespace detail {
// Calls e.functionName on every component of `target` whose registered type
// has that method, and the code handler of that name when there is one; a
// fault in one is logged and the others still run. Logs an error when
// nothing received it.
void DeliverAnimationEvent(GameObject& target, const AnimationEvent& e, const std::string& clipName,
                           const std::map<std::string, AnimationEventHandler>* handlers, Object* owner);

// Events of a clip of `length` seconds whose time lies in (from, to], or
// [from, to] when `inclusiveFrom`; a looping clip repeats them each lap.
// Times are seconds since the clip started.
void ForEachEventIn(const std::vector<AnimationEvent>& events, float length, bool loop, double from, double to,
                    bool inclusiveFrom, const std::function<bool(const AnimationEvent&)>& fn);
}  // namespace detail

}  // namespace engine
