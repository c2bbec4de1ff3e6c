/*
 * Supplies the bodies of a mirror cleaning state and describes it to the engine's reflection
 * system. The operations are empty, so entering, leaving or updating the state changes none of its
 * fields. Reflect carries the content: it lists progress values, scratch card objects and two
 * parallel sets of tool data, one free and one rewarded, followed by the operations that can be
 * called by name. The type is a Component, and the registration at the end links it to its text
 * name.
 */
#include "game/Template/MirrorState_DirtyLayerRemove.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

// Has an entry in Reflect, as does OnExit, so both can be called by name as well as directly.
void MirrorState_DirtyLayerRemove::OnEnter() {}
void MirrorState_DirtyLayerRemove::EnableScratchCardSprite() {}
void MirrorState_DirtyLayerRemove::OnExit() {}
void MirrorState_DirtyLayerRemove::OnClickFree() {}
void MirrorState_DirtyLayerRemove::OnClickRewarded() {}
void MirrorState_DirtyLayerRemove::EnableRespectiveToolSettings() {}
void MirrorState_DirtyLayerRemove::EnableFreeToolThings() {}
void MirrorState_DirtyLayerRemove::EnableRewardedToolThings() {}
void MirrorState_DirtyLayerRemove::DisableFreeToolThings() {}
void MirrorState_DirtyLayerRemove::DisableRewardedToolThings() {}
void MirrorState_DirtyLayerRemove::AllScratchCardSurfaceCleaned() {}
// An empty body makes each call return at once, so no progress or delay advances from here. It is
// the one method defined here that Reflect does not list.
void MirrorState_DirtyLayerRemove::Update() {}

// Being a static member, it can name private and protected members as well as public ones, and it
// needs no instance. Only member pointers are handed over, so current field values are neither
// read nor changed.
void MirrorState_DirtyLayerRemove::Reflect(engine::TypeInfo<MirrorState_DirtyLayerRemove>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &MirrorState_DirtyLayerRemove::cleaningProgress);
    t.Field("stateTransitionDelay", &MirrorState_DirtyLayerRemove::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &MirrorState_DirtyLayerRemove::isAlreadyTransitioning);
    // Start of the paired entries. Animators, tips, progress bars, paint drags, tool objects,
    // custom parameters and transforms each appear once for the free tool and once for the
    // rewarded one. A change to one half usually needs the same change in the other.
    t.Field("freeToolAnimator", &MirrorState_DirtyLayerRemove::freeToolAnimator);
    t.Field("rewardedToolAnimator", &MirrorState_DirtyLayerRemove::rewardedToolAnimator);
    t.Field("freeToolTip", &MirrorState_DirtyLayerRemove::freeToolTip);
    t.Field("rewardedToolTip", &MirrorState_DirtyLayerRemove::rewardedToolTip);
    // A third progress bar entry beside the free and rewarded ones, with its own key. A lookup for
    // "progressBar" does not reach either of the other two.
    t.Field("progressBar", &MirrorState_DirtyLayerRemove::progressBar);
    t.Field("freeToolProgressBar", &MirrorState_DirtyLayerRemove::freeToolProgressBar);
    t.Field("rewardedToolProgressBar", &MirrorState_DirtyLayerRemove::rewardedToolProgressBar);
    t.Field("scratchCard", &MirrorState_DirtyLayerRemove::scratchCard);
    t.Field("scratchCardObj", &MirrorState_DirtyLayerRemove::scratchCardObj);
    t.Field("paintDragFree", &MirrorState_DirtyLayerRemove::paintDragFree);
    t.Field("paintDragRewarded", &MirrorState_DirtyLayerRemove::paintDragRewarded);
    // A single flag beside the paired data, so its two values match the two tool sets, and no
    // third set can be expressed without changing its type.
    t.Field("isRewarded", &MirrorState_DirtyLayerRemove::isRewarded);
    t.Field("rewardedToolThings", &MirrorState_DirtyLayerRemove::rewardedToolThings);
    t.Field("freeToolThings", &MirrorState_DirtyLayerRemove::freeToolThings);
    t.Field("toolsPanel", &MirrorState_DirtyLayerRemove::toolsPanel);
    t.Field("floatedRewarded", &MirrorState_DirtyLayerRemove::floatedRewarded);
    // The leading underscore is part of the key, so a lookup without it asks for a different name.
    t.Field("_customFreeParam", &MirrorState_DirtyLayerRemove::_customFreeParam);
    t.Field("_customRewardedParam", &MirrorState_DirtyLayerRemove::_customRewardedParam);
    t.Field("cleaningAmount", &MirrorState_DirtyLayerRemove::cleaningAmount);
    // Keys with a capital first letter sit beside lower-case ones such as "freeToolTip". The texts
    // differ by case as strings, so copy the spelling exactly.
    t.Field("FreeToolTransform", &MirrorState_DirtyLayerRemove::FreeToolTransform);
    t.Field("RewardedToolTransform", &MirrorState_DirtyLayerRemove::RewardedToolTransform);
    t.Field("delayToStartFollowing", &MirrorState_DirtyLayerRemove::delayToStartFollowing);
    t.Field("ScratchCardSprite", &MirrorState_DirtyLayerRemove::ScratchCardSprite);
    t.Field("DummyLayer", &MirrorState_DirtyLayerRemove::DummyLayer);
    // Eleven operations follow. Each entry needs a member pointer that matches the declared
    // signature, so renaming a method breaks the build here, while its text key has to be changed
    // by hand.
    t.Method("OnEnter", &MirrorState_DirtyLayerRemove::OnEnter);
    t.Method("EnableScratchCardSprite", &MirrorState_DirtyLayerRemove::EnableScratchCardSprite);
    t.Method("OnExit", &MirrorState_DirtyLayerRemove::OnExit);
    t.Method("OnClickFree", &MirrorState_DirtyLayerRemove::OnClickFree);
    t.Method("OnClickRewarded", &MirrorState_DirtyLayerRemove::OnClickRewarded);
    t.Method("EnableRespectiveToolSettings", &MirrorState_DirtyLayerRemove::EnableRespectiveToolSettings);
    t.Method("EnableFreeToolThings", &MirrorState_DirtyLayerRemove::EnableFreeToolThings);
    t.Method("EnableRewardedToolThings", &MirrorState_DirtyLayerRemove::EnableRewardedToolThings);
    t.Method("DisableFreeToolThings", &MirrorState_DirtyLayerRemove::DisableFreeToolThings);
    t.Method("DisableRewardedToolThings", &MirrorState_DirtyLayerRemove::DisableRewardedToolThings);
    t.Method("AllScratchCardSurfaceCleaned", &MirrorState_DirtyLayerRemove::AllScratchCardSurfaceCleaned);
}

// Kept at file scope after the Reflect definition. The quoted name is independent of the class
// identifier, so renaming the class does not rename the registered type.
ENGINE_REGISTER_TYPE(MirrorState_DirtyLayerRemove, "MirrorState_DirtyLayerRemove")
