#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragController.h"

class LevelController_Window;
class Window_Frame;

// A wooden window frame part the player carries into the window. Picking
// one locks the others until it has missed or its nailing has been counted.
class Window_DragFrame : public engine::Component {
public:
    engine::Ref<LevelController_Window> _Window;
    engine::Ref<DragController> _dragController;
    engine::Ref<Window_Frame> targetPos;
    engine::Ref<engine::GameObject> _renderer;   // the loose part's picture, hidden on arrival
    std::shared_ptr<engine::AudioClip> woodPlaceClip;
    std::shared_ptr<engine::AudioClip> nailClip;
    engine::Ref<engine::AudioSource> audioSource;
    float moveSpeed = 5.0f;
    float correctDistance = 1.2f;
    int myNum = 0;
    engine::Vector3 startRotation;
    engine::Vector3 startPosition;   // world
    float startScale = 1.0f;
    bool isActive = false;
    bool isPlaced = false;

    static inline engine::Ref<Window_DragFrame> selectedWall;
    static inline engine::Event<> OnProgress;

    void OnDraggingStart();
    void OnDragging(engine::Vector3 position);
    void OnDraggingEnd();
    void IsDraggable(bool value);
    void ResetTool();
    // From now on the controller itself carries the part under the finger.
    void MoveAble();
    void AttachToFramePoint();
    void DropError();
    static float GetTime(engine::Vector3 start, engine::Vector3 end, float moveSpeed);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Window_DragFrame>& t);

private:
    bool Holding() const { return isActive && !isPlaced && selectedWall.get() == this; }
};
