#pragma once
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Coroutine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Core/DragSC_V2.h"

// The car's windscreen hammer. Touching the windscreen (a collider tagged
// "Stain2") breaks it: after animTime the pieces fall free and shrink away,
// and half a second later OnCompleteEvent is raised. Each new touch of the
// windscreen breaks it again.
class L3C_GlassHammer : public DragSC_V2 {
public:
    float animTime = 0;   // seconds from the hit to the break
    engine::CallbackList OnCompleteEvent;
    std::vector<engine::Ref<engine::Rigidbody2D>> glass;   // the windscreen's pieces
    engine::Ref<engine::GameObject> newGlass;               // not read
    engine::Ref<engine::GameObject> FX;                     // the break effect

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3C_GlassHammer>& t);

private:
    engine::Routine BreakGlass();
};
