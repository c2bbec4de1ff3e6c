#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

class PaintDrag;

// Sprite looping animator (effects template): holds its scene data; every operation does nothing.
class SpriteLoopingAnimator : public engine::Component {
public:
    engine::Ref<PaintDrag> _paintDrag;
    engine::Ref<engine::Animator> _toolAnimator;

    void OnDragStart();
    void OnDragMove();
    void OnDragEnd();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<SpriteLoopingAnimator>& t);
};
