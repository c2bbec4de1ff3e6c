/*
 * Declares a draggable painting tool together with a stand-alone event type that accepts handlers
 * without keeping them. Code can therefore subscribe to the press, move and release events and
 * compile and run normally, but its handler is not called back.
 */
#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCard.h"

// Paint drag (tool set template): holds its scene data; every operation does nothing.
class PaintDrag : public engine::Component {
public:
    // Takes handlers and drops them: nothing raises these events.
    struct DroppedEvent {
        // The handler is taken by value and destroyed when the call ends, so state it captured by
        // value is not kept alive here.
        void Add(std::function<void()>) {}
        // Accepts a handler that was not added before; no search or comparison takes place.
        void Remove(std::function<void()>) {}
    };

    bool changeSortingOrder = false;
    engine::Ref<engine::GameObject> waterAnim;
    bool isCottonPad = false;
    bool is_dragable = false;
    bool is_allowed_to_return = false;
    float DragSpeed = 0.0f;
    engine::Vector3 old_position;
    engine::Vector3 old_scale;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<Vantrel::ScratchCard> _scratchCard;
    int startOrder = 0;

    engine::Vector3 ClampToScreenBounds(engine::Vector3 worldPosition);
    void _rem_event_function();
    void offForMoment();
    void _ON();
    void ChangeSort();
    DroppedEvent ActionDownEvent;
    DroppedEvent ActionMoveEvent;
    DroppedEvent ActionUpEvent;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    static void Reflect(engine::TypeInfo<PaintDrag>& t);
};
