#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Outdoor/DragSC.h"

// L3 pool net (outdoor tools template), on the older drag base; what it declares does nothing.
class L3Pool_Net : public DragSC {
public:
    engine::Ref<engine::GameObject> sp_frontLayer;
    engine::Ref<engine::GameObject> sp_inWater;
    float defaulRotationZ = 0.0f;
    float pressedRotationZ = 0.0f;
    engine::Ref<engine::GameObject> trashHolder;
    int totalTrashes = 0;
    int counter = 0;

    void BeginDrag() override;
    void DoDrag() override;
    void EndDrag() override;
    void MoveOut();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3Pool_Net>& t);
};
