/*
 * Exposes one string field and two parameterless click methods by name; Awake is left out of the
 * method list.
 */
#include "game/Template/Consent.h"

void Consent::OnClickPP() {}
void Consent::OnClickPlay() {}
void Consent::Awake() {}

void Consent::Reflect(engine::TypeInfo<Consent>& t) {
    t.Base<engine::Component>();
    t.Field("ppUrl", &Consent::ppUrl);
    t.Method("OnClickPP", &Consent::OnClickPP);
    t.Method("OnClickPlay", &Consent::OnClickPlay);
}

ENGINE_REGISTER_TYPE(Consent, "Consent")
