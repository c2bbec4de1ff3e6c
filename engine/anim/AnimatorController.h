#pragma once
// An animator's state machine as a shared asset: states with lengths and
// events, parameters with defaults, and transitions with conditions. It
// animates nothing by itself; the Animator runs it.
//
// As a data file:
//   {"defaultState": "Idle",
//    "parameters": [{"name": "Working", "type": "Bool"}, {"name": "Happy", "type": "Trigger"}],
//    "states": [{"name": "Idle", "length": 1, "loop": true},
//               {"name": "Happy", "length": 0.5,
//                "events": [{"time": 0.25, "functionName": "Purr"}]}],
//    "transitions": [{"from": "Idle", "to": "Happy", "conditions": [{"mode": "If", "parameter": "Happy"}]},
//                    {"from": "Happy", "to": "Idle", "hasExitTime": true, "exitTime": 1},
//                    {"anyState": true, "to": "Idle", "conditions": [{"mode": "IfNot", "parameter": "Working"}]}]}
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

// A method call at a time in a clip: every component of the animated object
// that registered a method of that name gets it, with the parameter that
// matches the method's argument type.
struct AnimationEvent {
    float time = 0.0f;   // seconds into the clip
    std::string functionName = {};
    std::string stringParameter = {};
    float floatParameter = 0.0f;
    int intParameter = 0;

    static void Reflect(TypeInfo<AnimationEvent>& t);
};

// A clip as the engine knows it: a length, whether it loops, its events.
struct AnimationClip {
    std::string name = {};
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events = {};

    static void Reflect(TypeInfo<AnimationClip>& t);
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name = {};
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Reflect(TypeInfo<AnimatorControllerParameter>& t);
};

// If / IfNot test a bool (If also a trigger); the others compare an int or
// float parameter with the threshold.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter = {};
    float threshold = 0.0f;

    static void Reflect(TypeInfo<AnimatorCondition>& t);
};

struct AnimatorState {
    std::string name = {};
    std::string clip = {};   // the clip's name; empty: the state's name
    float length = 1.0f;     // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events = {};

    const std::string& clipName() const { return clip.empty() ? name : clip; }
    static void Reflect(TypeInfo<AnimatorState>& t);
};

// Taken when every condition holds and, with hasExitTime, once the source
// state's normalized time has reached exitTime (in each loop when exitTime
// is below 1 and the state loops). A transition without conditions and
// without exit time is taken at once. A trigger is used up when a
// transition that tests it is taken.
struct AnimatorStateTransition {
    std::string from = {};               // ignored for anyState transitions
    bool anyState = false;
    std::string to = {};
    std::vector<AnimatorCondition> conditions = {};
    bool hasExitTime = false;
    float exitTime = 1.0f;          // normalized
    float offset = 0.0f;            // normalized start time in the destination
    bool canTransitionToSelf = true;   // anyState transitions only

    static void Reflect(TypeInfo<AnimatorStateTransition>& t);
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorState> states;
    std::string defaultState = {};       // empty: the first state
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateTransition> transitions;

    // One clip per distinct clip name, in state order.
    const std::vector<AnimationClip>& animationClips() const { return compiled().clips; }
    const AnimatorState* FindState(const std::string& stateName) const;

    // Reads a controller from JSON (the fields above). Throws LoadError.
    static std::shared_ptr<AnimatorController> FromJson(const Json& j, const std::string& label = "controller");

    // Name-resolved form, built on first use. A controller changed in code
    // after an animator used it must call Invalidate().
    struct Condition {
        int parameter;
        AnimatorControllerParameterType type;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;   // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime, canTransitionToSelf;
        float exitTime, offset;
    };
    struct Compiled {
        // Copies, so that animators running this form never see later edits.
        std::vector<AnimatorState> states;
        std::vector<AnimatorControllerParameter> parameters;
        std::map<std::string, int> stateIndex, parameterIndex;
        std::vector<std::vector<Transition>> fromState;   // by state index
        std::vector<Transition> fromAny;
        std::vector<AnimationClip> clips;
        int defaultState = -1;
    };
    const Compiled& compiled() const { return *compiledPtr(); }
    const std::shared_ptr<const Compiled>& compiledPtr() const;
    void Invalidate() { compiled_.reset(); }

    static void Reflect(TypeInfo<AnimatorController>& t);

private:
    mutable std::shared_ptr<const Compiled> compiled_;
};

namespace detail {
// A ReadContext for data read outside a scene: assets resolve by path,
// references to scene objects are errors.
class PlainReadContext : public ReadContext {
public:
    explicit PlainReadContext(std::string label) : label_(std::move(label)) {}
    Object* ResolveRef(const Json& v, const TypeDesc* want) override;
    std::shared_ptr<void> ResolveAsset(const Json& v, std::type_index type) override;
    [[noreturn]] void Fail(const std::string& message) override;

private:
    std::string label_;
};
}  // namespace detail

}  // namespace engine
