/*
 * Declares the step's scene references, its tuning values and the state that its pointer handlers
 * and coroutines share.
 */
#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "game/FirePlace/CockroachAnim.h"

// The cockroach step: the spray can follows the finger; every walking
// cockroach in reach dies; the step ends once all of them are dead.
class BugKillerWork : public engine::Component {
public:
    // Set in Awake, so the component that woke last is the one found here.
    static inline engine::Ref<BugKillerWork> _instance;

    engine::Ref<engine::Transform> Spray;
    engine::Ref<engine::Transform> PosIn;
    engine::Ref<engine::Transform> PosOut;
    engine::Ref<engine::ParticleSystem> SprayParticle;
    std::vector<engine::Ref<CockroachAnim>> AllBugs;
    engine::Ref<engine::AudioSource> SpraySound;
    // Distance in the xy plane, in world units, from the can to the bug.
    float killDistance = 1.2f;
    // Multiplied by the frame time to give the share of the gap closed per drag event; it is not a
    // speed in units per second.
    float moveSpeed = 25.0f;
    engine::CallbackList OnComp;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isCompleted = false;
    // Compared with the size of AllBugs after each kill to find the end of the step.
    int killedCount = 0;

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::Routine CompleteAfterDelay();

    static void Reflect(engine::TypeInfo<BugKillerWork>& t);

private:
    engine::Routine Begin();
    void StopSpraying();
};
