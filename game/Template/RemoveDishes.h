/*
 * Declares a component with one set of movement settings and links to three different state
 * classes, so the same type can refer to a sink, clothes or bottles.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"

class BathroomSinkState_RemoveBottles;
class SinkState_RemoveDishes;
class WallState_RemoveClothes;

// Remove dishes (tool set template): holds its scene data; every operation does nothing.
class RemoveDishes : public engine::Component {
public:
    float moveUpDistance = 0.0f;
    float moveOutDistance = 0.0f;
    float animationDuration = 0.0f;
    engine::tween::Ease moveEase;
    // The three references have unrelated declared types and each can be empty independently of
    // the others.
    engine::Ref<SinkState_RemoveDishes> sinkState;
    engine::Ref<WallState_RemoveClothes> bathroomClothes;
    engine::Ref<BathroomSinkState_RemoveBottles> bathroomBottles;
    engine::Ref<engine::GameObject> TutorialThumb;
    engine::Ref<engine::GameObject> TutorialThumbRod;

    void RemoveDish(engine::Ref<engine::GameObject> dish);

    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<RemoveDishes>& t);
};
