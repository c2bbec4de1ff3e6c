#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/SelectLevel/LevelBtn.h"

// The level list panel; its entries refresh themselves when it opens.
class LevelSelectUI : public engine::Component {
public:
    std::vector<engine::Ref<LevelBtn>> buttons;
    engine::Ref<engine::Button> backBtn;

    void Start() override;

    static void Reflect(engine::TypeInfo<LevelSelectUI>& t);

private:
    void OnBack();
};
