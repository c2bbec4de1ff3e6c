/*
 * Publishes the members of a level state to the engine's reflection table by string name, and
 * gives its lifecycle, click and tool methods empty bodies. Calling those methods changes no field
 * and touches no scene object, so the values in an instance are its defaults or whatever outside
 * code has written. Reflect describes the class to the TypeInfo it receives, and the macro at the
 * end pairs the class with its registered name.
 */
#include "game/Template/ShowerState_ClearTrash.h"

#include "game/Template/BrushSweeper2D.h"
#include "game/Template/ToolAnimator2D.h"
#include "game/Template/VacuumController2D.h"

void ShowerState_ClearTrash::OnEnter() {}
void ShowerState_ClearTrash::OnExit() {}
void ShowerState_ClearTrash::OnClickFree() {}
void ShowerState_ClearTrash::OnClickRewarded() {}
void ShowerState_ClearTrash::DisableAllCollider() {}
void ShowerState_ClearTrash::EnableAllCollider() {}
void ShowerState_ClearTrash::EnableRespectiveToolSettings() {}
void ShowerState_ClearTrash::EnableFreeToolThings() {}
void ShowerState_ClearTrash::EnableRewardedToolThings() {}
void ShowerState_ClearTrash::DisableFreeToolThings() {}
void ShowerState_ClearTrash::DisableRewardedToolThings() {}
void ShowerState_ClearTrash::AllScratchCardSurfaceCleaned() {}
// Leaves currentTrashCount alone and makes no comparison with RequiredTrashCount: after three
// calls on a new object the count is still 0.
void ShowerState_ClearTrash::IncrementTrashCount() {}

void ShowerState_ClearTrash::Reflect(engine::TypeInfo<ShowerState_ClearTrash>& t) {
    // ILevelState, the second C++ base, has no entry in the table; OnEnter and OnExit are listed
    // below as methods of this class instead.
    t.Base<engine::Component>();
    t.Field("stateTransitionDelay", &ShowerState_ClearTrash::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &ShowerState_ClearTrash::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &ShowerState_ClearTrash::freeToolAnimator);
    t.Field("rewardedToolAnimator", &ShowerState_ClearTrash::rewardedToolAnimator);
    t.Field("isRewarded", &ShowerState_ClearTrash::isRewarded);
    t.Field("rewardedToolThings", &ShowerState_ClearTrash::rewardedToolThings);
    t.Field("freeToolThings", &ShowerState_ClearTrash::freeToolThings);
    t.Field("toolsPanel", &ShowerState_ClearTrash::toolsPanel);
    t.Field("floatedRewarded", &ShowerState_ClearTrash::floatedRewarded);
    t.Field("_brushSweeper", &ShowerState_ClearTrash::_brushSweeper);
    t.Field("_vacuumController", &ShowerState_ClearTrash::_vacuumController);
    t.Field("RequiredTrashCount", &ShowerState_ClearTrash::RequiredTrashCount);
    t.Field("currentTrashCount", &ShowerState_ClearTrash::currentTrashCount);
    t.Field("allColliders", &ShowerState_ClearTrash::allColliders);
    t.Field("FreeToolTransform", &ShowerState_ClearTrash::FreeToolTransform);
    t.Field("RewardedToolTransform", &ShowerState_ClearTrash::RewardedToolTransform);
    t.Field("delayToStartFollowing", &ShowerState_ClearTrash::delayToStartFollowing);
    // OnEnter and OnExit are virtual, so a call through either member pointer still dispatches on
    // the object's actual class.
    t.Method("OnEnter", &ShowerState_ClearTrash::OnEnter);
    t.Method("OnExit", &ShowerState_ClearTrash::OnExit);
    t.Method("OnClickFree", &ShowerState_ClearTrash::OnClickFree);
    t.Method("OnClickRewarded", &ShowerState_ClearTrash::OnClickRewarded);
    t.Method("DisableAllCollider", &ShowerState_ClearTrash::DisableAllCollider);
    t.Method("EnableAllCollider", &ShowerState_ClearTrash::EnableAllCollider);
    t.Method("EnableRespectiveToolSettings", &ShowerState_ClearTrash::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &ShowerState_ClearTrash::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &ShowerState_ClearTrash::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &ShowerState_ClearTrash::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &ShowerState_ClearTrash::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &ShowerState_ClearTrash::AllScratchCardSurfaceCleaned);
    t.Method("IncrementTrashCount", &ShowerState_ClearTrash::IncrementTrashCount);
}

// The string is separate from the C++ identifier, so renaming the class leaves the registered name
// as it was unless the string is edited too.
ENGINE_REGISTER_TYPE(ShowerState_ClearTrash, "ShowerState_ClearTrash")
