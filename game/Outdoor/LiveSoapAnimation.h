#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

// The wobble of a soap foam patch: one eased swell to full size, then, while
// repeatLiveEffect holds, random squashes within 0.75...1.25 without end.
class LiveSoapAnimation : public engine::Component {
public:
    float minSpeed = 0.3f;   // range of the first swell's duration
    float maxSpeed = 0.5f;
    engine::Vector3 baseScale;   // the scale when the first swell started
    float duration = 0;
    bool repeatLiveEffect = false;
    engine::tween::Handle scaleTween;

    void LiveEffect();
    void RepeatLiveEffect();
    // Ends the wobble; the sprites fade out and the patch shrinks a little.
    void FadeOut();

    static void Reflect(engine::TypeInfo<LiveSoapAnimation>& t);
};
