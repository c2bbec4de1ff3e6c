#pragma once
#include "engine/core/GameObject.h"

// Start-up of the service kit, run once per process before the first scene
// loads (the application and the tests call it).
class Bootstrapper3rd {
public:
    Bootstrapper3rd() = delete;

    // Path of the remote value table under content/; the built-in table
    // serves when the file is absent.
    static constexpr const char* kRemoteTablePath = "data/services/RemoteVariableInfo.json";

    // Creates the "Services" object, which lives for the whole process, with
    // the kit's components on it (their static instances are set when this
    // returns). Returns the object.
    static engine::GameObject& Execute();
};
