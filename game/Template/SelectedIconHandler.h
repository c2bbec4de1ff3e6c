#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Selected icon handler (menus template): holds its scene data; every operation does nothing.
class SelectedIconHandler : public engine::Component {
public:
    enum class LevelItem { Cabinet = 0, Sink = 1, Stove = 2, Fridge = 3, Mirror = 4, ToiletSeat = 5, BathroomSink = 6, ShowerArea = 7, Wall = 8 };

    std::vector<engine::Ref<engine::GameObject>> SelectedIcons;
    LevelItem currentItem{};

    void EnableRespectiveSelectedIcon();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<SelectedIconHandler>& t);
};
