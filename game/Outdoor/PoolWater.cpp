/*
 * A coroutine that lowers the effect's alpha by fadeOutSpeed a second: from 1 at speed 0.5 it
 * takes about 2 s.
 */
#include "game/Outdoor/PoolWater.h"

#include "engine/core/Time.h"

engine::Routine FadeOutPoolWater(engine::Ref<engine::LiquidEffect2D> fx, engine::Ref<engine::GameObject> water,
                                 float fadeOutSpeed) {
    float alpha = fx ? fx->alpha : 0.0f;
    while (alpha > 0.0f) {
        alpha -= engine::Time::deltaTime() * fadeOutSpeed;
        // The local alpha can fall below zero on the last step, so the effect gets the clamped
        // value.
        fx->alpha = engine::Mathf::Clamp01(alpha);
        fx->Refresh();
        co_await engine::NextFrame{};
    }
    water->SetActive(false);
}
