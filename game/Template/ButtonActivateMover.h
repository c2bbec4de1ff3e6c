/*
 * Declares a component whose public fields hold move and scale settings, two callback lists, tween
 * handles and rect references. Reflect takes pointers to these members, so a renamed or retyped
 * field has to be changed there too.
 */
#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// Button activate mover (panel listeners template): holds its scene data; every operation does nothing.
class ButtonActivateMover : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float duration = 0.0f;
    engine::Vector3 targetScale;
    // The empty braces value-initialise the ease, so a new component does not start with an
    // indeterminate one.
    engine::tween::Ease moveEase{};
    engine::tween::Ease scaleEase{};
    bool scaleMatchesMoveDuration = false;
    float scaleDuration = 0.0f;
    bool killExistingTweens = false;
    engine::CallbackList onActivated;
    engine::CallbackList onComplete;
    // Unlike the two rect references below, these handles are not passed to Reflect's field list.
    engine::tween::Handle _moveT;
    engine::tween::Handle _scaleT;
    engine::Ref<engine::RectTransform> _selfRT;
    engine::Ref<engine::RectTransform> _targetRT;

    void Activate();
    void SetTarget(engine::Ref<engine::Transform> newTarget);
    void SnapToTarget();
    void CancelTweens();
    bool SameCanvas(engine::Ref<engine::RectTransform> a, engine::Ref<engine::RectTransform> b);

    void Awake() override;
    void OnEnable() override;

    static void Reflect(engine::TypeInfo<ButtonActivateMover>& t);
};
