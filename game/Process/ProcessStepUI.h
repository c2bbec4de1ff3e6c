#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The per-step progress bar. Steps push a fraction 0…1 while the player
// works and call SetComplete() when done, which hides the bar and tells the
// ad facade that one more tool step has finished.
class ProcessStepUI : public engine::Component {
public:
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::GameObject> completeTick;
    float fillDuration = 0.25f;
    engine::tween::Ease fillEase = engine::tween::Ease::OutSine;
    float tickPopScale = 1.3f;
    float tickPopDuration = 0.2f;
    engine::tween::Handle fillTween;
    engine::tween::Handle tickTween;
    bool isComplete = false;

    // Empties the bar, at once or animated.
    void ResetUI(bool instant);
    // Animates the fill to clamp(percent, 0, 1), restarting from the bar's
    // current fill.
    void UpdateProgress(float percent);
    // Counts one finished tool for the ad pacing (every call counts), logs
    // "Completed" and hides the bar.
    void SetComplete();

    void Awake() override;

    static void Reflect(engine::TypeInfo<ProcessStepUI>& t);

private:
    engine::tween::Handle FillTo(float value);
};
