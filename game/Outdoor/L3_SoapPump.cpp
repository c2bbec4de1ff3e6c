/*
 * Wraps the base tool's drag steps with the tip, the handle's animator and the foam effect;
 * EndDrag undoes what both BeginDrag and DoDrag switched on.
 */
#include "game/Outdoor/L3_SoapPump.h"

void L3_SoapPump::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3_SoapPump::DoDrag() {
    handleAnimator->SetEnabled(true);
    // Activated before Play, because EndDrag leaves the effect's object inactive.
    par->gameObject().SetActive(true);
    par->Play();
    DragSC_V2::DoDrag();
}

void L3_SoapPump::EndDrag() {
    SetTipActive(false);
    par->Pause();
    par->gameObject().SetActive(false);
    handleAnimator->SetEnabled(false);
    DragSC_V2::EndDrag();
}

void L3_SoapPump::Reflect(engine::TypeInfo<L3_SoapPump>& t) {
    t.Base<DragSC_V2>();
    t.Field("handleAnimator", &L3_SoapPump::handleAnimator);
}

ENGINE_REGISTER_TYPE(L3_SoapPump, "L3_SoapPump")
