#pragma once
// Multicast callbacks (OnDragStart, OnCompleted, ...). Handlers added with
// an object and a method are removed by the same pair; lambda handlers by
// the token Add returned. Raising while handlers are added or removed is
// safe: a handler added during a raise runs from the next raise, one removed
// during a raise does not run any more.
#include <cstring>
#include <functional>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// "what" of a caught fault, with the kind named for a missing reference.
std::string DescribeException(std::exception_ptr e);
// Runs a handler with its object as the owner of any task it starts, and
// contains a fault inside it (logged, the other handlers still run).
void InvokeGuarded(Object* owner, const char* what, const std::function<void()>& fn);
}  // namespace detail

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(std::function<void(Args...)> fn) {
        auto h = std::make_shared<Handler>();
        h->fn = std::move(fn);
        h->token = ++nextToken_;
        handlers_.push_back(h);
        return h->token;
    }
    template <class T, class M>
    EventToken Add(T* obj, M method) {
        auto h = std::make_shared<Handler>();
        h->target = obj;
        h->life = obj ? obj->life() : nullptr;
        h->method = MethodKey(method);
        h->fn = [obj, method](Args... a) { (obj->*method)(a...); };
        h->token = ++nextToken_;
        handlers_.push_back(h);
        return h->token;
    }
    template <class T, class M>
    EventToken Add(T& obj, M method) { return Add(&obj, method); }

    // Removes the last handler added with this object and method.
    template <class T, class M>
    void Remove(T* obj, M method) {
        auto key = MethodKey(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if ((*it)->target == obj && (*it)->method == key && !(*it)->removed) {
                (*it)->removed = true;
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    template <class T, class M>
    void Remove(T& obj, M method) { Remove(&obj, method); }
    void Remove(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if ((*it)->token == token) {
                (*it)->removed = true;
                handlers_.erase(it);
                return;
            }
    }
    void Clear() {
        for (auto& h : handlers_) h->removed = true;
        handlers_.clear();
    }
    bool HasListeners() const { return !handlers_.empty(); }
    size_t ListenerCount() const { return handlers_.size(); }

    void Invoke(Args... args) {
        auto snapshot = handlers_;
        for (auto& h : snapshot) {
            if (h->removed) continue;
            // A handler whose object was destroyed would touch freed state.
            if (h->life && !h->life->alive) continue;
            Object* owner = h->life ? h->target : nullptr;
            detail::InvokeGuarded(owner, "event handler", [&] { h->fn(args...); });
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Handler {
        std::function<void(Args...)> fn;
        Object* target = nullptr;
        std::shared_ptr<LifeToken> life;
        std::vector<unsigned char> method;
        EventToken token = 0;
        bool removed = false;
    };
    template <class M>
    static std::vector<unsigned char> MethodKey(M m) {
        std::vector<unsigned char> k(sizeof(M));
        std::memcpy(k.data(), &m, sizeof(M));
        return k;
    }
    std::vector<std::shared_ptr<Handler>> handlers_;
    EventToken nextToken_ = 0;
};

}  // namespace engine
