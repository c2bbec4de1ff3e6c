#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// The boot scene's starter: sets the frame rate and hands the first
// unfinished level to the persistent loading screen.
class Launcher : public engine::Component {
public:
    int32_t minLoadTime = 0;   // whole seconds of the loading bar

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Launcher>& t);
};
