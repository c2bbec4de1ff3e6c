#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"

// One cracked window pane (its collider tagged "glass"); the pane hammer
// aims at the middle of its first two points and shatters it.
class Window_Glass : public engine::Component {
public:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::GameObject> brokenGlass;   // disappears when the pane shatters
    engine::Ref<engine::GameObject> fixedGlass;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> particleOb;    // the shatter effect
    engine::Ref<engine::Animator> highlightAnimator;   // bool "Fade"
    std::vector<engine::Ref<engine::Transform>> points;
    int sortingOrder = 0;
    engine::Vector3 startPoint;
    bool isGlassCleared = false;

    void Shatter();

    static void Reflect(engine::TypeInfo<Window_Glass>& t);
};
