/*
 * Turns an animator controller's editable description into an indexed form for running it, reads
 * such descriptions from JSON, and finds and delivers animation events. compiledPtr resolves state
 * and parameter names to indices once, logging and leaving out transitions that do not resolve.
 * FromJson fills the description through the reflected fields, so the names registered here are
 * the JSON keys. ForEachEventIn picks the events due in a span of time, and its callers pass each
 * one to DeliverAnimationEvent.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationEvent::Reflect(TypeInfo<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time);
    t.Field("functionName", &AnimationEvent::functionName);
    t.Field("stringParameter", &AnimationEvent::stringParameter);
    t.Field("floatParameter", &AnimationEvent::floatParameter);
    t.Field("intParameter", &AnimationEvent::intParameter);
}

void AnimationClip::Reflect(TypeInfo<AnimationClip>& t) {
    t.Field("name", &AnimationClip::name);
    t.Field("length", &AnimationClip::length);
    t.Field("loop", &AnimationClip::loop);
    t.Field("events", &AnimationClip::events);
}

void AnimatorControllerParameter::Reflect(TypeInfo<AnimatorControllerParameter>& t) {
    t.Field("name", &AnimatorControllerParameter::name);
    t.Field("type", &AnimatorControllerParameter::type);
    t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
    t.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
    t.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorCondition::Reflect(TypeInfo<AnimatorCondition>& t) {
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorState::Reflect(TypeInfo<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name);
    t.Field("clip", &AnimatorState::clip);
    t.Field("length", &AnimatorState::length);
    t.Field("loop", &AnimatorState::loop);
    t.Field("speed", &AnimatorState::speed);
    t.Field("events", &AnimatorState::events);
}

void AnimatorStateTransition::Reflect(TypeInfo<AnimatorStateTransition>& t) {
    t.Field("from", &AnimatorStateTransition::from);
    t.Field("anyState", &AnimatorStateTransition::anyState);
    t.Field("to", &AnimatorStateTransition::to);
    t.Field("conditions", &AnimatorStateTransition::conditions);
    t.Field("hasExitTime", &AnimatorStateTransition::hasExitTime);
    t.Field("exitTime", &AnimatorStateTransition::exitTime);
    t.Field("offset", &AnimatorStateTransition::offset);
    t.Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

void AnimatorController::Reflect(TypeInfo<AnimatorController>& t) {
    t.Field<std::string>("name", &AnimatorController::name);
    t.Field("states", &AnimatorController::states);
    t.Field("defaultState", &AnimatorController::defaultState);
    t.Field("parameters", &AnimatorController::parameters);
    t.Field("transitions", &AnimatorController::transitions);
}

// FromJson looks up the AnimatorController entry and throws when it is absent.
ENGINE_REGISTER_TYPE(AnimationEvent, "AnimationEvent")
ENGINE_REGISTER_TYPE(AnimationClip, "AnimationClip")
ENGINE_REGISTER_TYPE(AnimatorControllerParameter, "AnimatorControllerParameter")
ENGINE_REGISTER_TYPE(AnimatorCondition, "AnimatorCondition")
ENGINE_REGISTER_TYPE(AnimatorState, "AnimatorState")
ENGINE_REGISTER_TYPE(AnimatorStateTransition, "AnimatorStateTransition")
ENGINE_REGISTER_TYPE(AnimatorController, "AnimatorController")
ENGINE_REGISTER_ENUM(AnimatorControllerParameterType, {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}})
ENGINE_REGISTER_ENUM(AnimatorConditionMode,
                     {{"If", 1}, {"IfNot", 2}, {"Greater", 3}, {"Less", 4}, {"Equals", 6}, {"NotEqual", 7}})

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    // The result points into the compiled copy, not into the editable states, and lives only as
    // long as that copy. The name must be the bare one; no layer prefix is stripped here.
    const Compiled& c = compiled();
    auto it = c.stateIndex.find(stateName);
    return it == c.stateIndex.end() ? nullptr : &c.states[static_cast<size_t>(it->second)];
}

// Compiles on the first call and returns the cached result afterwards, so edits to the description
// are not seen while compiled_ is set. Mistakes in the data are logged rather than thrown, and the
// rest stays usable.
const std::shared_ptr<const AnimatorController::Compiled>& AnimatorController::compiledPtr() const {
    if (compiled_) return compiled_;
    auto c = std::make_shared<Compiled>();
    c->states = states;
    c->parameters = parameters;
    const std::string label = name.empty() ? std::string("animator controller") : "animator controller \"" + name + "\"";
    for (size_t i = 0; i < states.size(); ++i) {
        // emplace keeps the first entry. The duplicate stays in states, so positions still agree:
        // Idle, Run, Idle gives Idle 0 and Run 1, and the third is unreachable by name.
        if (!c->stateIndex.emplace(states[i].name, static_cast<int>(i)).second)
            Log::Error(label + ": state \"" + states[i].name + "\" is defined twice; the first one is used");
        const std::string& clip = states[i].clipName();
        // States that share a clip name yield one clip, with the length, loop flag and events of
        // the first of them.
        bool seen = std::any_of(c->clips.begin(), c->clips.end(), [&](const AnimationClip& k) { return k.name == clip; });
        if (!seen) c->clips.push_back({clip, states[i].length, states[i].loop, states[i].events});
    }
    for (size_t i = 0; i < parameters.size(); ++i)
        c->parameterIndex.emplace(parameters[i].name, static_cast<int>(i));
    // One list per state, even when empty, so that Animator can index it by state without a check.
    c->fromState.resize(states.size());
    if (!states.empty()) {
        // The first state is the fallback, both when no default is named and when the named one
        // does not exist.
        c->defaultState = 0;
        if (!defaultState.empty()) {
            auto it = c->stateIndex.find(defaultState);
            if (it != c->stateIndex.end()) c->defaultState = it->second;
            else Log::Error(label + ": default state \"" + defaultState + "\" does not exist");
        }
    }
    for (auto& t : transitions) {
        Transition ct{};
        // -1 marks a transition from any state and decides below which list it joins.
        ct.from = -1;
        ct.hasExitTime = t.hasExitTime;
        ct.canTransitionToSelf = t.canTransitionToSelf;
        ct.exitTime = t.exitTime;
        ct.offset = t.offset;
        // A bad transition is checked to its end before it is dropped, so one load reports all its
        // unknown names.
        bool ok = true;
        std::string where = (t.anyState ? std::string("Any State") : t.from) + " -> " + t.to;
        if (!t.anyState) {
            auto f = c->stateIndex.find(t.from);
            if (f == c->stateIndex.end()) {
                Log::Error(label + ": transition " + where + " starts from an unknown state");
                ok = false;
            } else {
                ct.from = f->second;
            }
        }
        auto to = c->stateIndex.find(t.to);
        if (to == c->stateIndex.end()) {
            Log::Error(label + ": transition " + where + " leads to an unknown state");
            ok = false;
        } else {
            ct.to = to->second;
        }
        for (auto& cond : t.conditions) {
            auto p = c->parameterIndex.find(cond.parameter);
            if (p == c->parameterIndex.end()) {
                Log::Error(label + ": transition " + where + " tests unknown parameter \"" + cond.parameter + "\"");
                ok = false;
                continue;
            }
            // The parameter's type is copied in so that Animator can spot the triggers to clear
            // without another lookup.
            ct.conditions.push_back({p->second, parameters[static_cast<size_t>(p->second)].type, cond.mode, cond.threshold});
        }
        // Dropped whole: without its unknown condition the transition would fire more readily than
        // it was written to.
        if (!ok) continue;
        if (ct.from < 0) c->fromAny.push_back(std::move(ct));
        else c->fromState[static_cast<size_t>(ct.from)].push_back(std::move(ct));
    }
    compiled_ = c;
    return compiled_;
}

// Throws LoadError on bad input, with the label at the front of messages raised through the
// context. Names of states and parameters are not checked against each other until the controller
// is compiled.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j, const std::string& label) {
    const TypeDesc* d = TypeRegistry::Of<AnimatorController>();
    if (!d) throw LoadError("AnimatorController is not registered");
    auto c = std::make_shared<AnimatorController>();
    detail::PlainReadContext ctx(label);
    detail::ReadStructFields(*d, c.get(), j, ctx);
    return c;
}

namespace {
// Writes a path with dots between fields but none before an index: states, [2], events becomes
// states[2].events.
std::string Joined(const std::vector<std::string>& path) {
    std::string s;
    for (auto& p : path) {
        if (!s.empty() && p[0] != '[') s += '.';
        s += p;
    }
    return s;
}
}  // namespace

namespace detail {

// Null is accepted as no object. Any other value throws, so the return after Fail is not reached.
Object* PlainReadContext::ResolveRef(const Json& v, const TypeDesc*) {
    if (v.is_null()) return nullptr;
    Fail("a reference to a scene object cannot be read here");
    return nullptr;
}

std::shared_ptr<void> PlainReadContext::ResolveAsset(const Json& v, std::type_index type) {
    if (!v.is_object() || !v.contains("asset") || !v["asset"].is_string()) Fail("expected {\"asset\": \"path\"}");
    try {
        // A loader's exception is caught and thrown again through Fail, which adds the label and
        // the path of the field being read.
        return Assets::Load(type, v["asset"].get<std::string>());
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return nullptr;
}

void PlainReadContext::Fail(const std::string& message) {
    std::string where = Joined(path);
    // With label hero.json and path states, [1], the text starts "hero.json: states[1]: ". An
    // empty path leaves out the middle part.
    throw LoadError(label_ + (where.empty() ? "" : ": " + where) + ": " + message);
}

// Collects the due events first and calls fn afterwards, in order of time. The open lower bound
// keeps an event on the border of two frames from firing in both. The list must outlive the calls,
// as due holds pointers into it.
void ForEachEventIn(const std::vector<AnimationEvent>& events, float length, bool loop, double from, double to,
                    bool inclusiveFrom, const std::function<bool(const AnimationEvent&)>& fn) {
    if (events.empty() || to < from) return;
    std::vector<std::pair<double, const AnimationEvent*>> due;
    auto consider = [&](double t, const AnimationEvent& e) {
        if ((t > from || (inclusiveFrom && t == from)) && t <= to) due.emplace_back(t, &e);
    };
    if (loop && length > 0.0f) {
        // Laps are counted from 0. With length 2, an event at 0.5 and a span from 3.9 to 4.6, laps
        // 1 and 2 are tried: 2.5 is too early and 4.5 is due.
        double first = std::floor(from / length), last = std::floor(to / length);
        // A tiny clip over a long frame fires each event a bounded number of times.
        if (last - first > 64) first = last - 64;
        for (double lap = first; lap <= last; lap += 1.0)
            for (auto& e : events)
                if (e.time <= length) consider(lap * length + e.time, e);
    } else {
        for (auto& e : events) consider(e.time, e);
    }
    // The event list need not be sorted by time. A stable sort keeps list order for equal times,
    // and at a lap border puts an event at the clip's end before one at the start of the next lap.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [t, e] : due)
        if (!fn(*e)) return;
}

void DeliverAnimationEvent(GameObject& target, const AnimationEvent& e, const std::string& clipName,
                           const std::map<std::string, AnimationEventHandler>* handlers, Object* owner) {
    bool received = false;
    if (handlers) {
        auto it = handlers->find(e.functionName);
        if (it != handlers->end()) {
            received = true;
            // Called through a copy, since the handler may remove or replace itself in the map
            // while it runs.
            AnimationEventHandler fn = it->second;
            InvokeGuarded(owner, "animation event", [&] { fn(e); });
        }
    }
    // A receiver may add or destroy components: walk a snapshot of references.
    std::vector<Ref<Component>> comps;
    for (auto& c : target.components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        // Destroyed by an earlier receiver of this same event.
        if (!c) continue;
        // typeid of the object gives its actual class, so methods registered on derived components
        // are found.
        const TypeDesc* desc = TypeRegistry::Find(std::type_index(typeid(*c)));
        if (!desc || !desc->fromObject) continue;
        const MethodInfo* m = desc->FindMethod(e.functionName);
        if (!m) continue;
        received = true;
        void* self = desc->fromObject(c);
        Json arg;
        // The receiving method's parameter kind picks which event field is sent; a bool is true
        // for any intParameter but 0. An Object parameter leaves arg null, which ResolveRef reads
        // as no object.
        switch (m->arg) {
            case ArgKind::None: break;
            case ArgKind::Bool: arg = e.intParameter != 0; break;
            case ArgKind::Int: arg = e.intParameter; break;
            case ArgKind::Float: arg = e.floatParameter; break;
            case ArgKind::String: arg = e.stringParameter; break;
            case ArgKind::Object: break;
        }
        // Binding happens inside the guard too, so an argument that cannot be converted is handled
        // like a fault in the receiver itself.
        InvokeGuarded(c, "animation event", [&] {
            PlainReadContext ctx("animation event \"" + e.functionName + "\"");
            std::function<void()> call = m->bind(self, arg, ctx);
            call();
        });
    }
    // received is set before each call, so a receiver that failed still counts and this error
    // means that no handler or method had the name.
    if (!received)
        Log::Error(Format("Animation event \"{0}\" of \"{1}\" on \"{2}\" has no receiver", e.functionName, clipName,
                          target.name));
}

}  // namespace detail

}  // namespace engine
