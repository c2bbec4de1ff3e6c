/*
 * Implements a wall step with a single tool set, where entering, leaving, updating and the cleaned
 * callback have empty bodies. Reflect pairs the fields declared in the header with text keys, so
 * this table has to be extended by hand when a field is added there.
 */
#include "game/Template/WallState_DirtRemove.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/RespectiveToolScratchCardParam.h"
#include "game/Template/ToolAnimator2D.h"

void WallState_DirtRemove::OnEnter() {}
void WallState_DirtRemove::EnableScratchCardSprite() {}
void WallState_DirtRemove::OnExit() {}
void WallState_DirtRemove::EnableRespectiveToolSettings() {}
// Doesn't set isAlreadyTransitioning, so a second call meets the same state as the first.
void WallState_DirtRemove::AllScratchCardSurfaceCleaned() {}
void WallState_DirtRemove::Update() {}

void WallState_DirtRemove::Reflect(engine::TypeInfo<WallState_DirtRemove>& t) {
    // Names engine::Component alone; ILevelState, the second base of the class, isn't declared to
    // this table.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &WallState_DirtRemove::cleaningProgress);
    t.Field("stateTransitionDelay", &WallState_DirtRemove::stateTransitionDelay);
    t.Field("isAlreadyTransitioning", &WallState_DirtRemove::isAlreadyTransitioning);
    t.Field("freeToolAnimator", &WallState_DirtRemove::freeToolAnimator);
    t.Field("freeToolTip", &WallState_DirtRemove::freeToolTip);
    t.Field("progressBar", &WallState_DirtRemove::progressBar);
    t.Field("scratchCard", &WallState_DirtRemove::scratchCard);
    t.Field("scratchCardObj", &WallState_DirtRemove::scratchCardObj);
    t.Field("paintDragFree", &WallState_DirtRemove::paintDragFree);
    // The leading underscore belongs to the key, so "customFreeParam" would be a different name.
    t.Field("_customFreeParam", &WallState_DirtRemove::_customFreeParam);
    t.Field("cleaningValue", &WallState_DirtRemove::cleaningValue);
    t.Field("FreeToolTransform", &WallState_DirtRemove::FreeToolTransform);
    t.Field("delayToStartFollowing", &WallState_DirtRemove::delayToStartFollowing);
    t.Field("DummyLayer", &WallState_DirtRemove::DummyLayer);
    t.Field("ScratchCardSprite", &WallState_DirtRemove::ScratchCardSprite);
    t.Method("OnEnter", &WallState_DirtRemove::OnEnter);
    t.Method("EnableScratchCardSprite", &WallState_DirtRemove::EnableScratchCardSprite);
    t.Method("OnExit", &WallState_DirtRemove::OnExit);
    t.Method("EnableRespectiveToolSettings", &WallState_DirtRemove::EnableRespectiveToolSettings);
    t.Method("AllScratchCardSurfaceCleaned", &WallState_DirtRemove::AllScratchCardSurfaceCleaned);
}

ENGINE_REGISTER_TYPE(WallState_DirtRemove, "WallState_DirtRemove")
