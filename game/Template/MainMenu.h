#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Main menu (menus template): holds its scene data; every operation does nothing.
class MainMenu : public engine::Component {
public:
    void LoadLevel(int sceneNumber);

    static void Reflect(engine::TypeInfo<MainMenu>& t);
};
