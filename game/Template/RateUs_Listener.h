#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Rate us listener (panel listeners template): holds its scene data; every operation does nothing.
class RateUs_Listener : public engine::Component {
public:
    void OnClickClose();
    void PlayButtonClick();
    void OnClickSure();

    static void Reflect(engine::TypeInfo<RateUs_Listener>& t);
};
