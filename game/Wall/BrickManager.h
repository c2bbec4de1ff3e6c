#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Process/ProcessStepUI.h"

// Counts the bricks put back into the wall; completes at totalBrick.
class BrickManager : public engine::Component {
public:
    engine::Ref<ProcessStepUI> processUI;
    int totalBrick = 0;
    int brickPlaced = 0;
    engine::CallbackList OnCompleteAction;

    void OnPlace();
    // Shows the bar when the step begins (scene-wired).
    void OnJoinStep();

    void Start() override;

    static void Reflect(engine::TypeInfo<BrickManager>& t);
};
