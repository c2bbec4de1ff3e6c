/*
 * Runs the compiled form of a controller as a state machine. Public calls go through Sync first,
 * which binds the controller on first use or after a swap, and Update then passes the frame's time
 * to Advance, which moves the state's time, fires events and tries transitions. State changes end
 * in Enter. A generation counter rises on each entry, rebind or reset, so that code calling out to
 * event receivers can tell that the state it was working on is over.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const std::string kEmpty;
const std::vector<AnimationClip> kNoClips;
constexpr std::string_view kLayerPrefix = "Base Layer.";

std::string_view StripLayer(std::string_view n) {
    if (n.substr(0, kLayerPrefix.size()) == kLayerPrefix) n.remove_prefix(kLayerPrefix.size());
    return n;
}
}  // namespace

// An info taken while no state was current has an empty name and matches nothing, not even an
// empty argument.
bool AnimatorStateInfo::IsName(std::string_view n) const { return !name.empty() && StripLayer(n) == name; }

void Animator::Sync() const {
    // The second test catches the same controller handing out another compiled form than the one
    // bound here; indices into the old one would no longer fit.
    if (bound_ != runtimeAnimatorController || (bound_ && &bound_->compiled() != compiled_.get())) Rebind();
}

// Drops all parameter values and the current state, then starts from the controller's defaults. It
// is const over mutable members so that getters can bind on demand too.
void Animator::Rebind() const {
    bound_ = runtimeAnimatorController;
    compiled_ = bound_ ? bound_->compiledPtr() : nullptr;
    params_.clear();
    state_ = -1;
    time_ = 0.0;
    // Bumped here as well as in Enter, because with no controller or no default state Enter is not
    // reached.
    ++generation_;
    if (!compiled_) return;
    for (auto& p : compiled_->parameters) {
        Param v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset even if the controller gives it a default of true.
        v.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        params_.push_back(v);
    }
    if (compiled_->defaultState >= 0) Enter(compiled_->defaultState, 0.0f);
}

// normalizedTime counts laps: 0.25 in a state of length 2 starts at 0.5 seconds. Negative starts
// are raised to 0, and a state without length starts at 0. The index must be valid in compiled_.
void Animator::Enter(int state, float normalizedTime) const {
    state_ = state;
    float len = compiled_->states[static_cast<size_t>(state)].length;
    time_ = len > 0.0f ? static_cast<double>(normalizedTime) * len : 0.0;
    if (time_ < 0.0) time_ = 0.0;
    // Makes the next event walk include its lower bound, so an event lying exactly at the entry
    // time still fires.
    eventsFromStart_ = true;
    enteredFrame_ = Time::frameCount();
    ++generation_;
}

double Animator::NormalizedTime() const {
    if (state_ < 0) return 0.0;
    float len = compiled_->states[static_cast<size_t>(state_)].length;
    // A state of length 0 counts as one finished lap, so exit times up to 1 are reached at once
    // and nothing divides by zero.
    return len > 0.0f ? time_ / len : 1.0;
}

// Looks a parameter up by name and insists on its type; a miss is a warning and null, on which
// setters do nothing and getters return false or 0. The pointer leads into params_ and must not be
// kept, as the next Rebind clears that vector.
Animator::Param* Animator::FindParam(const std::string& name, AnimatorControllerParameterType want,
                                     const char* what) const {
    Sync();
    if (!compiled_) {
        Log::Warning(Format("Animator.{0} on \"{1}\": no controller", what, DebugName()));
        return nullptr;
    }
    auto it = compiled_->parameterIndex.find(name);
    if (it == compiled_->parameterIndex.end()) {
        Log::Warning(Format("Animator.{0} on \"{1}\": no parameter \"{2}\"", what, DebugName(), name));
        return nullptr;
    }
    Param& p = params_[static_cast<size_t>(it->second)];
    if (p.type != want) {
        Log::Warning(Format("Animator.{0} on \"{1}\": parameter \"{2}\" is of another type", what, DebugName(), name));
        return nullptr;
    }
    return &p;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    Param* p = FindParam(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetTrigger(const std::string& name) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    Param* p = FindParam(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    Param* p = FindParam(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
bool Animator::HasParameter(const std::string& name) const {
    Sync();
    return compiled_ && compiled_->parameterIndex.count(name) > 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Sync();
    if (!compiled_) {
        Log::Warning(Format("Animator.Play on \"{0}\": no controller", DebugName()));
        return;
    }
    if (layer > 0) {
        Log::Warning(Format("Animator.Play on \"{0}\": there is only layer 0", DebugName()));
        return;
    }
    auto it = compiled_->stateIndex.find(std::string(StripLayer(stateName)));
    if (it == compiled_->stateIndex.end()) {
        Log::Warning(Format("Animator.Play on \"{0}\": no state \"{1}\"", DebugName(), stateName));
        return;
    }
    // Negative infinity is kKeepTime. It leaves the current state untouched, without a new entry
    // or repeated start events, and starts another state at 0, since Enter cannot use an infinite
    // time.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    if (keep && it->second == state_) return;
    Enter(it->second, keep ? 0.0f : normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Sync();
    AnimatorStateInfo info;
    if (layer != 0 || state_ < 0) return info;
    const AnimatorState& st = compiled_->states[static_cast<size_t>(state_)];
    info.name = st.name;
    info.normalizedTime = static_cast<float>(NormalizedTime());
    info.speed = st.speed;
    // Seconds of real play: length 2 at speed 2 or -2 gives 1. Speed 0 would divide by zero, so
    // the plain length is reported.
    info.length = st.speed != 0.0f ? st.length / std::fabs(st.speed) : st.length;
    info.loop = st.loop;
    return info;
}

const std::string& Animator::currentStateName() const {
    Sync();
    return state_ < 0 ? kEmpty : compiled_->states[static_cast<size_t>(state_)].name;
}

const std::vector<AnimationClip>& Animator::animationClips() const {
    Sync();
    return compiled_ ? compiled_->clips : kNoClips;
}

void Animator::AddEventHandler(const std::string& functionName, AnimationEventHandler fn) {
    // One handler per name; adding a second replaces the first.
    handlers_[functionName] = std::move(fn);
}

void Animator::RemoveEventHandler(const std::string& functionName) { handlers_.erase(functionName); }

// All conditions must hold, and an empty list holds. If and IfNot read the bool that Bool and
// Trigger share; the comparisons read the float, or the int converted to float.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (auto& c : t.conditions) {
        const Param& p = params_[static_cast<size_t>(c.parameter)];
        float v = p.type == AnimatorControllerParameterType::Float ? p.f : static_cast<float>(p.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p.b; break;
            case AnimatorConditionMode::IfNot: ok = !p.b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorController::Transition& t) const {
    if (!t.hasExitTime) return true;
    double n = NormalizedTime();
    const AnimatorState& st = compiled_->states[static_cast<size_t>(state_)];
    // In a looping state an exit time below 1 is a point in each lap: with 0.75, 2.8 laps pass
    // because 0.8 is beyond it, while 3.1 do not. From 1 up it counts laps since entry, as it does
    // in a state that does not loop.
    if (st.loop && t.exitTime < 1.0f) return n - std::floor(n) >= t.exitTime;
    return n >= t.exitTime;
}

void Animator::Update() {
    Sync();
    if (state_ < 0) return;
    float dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    // A state entered this frame starts to run from the next one.
    if (enteredFrame_ == Time::frameCount()) dt = 0.0f;
    // Called even with a step of 0, so events at the entry time fire and transitions are tried in
    // the frame of entry.
    Advance(dt);
}

void Animator::Advance(float dt) {
    // Event receivers may play states, swap the controller or destroy us:
    // keep what is walked alive and stop once the state changed.
    auto life = this->life();
    // This reference keeps st and the transition lists valid if a receiver makes Rebind or
    // OnDisable let go of compiled_.
    auto compiled = compiled_;
    const uint64_t gen = generation_;
    const AnimatorState& st = compiled->states[static_cast<size_t>(state_)];

    double prev = time_;
    // Not wrapped at the end of a lap; the laps that NormalizedTime counts come from this growing
    // value.
    time_ += static_cast<double>(dt) * st.speed;
    if (time_ < 0.0) time_ = 0.0;
    // Time running backwards fires no events and leaves the from-start flag set for the next
    // forward step.
    if (time_ >= prev) {
        bool fromStart = eventsFromStart_;
        eventsFromStart_ = false;
        GameObject& go = gameObject();
        detail::ForEachEventIn(st.events, st.length, st.loop, prev, time_, fromStart, [&](const AnimationEvent& e) {
            detail::DeliverAnimationEvent(go, e, st.clipName(), &handlers_, this);
            return life->alive && generation_ == gen;
        });
        // After a change the new state must not be tested against this frame's transitions, and a
        // destroyed animator has no members to read.
        if (!life->alive || generation_ != gen) return;
    }

    auto tryTake = [&](const AnimatorController::Transition& t, bool any) {
        if (any && !t.canTransitionToSelf && t.to == state_) return false;
        if (!ConditionsHold(t) || !ExitReached(t)) return false;
        // Triggers are used up only by the transition that is taken; one that fails its other
        // conditions or its exit time leaves them set for later frames.
        for (auto& c : t.conditions)
            if (c.type == AnimatorControllerParameterType::Trigger) params_[static_cast<size_t>(c.parameter)].b = false;
        Enter(t.to, t.offset);
        return true;
    };
    // Transitions from any state go before the current state's own, each list in its compiled
    // order. The first that passes ends the frame's work, so one step cannot run through several
    // states.
    for (auto& t : compiled->fromAny)
        if (tryTake(t, true)) return;
    for (auto& t : compiled->fromState[static_cast<size_t>(state_)])
        if (tryTake(t, false)) return;
}

void Animator::OnDisable() {
    // The object went inactive (not just this component): start over next time.
    if (!keepAnimatorStateOnDisable && !gameObject().activeInHierarchy()) {
        // With bound_ empty, the next Sync sees a difference from the assigned controller and
        // rebinds to the defaults. handlers_ is left alone, so code receivers outlast the reset.
        bound_.reset();
        compiled_.reset();
        params_.clear();
        state_ = -1;
        ++generation_;
    }
}

void Animator::Reflect(TypeInfo<Animator>& t) {
    t.Base<Component>();
    t.Field("runtimeAnimatorController", &Animator::runtimeAnimatorController);
    t.Field("speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
    t.Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
    // Registered in its one-string form, because a method called by name receives at most one
    // argument. An animation event named Play can therefore switch states.
    t.Method("Play", &Animator::PlayFromScene);
    t.Method("SetTrigger", &Animator::SetTrigger);
    t.Method("ResetTrigger", &Animator::ResetTrigger);
}

ENGINE_REGISTER_TYPE(Animator, "Animator")
ENGINE_REGISTER_ENUM(AnimatorUpdateMode, {{"Normal", 0}, {"UnscaledTime", 2}})

}  // namespace engine
