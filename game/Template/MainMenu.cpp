/*
 * Exposes LoadLevel, which ignores its int argument, to reflection by name.
 */
#include "game/Template/MainMenu.h"

void MainMenu::LoadLevel(int) {}

void MainMenu::Reflect(engine::TypeInfo<MainMenu>& t) {
    t.Base<engine::Component>();
    t.Method("LoadLevel", &MainMenu::LoadLevel);
}

ENGINE_REGISTER_TYPE(MainMenu, "MainMenu")
