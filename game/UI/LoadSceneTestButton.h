#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// A scene button that loads a named scene behind the "Back_Home" interstitial.
class LoadSceneTestButton : public engine::Component {
public:
    std::string SceneToLoad;

    void OnClick();

    static void Reflect(engine::TypeInfo<LoadSceneTestButton>& t);
};
