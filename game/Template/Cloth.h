/*
 * Declares a component made up of references to objects, animators and a collider, with no numbers
 * or flags of its own.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"

// Cloth (kitchen template): holds its scene data; every operation does nothing.
class Cloth : public engine::Component {
public:
    engine::Ref<engine::GameObject> Tape;
    // Differs from the class name only in its first letter; C++ is case-sensitive, so inside the
    // class Cloth is the type and cloth is this member.
    engine::Ref<engine::GameObject> cloth;
    engine::Ref<engine::Animator> clothAnimator;
    engine::Ref<engine::GameObject> TutorialThumb;
    engine::Ref<engine::GameObject> waterDrop;
    engine::Ref<engine::Animator> Tap2;
    engine::Ref<engine::BoxCollider2D> tapCollider;

    void PlayTapeSfx();
    void PlayTapSqueakSfx();
    void EnableTape();
    void EnableFixTapAnim();

    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<Cloth>& t);
};
