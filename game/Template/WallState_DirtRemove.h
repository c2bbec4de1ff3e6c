/*
 * Declares a wall step that is both an engine component and a level state, and overrides the
 * enter, exit and per-frame hooks. The two bases can sit at different addresses inside the object,
 * so convert between them with a proper C++ cast and not by reinterpreting the pointer.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Template/ILevelState.h"

class CleaningProgressBar;
class PaintDrag;
class RespectiveToolScratchCardParam;
class ToolAnimator2D;

// Wall step of the template bathroom (dirt remove): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class WallState_DirtRemove : public engine::Component, public ILevelState {
public:
    float cleaningProgress = 0.0f;
    float stateTransitionDelay = 0.0f;
    bool isAlreadyTransitioning = false;
    engine::Ref<ToolAnimator2D> freeToolAnimator;
    engine::Ref<engine::GameObject> freeToolTip;
    engine::Ref<CleaningProgressBar> progressBar;
    engine::Ref<Vantrel::ScratchCard> scratchCard;
    engine::Ref<engine::GameObject> scratchCardObj;
    engine::Ref<PaintDrag> paintDragFree;
    engine::Ref<RespectiveToolScratchCardParam> _customFreeParam;
    float cleaningValue = 0.0f;
    engine::Ref<engine::Transform> FreeToolTransform;
    float delayToStartFollowing = 0.0f;
    engine::Ref<engine::GameObject> DummyLayer;
    engine::Ref<engine::GameObject> ScratchCardSprite;

    // With override, a changed base signature becomes a build error instead of a separate
    // function.
    void OnEnter() override;
    void EnableScratchCardSprite();
    void OnExit() override;
    void EnableRespectiveToolSettings();
    void AllScratchCardSurfaceCleaned();

    void Update() override;

    static void Reflect(engine::TypeInfo<WallState_DirtRemove>& t);
};
