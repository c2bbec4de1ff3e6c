#pragma once
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Dot pool manager (generic tools template): holds its scene data; every operation does nothing.
class DotPoolManager : public engine::Component {
public:
    static inline engine::Ref<DotPoolManager> Instance;
    std::vector<engine::Ref<engine::GameObject>> preplacedDots;
    std::deque<engine::Ref<engine::GameObject>> availableDots;

    engine::Ref<engine::GameObject> GetDot();
    void ReturnDot(engine::Ref<engine::GameObject> dot);
    void ResetAllDots();

    void Awake() override;

    static void Reflect(engine::TypeInfo<DotPoolManager>& t);
};
