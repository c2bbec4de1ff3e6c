/*
 * Declares the kitchen dialogue component as a holder of public references and timings, with a
 * static function that publishes them by name.
 */
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

class TypewriterEffect;

// Kitchen story dialogue (shell template): holds its scene data; every operation does nothing.
class StoryController_Kitchen : public engine::Component {
public:
    engine::Ref<TypewriterEffect> Line1Daughter;
    engine::Ref<TypewriterEffect> Line1Mother;
    // Both delays start at zero through their initialisers.
    float initialDelay = 0.0f;
    float SceneLoadDelay = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> MotherState1;
    std::vector<engine::Ref<engine::GameObject>> MotherState2;
    std::vector<engine::Ref<engine::GameObject>> DuaghterState1;
    std::vector<engine::Ref<engine::GameObject>> DuaghterState2;
    engine::Ref<engine::Animator> SceneTransitionAnim;
    engine::Ref<engine::GameObject> storyPanel;

    engine::Routine DialogueSequence();
    void AutoLoadNextScene();
    void EnableMotherState2();
    void EnableDuaghterState2();
    void OnClickSkip();

    void Start() override;

    // Static because it describes the class and not one object: pointers to members need no
    // instance.
    static void Reflect(engine::TypeInfo<StoryController_Kitchen>& t);
};
