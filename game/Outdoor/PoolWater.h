#pragma once
// The pumps' last step: the water's liquid effect fades out, then the water
// object is hidden (at once when there is no effect).
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/draw/LiquidEffect2D.h"

engine::Routine FadeOutPoolWater(engine::Ref<engine::LiquidEffect2D> fx, engine::Ref<engine::GameObject> water,
                                 float fadeOutSpeed);
