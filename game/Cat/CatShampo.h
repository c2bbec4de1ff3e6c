#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"

// Shampooing the cat: the player drags the bottle to the cat; once its pour
// point is close enough the bottle pours by itself, the foam grows and the
// bottle leaves.
class CatShampo : public engine::Component {
public:
    engine::Ref<engine::Transform> PosIn;
    engine::Ref<engine::Transform> PosOut;
    engine::Ref<engine::GameObject> Hint;
    engine::Ref<engine::Transform> root;        // where the bottle pours from
    engine::Ref<engine::Transform> sope;        // the foam; required
    engine::Ref<engine::GameObject> cap;        // unused
    engine::Ref<engine::Transform> PointArea;
    engine::Ref<engine::Transform> shampo;      // the bottle
    std::shared_ptr<engine::AudioClip> sopeClip;
    engine::Ref<engine::Animator> DropAnim;
    engine::CallbackList OnComplete;
    float dragSpeed = 25.0f;
    float workDuration = 2.0f;   // unused
    float moveDuration = 0.8f;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool workingDone = false;
    bool isWorking = false;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::Routine Working();
    void WorkingTest();

    static void Reflect(engine::TypeInfo<CatShampo>& t);
};
