/*
 * Declares a component that is also an ILevelState, so one object can sit on a scene object and be
 * driven through the level-state interface. Its state is a flat set of public fields: progress and
 * delay values, flags, and paired free and rewarded references for the tools. Numbers and flags
 * start at zero and false until something else assigns them. Reflect is the static hook through
 * which the class describes itself to the engine's type information.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Template/ILevelState.h"

// Forward declarations are enough because this header names these types only inside engine::Ref;
// code that uses their members must include the full headers.
class CleaningProgressBar;
class PaintDrag;
class RespectiveToolScratchCardParam;
class ToolAnimator2D;

// Bathroom sink step of the template bathroom (scrub state): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class BathroomSinkState_ScrubState : public engine::Component, public ILevelState {
public:
    float cleaningProgress = 0.0f;
    float stateTransitionDelay = 0.0f;
    bool isAlreadyTransitioning = false;
    float initialDelayBeforeChecking = 0.0f;
    float initialDelayTimer = 0.0f;
    bool canCheckProgress = false;
    bool isAtPanel = false;
    engine::Ref<ToolAnimator2D> freeToolAnimator;
    engine::Ref<ToolAnimator2D> rewardedToolAnimator;
    engine::Ref<engine::GameObject> freeToolTip;
    engine::Ref<engine::GameObject> rewardedToolTip;
    engine::Ref<CleaningProgressBar> progressBar;
    engine::Ref<CleaningProgressBar> freeToolProgressBar;
    engine::Ref<CleaningProgressBar> rewardedToolProgressBar;
    engine::Ref<Vantrel::ScratchCard> scratchCard;
    engine::Ref<engine::GameObject> scratchCardObj;
    engine::Ref<Vantrel::ScratchCardManager> _scratchCardManager;
    engine::Ref<engine::SpriteRenderer> _scratchCardSprite;
    engine::Ref<PaintDrag> paintDragFree;
    engine::Ref<PaintDrag> paintDragRewarded;
    bool isRewarded = false;
    // Both lists start empty, which is a valid state: a loop over them simply runs zero times.
    std::vector<engine::Ref<engine::GameObject>> rewardedToolThings;
    std::vector<engine::Ref<engine::GameObject>> freeToolThings;
    engine::Ref<engine::GameObject> toolsPanel;
    engine::Ref<engine::GameObject> floatedRewarded;
    engine::Ref<engine::GameObject> FreeState;
    engine::Ref<engine::GameObject> RewardedState;
    engine::Ref<RespectiveToolScratchCardParam> _customFreeParam;
    engine::Ref<RespectiveToolScratchCardParam> _customRewardedParam;
    engine::Ref<engine::Transform> FreeToolTransform;
    engine::Ref<engine::Transform> RewardedToolTransform;
    float delayToStartFollowing = 0.0f;
    float cleaningAmount = 0.0f;
    // Not interchangeable with _scratchCardSprite despite the similar spelling: this refers to a
    // GameObject, the other to a SpriteRenderer.
    engine::Ref<engine::GameObject> ScratchCardSprite;

    // The override keyword ties this signature to a base virtual, so a change on one side alone
    // stops the build.
    void OnEnter() override;
    void EnableScratchCardSprite();
    void OnExit() override;
    void OnClickFree();
    void OnClickRewarded();
    void EnableRespectiveToolSettings();
    void EnableFreeToolThings();
    void EnableRewardedToolThings();
    void DisableFreeToolThings();
    void DisableRewardedToolThings();
    void AllScratchCardSurfaceCleaned();
    void ForceEnableProgressChecking();
    float GetRemainingDelayTime();

    void Update() override;

    static void Reflect(engine::TypeInfo<BathroomSinkState_ScrubState>& t);
};
