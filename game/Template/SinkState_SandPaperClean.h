/*
 * Declares a component that is also a level state, so one object carries both the engine callbacks
 * and OnEnter and OnExit. Its data falls into plain numbers, Ref handles to scene objects, and
 * sprites and a material held by shared_ptr.
 */
#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Material.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Template/ILevelState.h"

// Both classes appear below only as Ref arguments, so a declaration is enough here; code that
// touches their members has to include their own headers.
class CleaningProgressBar;
class PaintDrag;

// Sink step of the template kitchen (sand paper clean): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_SandPaperClean : public engine::Component, public ILevelState {
public:
    float cleaningProgress = 0.0f;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> SandPaperAnimator;
    engine::Ref<CleaningProgressBar> progressBar;
    bool isAlreadyTransitioning = false;
    engine::Ref<PaintDrag> paintDrag;
    engine::Ref<engine::GameObject> scracthCardObj;
    engine::Ref<engine::GameObject> sandPaperProgressBar;
    engine::Ref<engine::GameObject> cleanCabinet;
    engine::Ref<engine::GameObject> dirtyStateDummy;
    engine::Ref<engine::GameObject> SandPaper;
    engine::Ref<engine::SpriteRenderer> sandpaperRenderer;
    std::shared_ptr<engine::Sprite> cleanSandpaperSprite;
    std::shared_ptr<engine::Sprite> dirtySandpaperSprite;
    float transitionThreshold = 0.0f;
    std::shared_ptr<engine::Material> transitionMaterial;
    // Has no entry in Reflect, unlike the sixteen instance fields above it.
    engine::MaterialPropertyBlock propertyBlock;
    // These three ints are shared by all instances; inline lets the header define them without
    // duplicate definitions at link time.
    static inline int BlendProperty = 0;
    static inline int MainTexProperty = 0;
    static inline int BlendTexProperty = 0;

    void OnEnter() override;
    void EnableCleanCabinet();
    void OnExit() override;
    void AllSinkCleaned();
    void UpdateSandpaperAppearance(float progress);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<SinkState_SandPaperClean>& t);
};
