/*
 * Declares a component that is also an ILevelState, so a caller holding just the interface can
 * enter and leave it. Its public fields carry in-class defaults, which gives a new instance
 * defined numbers and flags before scene values are applied.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Template/ILevelState.h"

// Forward declarations are enough here because the class holds these types through engine::Ref;
// the .cpp includes their headers before Reflect names the fields.
class BrushSweeper2D;
class ToolAnimator2D;
class VacuumController2D;

// Shower step of the template shower area (clear trash): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class ShowerState_ClearTrash : public engine::Component, public ILevelState {
public:
    float stateTransitionDelay = 0.0f;
    bool isAlreadyTransitioning = false;
    engine::Ref<ToolAnimator2D> freeToolAnimator;
    engine::Ref<ToolAnimator2D> rewardedToolAnimator;
    bool isRewarded = false;
    std::vector<engine::Ref<engine::GameObject>> rewardedToolThings;
    std::vector<engine::Ref<engine::GameObject>> freeToolThings;
    engine::Ref<engine::GameObject> toolsPanel;
    engine::Ref<engine::GameObject> floatedRewarded;
    engine::Ref<BrushSweeper2D> _brushSweeper;
    engine::Ref<VacuumController2D> _vacuumController;
    // Both counts start at 0, so they are already equal on a default-built object until
    // RequiredTrashCount is given a larger value.
    int RequiredTrashCount = 0;
    int currentTrashCount = 0;
    std::vector<engine::Ref<engine::Collider2D>> allColliders;
    engine::Ref<engine::Transform> FreeToolTransform;
    engine::Ref<engine::Transform> RewardedToolTransform;
    float delayToStartFollowing = 0.0f;

    void OnEnter() override;
    void OnExit() override;
    void OnClickFree();
    void OnClickRewarded();
    void DisableAllCollider();
    void EnableAllCollider();
    void EnableRespectiveToolSettings();
    void EnableFreeToolThings();
    void EnableRewardedToolThings();
    void DisableFreeToolThings();
    void DisableRewardedToolThings();
    void AllScratchCardSurfaceCleaned();
    void IncrementTrashCount();

    // Static, so the type can be described without an instance.
    static void Reflect(engine::TypeInfo<ShowerState_ClearTrash>& t);
};
