#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/Triangle.h"
#include "game/GameCore/VibrationType.h"

// A callback slot that keeps nothing: handlers may be added and removed, and
// none is ever raised. The drag tools declare their action events this way.
struct DragActionEvent {
    template <class... A>
    void Add(A&&...) {}
    template <class... A>
    void Remove(A&&...) {}
    bool HasListeners() const { return false; }
};

// Base of the outdoor drag tools. Reads the first touch itself: a touch that
// begins on the tool grabs it, the tool then follows the finger with a lag
// (inside optional bounds) and its tip erases the optional scratch card;
// while held it loops its sound and vibration. Releasing may glide it back
// to where it rested on its first frame. Subclasses add their effects
// around BeginDrag/DoDrag/EndDrag and call the base step.
class DragSC_V2 : public engine::Component {
public:
    bool is_dragable = false;   // cleared by the windscreen hammer; nothing reads it
    bool is_allowed_to_return = false;
    bool isPointerDown = false;
    float DragSpeed = 0;        // follow rate per second
    engine::Vector3 old_position;
    engine::Vector3 screenPoint;   // z: the depth of every conversion of this drag
    engine::Vector3 offset;
    engine::Ref<engine::SpriteRenderer> spriteForInput;
    engine::Ref<engine::Animator> vibratorAnim;
    bool canVibrate = false;
    VibrationType::vibType _vibType = VibrationType::vibType::rigid;
    bool isRotateable = false;
    bool flipRotation = false;
    bool flipable = false;
    float defScale = 0;
    engine::Ref<engine::GameObject> flipableItem;
    float baseZRotation = 0;
    bool movBasedPar = false;
    engine::Ref<engine::ParticleSystem> par;
    bool IsDragingSound = true;
    std::shared_ptr<engine::AudioClip> parClip;
    engine::Ref<Vantrel::ScratchCard> _scratchCard;
    engine::Ref<engine::GameObject> min_X;
    engine::Ref<engine::GameObject> max_X;
    engine::Ref<engine::GameObject> min_Y;
    engine::Ref<engine::GameObject> max_Y;
    bool useBounds = false;
    engine::Vector2 minBounds;
    engine::Vector2 maxBounds;
    engine::Ref<engine::GameObject> toolTip;
    engine::Ref<engine::Camera> cam;
    float clickRadius = 1.0f;
    engine::Ref<engine::GameObject> surface;
    engine::Vector2 imageSize;
    engine::Vector2 boundsSize;
    Triangle triangle;
    bool hasLastPos = false;
    engine::Vector2 lastScratchPos;

    DragActionEvent ActionDownEvent;
    DragActionEvent ActionMoveEvent;
    DragActionEvent ActionUpEvent;

    virtual void BeginDrag();
    virtual void DoDrag();
    virtual void EndDrag();

    bool IsPointerOverUI() const;
    engine::Vector3 ClampToBounds(engine::Vector3 position) const;

    // Set-up (camera, rest position, hit area, card mapping, bounds).
    void Start() override;
    // Dispatches the first touch's phase to the three steps.
    void Update() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<DragSC_V2>& t);

protected:
    // Shows or hides the tip (the subclasses that show it only while held).
    void SetTipActive(bool on);
    // The first touch, or the mouse when there is none.
    static engine::Vector2 PointerScreen();
    static void StopServices();
};
