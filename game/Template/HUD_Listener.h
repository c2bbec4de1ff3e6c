#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// HUD listener (panel listeners template): holds its scene data; every operation does nothing.
class HUD_Listener : public engine::Component {
public:
    void OnClickSettings();
    void OnClickLevelSelection();

    static void Reflect(engine::TypeInfo<HUD_Listener>& t);
};
