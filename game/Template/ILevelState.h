#pragma once

// A room step of the template scenes. The level controllers hold the
// current step through this interface; every step's OnEnter and OnExit do
// nothing, so a step's objects stay as the scene data left them.
class ILevelState {
public:
    virtual ~ILevelState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};
