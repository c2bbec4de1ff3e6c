#pragma once
#include "engine/core/Reflect.h"

// Ui manager (audio and UI template): holds its scene data; every operation does nothing.
class UiManager : public engine::Component {
public:
    static void Reflect(engine::TypeInfo<UiManager>& t);
};
