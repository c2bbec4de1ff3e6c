#pragma once
// A callback list wired by the scene data (OnCompleteEvent, OnSelect, a
// button's onClick). Scene-wired calls run first, in their order, then the
// handlers code added.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class CallbackList {
public:
    struct PersistentCall {
        Ref<Object> target;      // the object or component named by the scene
        std::string component;   // type name as written in the scene data
        std::string method;
        std::string argText;     // the constant argument as written, for tools
        Ref<Object> argObject;   // an object argument, so that saves and copies follow it
        std::function<void()> call;  // bound by the loader
    };

    CallbackList() = default;
    CallbackList(const CallbackList& o) : persistent_(o.persistent_) {}
    CallbackList& operator=(const CallbackList& o) {
        persistent_ = o.persistent_;
        return *this;
    }

    void AddPersistent(PersistentCall c) { persistent_.push_back(std::move(c)); }
    const std::vector<PersistentCall>& persistent() const { return persistent_; }
    void ClearPersistent() { persistent_.clear(); }

    EventToken AddListener(std::function<void()> fn) { return runtime_.Add(std::move(fn)); }
    template <class T, class M>
    EventToken AddListener(T* obj, M method) { return runtime_.Add(obj, method); }
    template <class T, class M>
    void RemoveListener(T* obj, M method) { runtime_.Remove(obj, method); }
    void RemoveListener(EventToken t) { runtime_.Remove(t); }
    void RemoveAllListeners() { runtime_.Clear(); }
    size_t GetPersistentEventCount() const { return persistent_.size(); }
    bool empty() const { return persistent_.empty() && !runtime_.HasListeners(); }

    void Invoke();

private:
    std::vector<PersistentCall> persistent_;
    Event<> runtime_;
};

}  // namespace engine
