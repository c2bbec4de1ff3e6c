#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/CameraResize.h"
#include "game/GamePlay/StateController/GameState.h"

// The car's wheel step. At entry the camera closes in on the wheel while the
// screen darkens, jumps home behind the dark screen and the screen brightens
// again. A wheel button then calls OnSelectWheel: the broken wheel drops and
// drives off, the chosen one rolls in and settles, and the step is done.
class FornWheelCarState : public GameState {
public:
    engine::Ref<engine::GameObject> breakWhee;            // the broken wheel, driven away
    engine::Ref<engine::GameObject> wheel_1;              // kept for the scene data; the new
    engine::Ref<engine::GameObject> wheel_2;              // wheels come from the tool table
    engine::Ref<engine::GameObject> wheel_installedPos;   // where the new wheel ends up
    engine::Ref<CameraResize> cameraController;
    engine::Ref<engine::GameObject> wheelFocusPoint;      // the zoom's target at entry
    float zoomInSize = 3.0f;
    float zoomInDuration = 0.6f;   // the zoom and the fade to black
    float zoomOutDuration = 0.5f;  // kept for the scene data; nothing reads it
    engine::CallbackList OnCompletedEvent;   // raised when the new wheel is in place

    // Without a zoom component or a focus point the entry does nothing at
    // all: no fade, no tool panel, no pick subscription.
    engine::Task<> Enter() override;

    // For the wheel buttons: 1 swaps in Wheel_1, anything else Wheel_2.
    void OnSelectWheel(int index);

    static void Reflect(engine::TypeInfo<FornWheelCarState>& t);

    static constexpr engine::Vector3 kCameraHome{0.0f, 0.0f, -10.0f};
    static constexpr float kDropDepth = 2.0f;       // how far the broken wheel sinks first
    static constexpr float kDropDuration = 0.3f;    // that drop, and the new wheel's settle
    static constexpr float kDriveOffX = -10.0f;     // where the broken wheel drives to
    static constexpr float kRollDuration = 1.2f;    // the drive off, and the new wheel's roll in

private:
    // Records the pick without showing anything (the scene's buttons show the
    // wheel), then plays the swap; the step completes when it ends.
    void SwapWheel(ToolType kind);
};
