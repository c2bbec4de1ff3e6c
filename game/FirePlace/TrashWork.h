#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Process/ProcessStepUI.h"

class DragAbleTrash;

// The trash step: a dust bin comes in, the player drags every piece of
// trash into it, each jumps in, and the bin leaves once all are in.
class TrashWork : public engine::Component {
public:
    engine::Ref<engine::Transform> dustBin;
    std::vector<engine::Ref<DragAbleTrash>> draggableTrash;
    engine::Ref<engine::ParticleSystem> dustBinFX;
    engine::Vector3 posIn;    // world positions of the bin
    engine::Vector3 posOut;
    engine::Ref<engine::Transform> trashPos;   // where pieces land
    float flySpeed = 0.5f;    // seconds of a piece's jump
    float binRadius = 0.5f;
    engine::CallbackList OnComplete;
    engine::Ref<ProcessStepUI> processUI;
    int collectedCount = 0;
    bool allCollected = false;
    float offsetY = 0.2f;     // each further piece lands this much higher

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Takes one piece into the bin.
    void CollectTrash(engine::GameObject* trash);

    static void Reflect(engine::TypeInfo<TrashWork>& t);

private:
    void Landed(engine::Ref<engine::GameObject> piece);
};
