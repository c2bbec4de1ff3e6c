#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/data/Prefab.h"

// Opens the packaged rating popup under the given canvas.
class ZelqRate : public engine::Component {
public:
    std::shared_ptr<engine::Prefab> ratePopup;   // carries a RateManager
    engine::Ref<engine::Transform> canvasTrans;

    void CallRatePopup();

    static void Reflect(engine::TypeInfo<ZelqRate>& t);
};
