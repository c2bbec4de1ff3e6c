#pragma once
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "game/FirePlace/BreakePice.h"
#include "game/Process/ProcessStepUI.h"

// The cement step: the spatula follows the finger; each crack it reaches is
// covered with wet cement; once all are covered the cement dries and the
// spatula leaves.
class CementWork : public engine::Component {
public:
    engine::Ref<engine::Transform> Spatula;
    engine::Ref<engine::Transform> PosIn;
    engine::Ref<engine::Transform> PosOut;
    engine::Ref<engine::ParticleSystem> SpatulaParticle;
    engine::Ref<engine::GameObject> Cracks;   // unused
    std::vector<BreakePice> AllCements;
    std::shared_ptr<engine::AudioClip> StarSound;
    std::shared_ptr<engine::AudioClip> CementSound;
    engine::Ref<engine::GameObject> DragHint;
    engine::CallbackList OnComp;
    float coverDistance = 0.6f;
    float dryDelay = 0.5f;   // seconds
    float moveSpeed = 25.0f;
    engine::Ref<ProcessStepUI> processUI;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isCompleted = false;
    bool drying = false;
    int coveredCount = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::Routine CementDry();

    static void Reflect(engine::TypeInfo<CementWork>& t);
};
