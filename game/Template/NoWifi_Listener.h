#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// No wifi listener (panel listeners template): holds its scene data; every operation does nothing.
class NoWifi_Listener : public engine::Component {
public:
    void OnClickCross();

    static void Reflect(engine::TypeInfo<NoWifi_Listener>& t);
};
