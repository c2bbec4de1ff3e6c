/*
 * Holds a drag tool's settings and working values as public members, while its inline methods are
 * empty or return a default. It derives straight from Component, not from DragSC_V2, so a tool
 * built on it gets none of that class's dragging. Only the three drag steps are virtual; a helper
 * called through this type gives its stub result.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "game/Core/DragSC_V2.h"

// The older drag tool base, kept hollow: its fields are scene data and
// every step does nothing. The inert template tools derive from it. It
// declares no first-frame or per-frame hook: they would do nothing either.
class DragSC : public engine::Component {
public:
    // No inline method here reads or writes the fields below, so changing one has no effect unless
    // a derived class or another component uses it.
    bool is_dragable = false;
    bool is_allowed_to_return = false;
    bool isPointerDown = false;
    bool isSlowedDragging = false;
    float DragSpeed = 0;
    engine::Vector2 dragLimits;
    engine::Vector3 old_position;
    engine::Vector3 old_scale;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<engine::SpriteRenderer> spriteForInput;
    engine::Ref<engine::Animator> vibratorAnim;
    bool canVibrate = false;
    VibrationType::vibType _vibType = VibrationType::vibType::rigid;
    bool itemIndication = false;
    engine::Ref<engine::Animator> indicationAnimator;
    bool isRotateable = false;
    bool flipRotation = false;
    bool flipable = false;
    float defScale = 0;
    engine::Ref<engine::GameObject> flipableItem;
    float baseZRotation = 0;
    bool movBasedPar = false;
    bool nonMovBasedPar = false;
    engine::Ref<engine::ParticleSystem> par;
    engine::Ref<engine::AudioSource> parSound;
    engine::Vector3 lastPosition;
    float lastMoveTime = 0;
    float movementThreshold = 0;
    float stopDelay = 0;
    engine::Ref<Vantrel::ScratchCard> _scratchCard;
    bool changeSortingOrder = false;
    int targetSortingOrder = 0;
    int startOrder = 0;
    bool hasToMoveEnv = false;
    engine::Ref<engine::GameObject> env;
    engine::Ref<engine::GameObject> min_X;
    engine::Ref<engine::GameObject> max_X;
    engine::Ref<engine::GameObject> min_Y;
    engine::Ref<engine::GameObject> max_Y;
    float deadZone_x = 0;
    float deadZone_y = 0;
    float envMoveSpeed = 0;
    // ClampToBounds does not consult this switch or the two corners after it.
    bool useBounds = false;
    engine::Vector2 minBounds;
    engine::Vector2 maxBounds;
    float maxTilt = 0;
    float tiltLerp = 0;
    float neutralPushDeg = 0;
    float neutralDeadZoneViewport = 0;
    bool tiltByVelocity = false;
    float speedToTilt = 0;
    bool useInitialViewportAsNeutral = false;
    float customNeutralViewportX = 0;
    float _neutralViewportX = 0;
    float _lastViewportX = 0;
    float _smoothedVSpeed = 0;
    engine::Ref<engine::GameObject> toolTip;
    engine::Ref<engine::Camera> cam;

    // None of the inline drag steps raises these three events; a derived tool that wants its
    // handlers to run has to raise them itself.
    DragActionEvent ActionDownEvent;
    DragActionEvent ActionMoveEvent;
    DragActionEvent ActionUpEvent;

    // Overrides may skip the base call, since it adds nothing.
    virtual void BeginDrag() {}
    virtual void DoDrag() {}
    virtual void EndDrag() {}

    // The answer is false wherever the pointer is, so code that waits for a hit through this
    // method does not proceed.
    bool IsMouseOverObject() const { return false; }
    engine::Vector3 GetMouseWorldPosition() const { return {}; }
    // The argument is dropped and a default-constructed vector comes back, not the position passed
    // in.
    engine::Vector3 ClampToBounds(engine::Vector3) const { return {}; }
    void MoveEnvironmentRelativeToObject() {}
    void FlipFunctionality() {}
    void ApplyTiltRotation() {}

    static void Reflect(engine::TypeInfo<DragSC>& t);
};
