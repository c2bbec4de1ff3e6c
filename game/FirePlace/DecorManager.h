#pragma once
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class DecorItem;

// Counts the decorations put in place; raises OnComplete once every slot
// holds its decoration. Has no bar.
class DecorManager : public engine::Component {
public:
    std::vector<engine::Ref<DecorItem>> decords;
    engine::CallbackList OnComplete;
    int placed = 0;

    // Starts every slot's blinking outline (also run on the first frame).
    void EnterGame();
    void OnPlace();

    void Start() override;

    static void Reflect(engine::TypeInfo<DecorManager>& t);
};
