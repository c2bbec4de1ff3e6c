#pragma once
#include "engine/core/GameObject.h"

// Start-up of the service kit, run once per process before the first scene
// loads (the application and the tests call it).
class Bootstrapper3rd {
public:
    Bootstrapper3rd() = delete;

    // Creates the "Services" object, which lives for the whole process, with
    // the ad facade and the ad-network layer on it (their static instances
    // are set when this returns). Returns the object.
    static engine::GameObject& Execute();
};
