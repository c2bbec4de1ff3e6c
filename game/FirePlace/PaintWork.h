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

// The paint step: the brush follows the finger; each wet patch it reaches
// is painted over (fades away); once all are painted the brush leaves.
class PaintWork : public engine::Component {
public:
    engine::Ref<engine::Transform> Brush;
    engine::Ref<engine::Transform> PosIn;
    engine::Ref<engine::Transform> PosOut;
    engine::Ref<engine::ParticleSystem> PaintParticle;   // plays while pressed
    std::shared_ptr<engine::AudioClip> PaintSound;
    std::vector<BreakePice> AllCements;
    engine::Ref<engine::GameObject> DragHint;
    engine::CallbackList OnComp;
    float paintDistance = 0.6f;
    float moveSpeed = 25.0f;
    float fadeTime = 0.4f;   // seconds
    float outDelay = 0.3f;   // seconds
    engine::Ref<ProcessStepUI> processUI;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isCompleted = false;
    int paintedCount = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::Routine FinishPaint();

    static void Reflect(engine::TypeInfo<PaintWork>& t);
};
