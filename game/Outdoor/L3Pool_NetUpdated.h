#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/DragSC_V2.h"
#include "game/Core/SC_Progress.h"
#include "game/Process/ProcessStepUI.h"

class L3Pool_Trash;

// The pool net: dragged like any outdoor tool, but kept inside the pool's
// area and tilted by its sideways motion. Litter it touches flies into
// its holder; once totalTrashes pieces are in, it reports completion (and
// again for every further piece).
class L3Pool_NetUpdated : public DragSC_V2 {
public:
    engine::Event<> OnCompleted;   // the last piece is in
    engine::Ref<engine::Collider2D> dragArea;      // the pool; the net stays inside
    engine::Ref<engine::Collider2D> selfCollider;  // the net's own extent
    float padding = 0.1f;                          // kept from the area's edge
    engine::Ref<engine::GameObject> trashHolder;   // collected pieces go and stay here
    int totalTrashes = 0;
    int counter = 0;
    float tiltAmount = 10.0f;   // degrees per world unit of x motion, and the limit
    float collectSpeed = 5.0f;  // not read
    engine::Ref<ProcessStepUI> processUI;
    engine::Vector3 lastPosition;   // at the end of the last frame

    L3Pool_NetUpdated();

    // `target` with x and y held inside the area, the net's half-size and
    // padding away from its edges (the lower edge wins when the net is too
    // wide); unchanged without the area or the net's collider.
    engine::Vector3 ClampInsideCollider2D(engine::Vector3 target);
    // Eases the net toward a tilt against its x motion since the last frame.
    void ApplyTiltRotation();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3Pool_NetUpdated>& t);

    static constexpr float kCollectSeconds = 0.6f;

private:
    engine::Routine Collect(engine::Ref<L3Pool_Trash> piece);
};
