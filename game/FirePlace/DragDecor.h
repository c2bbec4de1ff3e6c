#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragController.h"

class DecorItem;

// A fireplace decoration the player carries to its slot: it follows the
// finger, flies into the slot's outline when released near enough, or
// glides back to where it rests.
class DragDecor : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<DecorItem> targetItem;
    engine::Ref<engine::GameObject> _renderer;   // the picture, scaled on pick-up and miss
    std::shared_ptr<engine::AudioClip> onPlaceClip;
    float moveSpeed = 6.0f;
    float correctDistance = 1.0f;
    bool startFromZero = false;
    engine::Vector3 startPosition;   // local; where a miss returns to
    engine::Vector3 startRotation;
    float startScale = 1.0f;
    bool isActive = false;
    bool isPlaced = false;
    engine::Ref<engine::AudioSource> audioSource;

    // The decoration held now: one touch starts a drag on every piece, the
    // first to take it keeps it.
    static inline engine::Ref<DragDecor> selectedDecor;
    static inline engine::Event<> OnProgress;

    void OnDraggingStart();
    void OnDragging(engine::Vector3 position);
    void OnDraggingEnd();
    void IsDraggable(bool value);
    // Back to ready at once, at the rest pose.
    void ResetTool();
    void PlaceDecor();
    // Fly time: distance / speed, within 0.3 … 1.2 s.
    static float GetTime(engine::Vector3 start, engine::Vector3 end, float moveSpeed);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<DragDecor>& t);

private:
    bool Holding() const { return isActive && !isPlaced && selectedDecor.get() == this; }
    engine::Transform* Anchor() const;
    void Miss();
};
