#pragma once
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/OutlineIndicator.h"
#include "game/GamePlay/FollowCamera2D.h"
#include "game/GamePlay/StateController/GameState.h"
#include "game/Outdoor/L3C_GlassHammer.h"

// The car's windscreen step: shows its hints and ends when the glass hammer
// reports the windscreen broken. Its entry waits for nothing: the base entry
// finishes by itself once a tool is picked.
class Car_Window_State : public GameState {
public:
    std::vector<engine::Ref<OutlineIndicator>> outlines;   // hints started at entry
    engine::Ref<FollowCamera2D> camerafl2D;                 // kept for the scene data; nothing reads it

    engine::Task<> Enter() override;

    static void Reflect(engine::TypeInfo<Car_Window_State>& t);

protected:
    engine::Ref<L3C_GlassHammer> window_FramHammer;   // its completion list ends the step
};
