#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The template's generic singleton base. Nothing registers an instance:
// Instance always answers empty and the created hook does nothing.
template <class T>
class AbstractSingleton : public engine::Component {
public:
    static inline engine::Ref<T> s_Instance;

    static engine::Ref<T> Instance() { return {}; }

    void Awake() override {}

protected:
    AbstractSingleton() = default;
};
