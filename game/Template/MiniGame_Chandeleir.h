/*
 * Declares a mini game component that holds wires in three lists, a list of integer positions and
 * a completion callback.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// A forward declaration is enough for the Ref members and keeps the wire header out of each file
// that includes this one.
class Wire2_Chandeleir;

// Mini game (chandelier template): holds its scene data; every operation does nothing.
class MiniGame_Chandeleir : public engine::Component {
public:
    float multiplier = 0.0f;
    std::vector<engine::Ref<Wire2_Chandeleir>> leftWires;
    std::vector<engine::Ref<Wire2_Chandeleir>> rightWires;
    std::vector<engine::Ref<Wire2_Chandeleir>> allWires;
    // Empty until assigned. Calling an empty std::function throws std::bad_function_call, so test
    // it first.
    std::function<void()> OnComplete;
    std::vector<int> positions;

    void Init();
    void CheckIfCompleted();

    static void Reflect(engine::TypeInfo<MiniGame_Chandeleir>& t);
};
