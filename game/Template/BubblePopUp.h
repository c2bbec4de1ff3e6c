/*
 * Declares a component with mirrored pop-up and pop-down settings, each with its own duration,
 * ease and sequence handle.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Bubble pop up (effects template): holds its scene data; every operation does nothing.
class BubblePopUp : public engine::Component {
public:
    float startScale = 0.0f;
    float popUpDuration = 0.0f;
    // Value-initialised by the braces; if Ease is an enumeration, this selects its zero value,
    // whatever curve that is.
    engine::tween::Ease popUpEase{};
    bool playOnEnable = false;
    bool resetOnDisable = false;
    float popDownDuration = 0.0f;
    engine::tween::Ease popDownEase{};
    bool playPopDownOnDisable = false;
    engine::Vector3 originalScale;
    // Separate handles keep the two directions apart, so replacing one does not overwrite the
    // other.
    engine::tween::SequenceHandle popUpSequence;
    engine::tween::SequenceHandle popDownSequence;
    bool isDeactivating = false;

    void PlayPopUpAnimation();
    void PlayPopDownAnimation();
    void ResetBubble();
    void UpdateOriginalScale();
    void DeactivateWithPopDown();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<BubblePopUp>& t);
};
