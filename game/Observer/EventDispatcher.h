#pragma once
#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

// The two notices of the staged levels.
enum class EventType { ChangeState = 0, EndState = 1 };

// Process-wide publish/subscribe hub between the steps of a staged level
// and the scene parts that are not steps (the shared tool panel, the pool
// scenery). The payload is by convention the posting step's StateName in
// a std::any, so a listener tests its type before reading it.
//
// The lists outlive scene loads: every listener removes itself when its
// component is deactivated. A listener whose object was destroyed without
// doing so is skipped.
class EventDispatcher {
public:
    using Payload = std::any;

    // A listener: an object's method, or a plain function. Two callbacks are
    // equal when they have the same target and the same operation.
    class Callback {
    public:
        template <class T>
        Callback(T* obj, void (T::*method)(EventType, const Payload&))
            : target_(obj), life_(obj ? obj->life() : nullptr), key_(KeyOf(method)),
              fn_([obj, method](EventType t, const Payload& d) { (obj->*method)(t, d); }) {}
        Callback(void (*fn)(EventType, const Payload&)) : key_(KeyOf(fn)), fn_(fn) {}

        bool operator==(const Callback& o) const { return target_ == o.target_ && key_ == o.key_; }
        // False once the target object is destroyed (or for an empty function).
        bool callable() const { return fn_ && (!life_ || life_->alive); }
        void operator()(EventType type, const Payload& data) const { fn_(type, data); }

    private:
        template <class M>
        static std::vector<unsigned char> KeyOf(M m) {
            std::vector<unsigned char> k(sizeof(M));
            std::memcpy(k.data(), &m, sizeof(M));
            return k;
        }
        const void* target_ = nullptr;
        std::shared_ptr<engine::LifeToken> life_;
        std::vector<unsigned char> key_;
        std::function<void(EventType, const Payload&)> fn_;
    };

    // Appends unless an equal callback is already listed for the type.
    static void AddListener(EventType type, Callback callback);
    // Removes the first equal callback; nothing when there is none.
    static void RemoveListener(EventType type, const Callback& callback);
    template <class T>
    static void AddListener(EventType type, T* obj, void (T::*method)(EventType, const Payload&)) {
        AddListener(type, Callback(obj, method));
    }
    template <class T>
    static void RemoveListener(EventType type, T* obj, void (T::*method)(EventType, const Payload&)) {
        RemoveListener(type, Callback(obj, method));
    }
    // Calls the type's listeners as listed when the dispatch begins, in
    // order. A fault in a listener goes to the poster; later ones are not called.
    static void Dispatch(EventType type, const Payload& data = {});
    static void RemoveAllListeners();
    // Listeners listed for the type, destroyed ones included.
    static size_t ListenerCount(EventType type);

private:
    static std::vector<Callback>& Lookup(EventType type);
    static std::map<EventType, std::vector<Callback>>& callbackDict();
};
