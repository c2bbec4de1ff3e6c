#pragma once
// Runs an AnimatorController on an object: one layer, the current state's
// time advancing by game time × speed in Update, its events called on the
// object's components, and one transition at most taken per frame.
//
// Playing a state or swapping the controller takes effect at once; the new
// state's time starts to run from the next frame. Deactivating the object
// resets the animator to the default state and parameters (unless
// keepAnimatorStateOnDisable); disabling the component only pauses it.
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;   // laps so far: 1.5 is half-way through the second lap
    float length = 0.0f;           // seconds of one lap at the state's speed
    float speed = 1.0f;
    bool loop = false;
    // "Idle" or "Base Layer.Idle".
    bool IsName(std::string_view n) const;
};

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

class Animator : public Component {
public:
    // Keeps the current time when the state is already playing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Enters the state now. normalizedTime 0 restarts it; the default keeps
    // its time when it is the current state and starts it otherwise.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Empty without a controller.
    const std::string& currentStateName() const;
    const std::vector<AnimationClip>& animationClips() const;
    bool hasController() const { return runtimeAnimatorController != nullptr; }

    // A code receiver for events of this name (besides registered methods).
    void AddEventHandler(const std::string& functionName, AnimationEventHandler fn);
    void RemoveEventHandler(const std::string& functionName);

    void Update() override;
    void OnDisable() override;

    static void Reflect(TypeInfo<Animator>& t);

private:
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    void PlayFromScene(const std::string& stateName) { Play(stateName); }
    // Follows runtimeAnimatorController when it was changed.
    void Sync() const;
    void Rebind() const;
    void Enter(int state, float normalizedTime) const;
    Param* FindParam(const std::string& name, AnimatorControllerParameterType want, const char* what) const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    bool ExitReached(const AnimatorController::Transition& t) const;
    void Advance(float dt);
    double NormalizedTime() const;

    mutable std::shared_ptr<AnimatorController> bound_;
    mutable std::shared_ptr<const AnimatorController::Compiled> compiled_;
    mutable std::vector<Param> params_;
    mutable int state_ = -1;
    mutable double time_ = 0.0;        // seconds into the state at speed 1 × state speed
    mutable bool eventsFromStart_ = true;
    mutable int enteredFrame_ = -1;
    mutable uint64_t generation_ = 0;  // bumped whenever the state is entered
    std::map<std::string, AnimationEventHandler> handlers_;
};

}  // namespace engine
