/*
 * Turns a trigger contact into one call on the touched L3_SoapPatch: FadeOut when isRewTool is
 * set, LiveEffect otherwise.
 */
#include "game/Outdoor/L3_SoapTrigger.h"

void L3_SoapTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    // Overwritten by each contact, so a collider without a patch component resets the stored patch
    // to null.
    soapPatch = other.GetComponent<L3_SoapPatch>();
    if (!soapPatch) return;
    if (isRewTool) soapPatch->FadeOut();
    else soapPatch->LiveEffect();
}

void L3_SoapTrigger::Reflect(engine::TypeInfo<L3_SoapTrigger>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &L3_SoapTrigger::_dragController);
    t.Field("_dragControllerV2", &L3_SoapTrigger::_dragControllerV2);
    t.Field("isSoapGenerator", &L3_SoapTrigger::isSoapGenerator);
    t.Field("isRewTool", &L3_SoapTrigger::isRewTool);
    t.Field("soapPatch", &L3_SoapTrigger::soapPatch);
}

ENGINE_REGISTER_TYPE(L3_SoapTrigger, "L3_SoapTrigger")
