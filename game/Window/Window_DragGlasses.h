#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragController.h"

class LevelController_Glass;

// A glass pane the player carries into its frame; on arrival the pane
// set in the frame (targetPos's object) takes its place.
class Window_DragGlasses : public engine::Component {
public:
    engine::Ref<LevelController_Glass> _Glass;
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::Transform> targetPos;
    engine::Ref<engine::GameObject> _renderer;
    std::shared_ptr<engine::AudioClip> onPlaceClip;
    float moveSpeed = 5.0f;
    float correctDistance = 1.0f;
    bool startFromZero = false;
    engine::Vector3 startRotation;
    engine::Vector3 startPosition;   // world, taken before any zeroing
    float startScale = 1.0f;
    bool isActive = false;
    bool isPlaced = false;
    engine::Ref<engine::AudioSource> audioSource;

    static inline engine::Ref<Window_DragGlasses> selectedWall;
    static inline engine::Event<> OnProgress;

    void OnDraggingStart();
    void OnDragging(engine::Vector3 position);
    void OnDraggingEnd();
    void IsDraggable(bool value);
    void ResetTool();
    void PlaceGlass();
    static float GetTime(engine::Vector3 start, engine::Vector3 end, float moveSpeed);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Window_DragGlasses>& t);

private:
    bool Holding() const { return isActive && !isPlaced && selectedWall.get() == this; }
    void Miss();
};
