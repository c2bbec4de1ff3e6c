/*
 * Declares a component with references to its animator, collider and drag script, plus a list of
 * algae colliders, all published through Reflect.
 */
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

// Only Ref<Draggable> is needed here, so the full header is left to the source file.
class Draggable;

// Algae scrapper (kitchen template): holds its scene data; every operation does nothing.
class AlgaeScrapper : public engine::Component {
public:
    engine::Ref<engine::Animator> scraperAnimator;
    engine::Ref<engine::BoxCollider2D> scrapeCollider;
    engine::Ref<Draggable> draggableScript;
    float animationDelay = 0.0f;
    bool isStoveLevel = false;
    // Starts empty, and no method of this class adds to it.
    std::vector<engine::Ref<engine::BoxCollider2D>> algaeColliders;

    void EnableScrapperDragAgain();
    void EnableAllAlgaeCollider();
    void PlayScrapperSfx();
    void DestroySceneObject(engine::Ref<engine::GameObject> obj);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<AlgaeScrapper>& t);
};
