#pragma once
#include "engine/core/Reflect.h"

// Bathroom sink state remove bottles (bathroom template): holds its scene data; every operation does nothing.
class BathroomSinkState_RemoveBottles : public engine::Component {
public:
    int dishRemoveCount = 0;
    int RequiredDishesToRemove = 0;
    float stateTransitionDelay = 0.0f;

    void OnEnter();
    void OnExit();
    void OnAllDishRemoved();
    void IncrementDishRemoveCount();
    int GetDishRemoveCount();

    static void Reflect(engine::TypeInfo<BathroomSinkState_RemoveBottles>& t);
};
