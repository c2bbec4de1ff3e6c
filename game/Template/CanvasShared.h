#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Canvas shared (menus template): holds its scene data; every operation does nothing.
class CanvasShared : public engine::Component {
public:
    void LoadMainMenu();
    void ResetScene();

    static void Reflect(engine::TypeInfo<CanvasShared>& t);
};
