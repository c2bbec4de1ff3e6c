#pragma once
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/PointerEventData.h"
#include "game/Core/OutlineIndicator.h"

class TrashWork;

// A piece of trash the player drags into the bin; dropped anywhere else it
// goes straight back to where it lay.
class DragAbleTrash : public engine::Component {
public:
    engine::Ref<OutlineIndicator> outline;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<TrashWork> trashWork;   // set when the step starts
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    engine::Vector3 offset;
    engine::Vector3 startPos;
    bool isCompleted = false;   // in the bin

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // Joins the piece to its step.
    void ActiveDragAble(TrashWork* trash);

    static void Reflect(engine::TypeInfo<DragAbleTrash>& t);

private:
    bool PointerWorld(engine::Vector2 screen, engine::Vector3& out);
};
