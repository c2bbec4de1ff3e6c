/*
 * Declares a counter that advances by one for each CompleteACob call and starts again from zero in
 * Start.
 */
#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Process/ProcessStepUI.h"

// Counts the curtain pieces sewn on; completes at totalCob.
class WindowCobManager : public engine::Component {
public:
    engine::Ref<ProcessStepUI> processUI;
    // At 0 the first CompleteACob call already completes.
    int totalCob = 0;
    int cobCount = 0;
    engine::CallbackList OnComplete;

    void CompleteACob();

    void Start() override;

    static void Reflect(engine::TypeInfo<WindowCobManager>& t);
};
