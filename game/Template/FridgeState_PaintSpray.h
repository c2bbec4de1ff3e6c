/*
 * Declares the paint spray step as an engine component that is also an ILevelState, so one scene
 * object can carry its references and be entered and left through that interface. The fields are
 * public and start at zero, false or empty, and Reflect is the static hook that describes them to
 * the engine.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Template/ILevelState.h"

// Forward declarations are enough while these types appear only as arguments of engine::Ref; code
// that uses their members must include their headers.
class CleaningProgressBar;
class PaintDrag;
class RustRemover;

// Fridge step of the template kitchen (paint spray): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class FridgeState_PaintSpray : public engine::Component, public ILevelState {
public:
    float cleaningProgress = 0.0f;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Animator> ToolAnimator;
    engine::Ref<CleaningProgressBar> progressBar;
    bool isAlreadyTransitioning = false;
    engine::Ref<engine::GameObject> tool;
    engine::Ref<PaintDrag> paintDrag;
    engine::Ref<engine::GameObject> scracthCardObj;
    // Differs from progressBar only in its first letter: this one refers to a GameObject, the
    // other to a CleaningProgressBar.
    engine::Ref<engine::GameObject> ProgressBar;
    engine::Ref<engine::GameObject> underSprayState;
    std::vector<engine::Ref<engine::ParticleSystem>> paintParticles;
    std::vector<engine::Ref<engine::GameObject>> fridgeSkins;
    engine::Ref<engine::GameObject> skinsPanel;
    engine::Ref<engine::GameObject> BigNoozlePanel;
    engine::Ref<RustRemover> sprayer;
    engine::Ref<engine::SpriteRenderer> toolSprite;
    // Shared ownership: the sprite stays alive at least as long as this pointer holds it.
    std::shared_ptr<engine::Sprite> bigNoozleSprite;

    void OnEnter() override;
    void EnableCleanCabinet();
    void OnExit() override;
    void AllSurfaceCleaned();
    void EnableSkinsPanel();
    void OnClickSkins(int index);
    void SetSkinOnPref(int _index);
    void OnClickBigNoozle();

    void Update() override;

    static void Reflect(engine::TypeInfo<FridgeState_PaintSpray>& t);
};
