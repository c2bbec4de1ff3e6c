#pragma once
// Base of scene objects and components, and the weak reference that is the
// only way to hold one: it reads as empty once its target is destroyed.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& life() const { return life_; }
    bool alive() const { return life_->alive; }
    uint64_t GetInstanceID() const { return id_; }
    // Name used in log lines about this object.
    virtual std::string DebugName() const = 0;

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& t) : ptr_(&t), life_(t.life()) {}
    Ref(T* t) : ptr_(t), life_(t ? t->life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(ptr_ ? o.token() : nullptr) {}

    T* get() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void reset() { ptr_ = nullptr; life_.reset(); }

    // Dynamic cast to another type of the same target; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    const std::shared_ptr<LifeToken>& token() const { return life_; }

private:
    T* Checked() const {
        T* p = get();
        if (!p) {
            throw MissingReference(ptr_ ? "The object has been destroyed but it is still being accessed."
                                        : "The reference has not been assigned.");
        }
        return p;
    }
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
