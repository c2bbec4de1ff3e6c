#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/DragController.h"

class Window_Cut;
class WindowCobManager;

// A curtain piece the player carries to a seam: released near its own
// seam, or pushed into any seam's collider (tagged "Cut"), it flies in and
// is sewn on; otherwise it drops back.
class Window_DragCurtain : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<Window_Cut> targetPos;
    engine::Ref<engine::GameObject> _renderer;   // the loose piece's picture, hidden on arrival
    std::shared_ptr<engine::AudioClip> pickClip;
    std::shared_ptr<engine::AudioClip> dropClip;
    std::shared_ptr<engine::AudioClip> dropErrorClip;
    std::shared_ptr<engine::AudioClip> sewingClip;
    float moveSpeed = 5.0f;
    float correctDistance = 1.2f;
    engine::Vector3 startRotation;
    engine::Vector3 startPosition;   // world
    float startScale = 1.0f;
    bool isActive = false;
    bool isPlaced = false;
    engine::Ref<engine::AudioSource> audioSource;

    static inline engine::Ref<Window_DragCurtain> selectedWall;
    static inline engine::Event<> OnProgress;

    engine::Ref<WindowCobManager> cobManager;

    void OnDraggingStart();
    void OnDragging(engine::Vector3 position);
    void OnDraggingEnd();
    void IsDraggable(bool value);
    void ResetTool();
    void AttachToCutPoint();
    void DropError();
    static float GetTime(engine::Vector3 start, engine::Vector3 end, float moveSpeed);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Window_DragCurtain>& t);

private:
    bool Holding() const { return isActive && !isPlaced && selectedWall.get() == this; }
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
