#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/DragSC_V2.h"
#include "game/Outdoor/DragSC.h"
#include "game/Outdoor/L3_SoapPatch.h"

// The soap tool's nozzle (a trigger collider on the tool): a foam patch it
// touches starts wobbling, or, from the rewarded tool, fades away.
class L3_SoapTrigger : public engine::Component {
public:
    engine::Ref<DragSC> _dragController;         // not read
    engine::Ref<DragSC_V2> _dragControllerV2;    // not read
    bool isSoapGenerator = false;                 // not read
    bool isRewTool = false;
    engine::Ref<L3_SoapPatch> soapPatch;          // the last patch touched

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3_SoapTrigger>& t);
};
