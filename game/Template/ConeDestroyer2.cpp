/*
 * Follows the same pattern as ConeDestroyer1 with four references and four methods. The two
 * classes share no base beyond engine::Component, so a change to one does not reach the other.
 */
#include "game/Template/ConeDestroyer2.h"

void ConeDestroyer2::DestroyCone1() {}
void ConeDestroyer2::DestroyCone2() {}
void ConeDestroyer2::DestroyCone3() {}
void ConeDestroyer2::DestroyCone4() {}

void ConeDestroyer2::Reflect(engine::TypeInfo<ConeDestroyer2>& t) {
    t.Base<engine::Component>();
    t.Field("cone1", &ConeDestroyer2::cone1);
    t.Field("cone2", &ConeDestroyer2::cone2);
    t.Field("cone3", &ConeDestroyer2::cone3);
    t.Field("cone4", &ConeDestroyer2::cone4);
    // Each name is bound to its own method, with no index argument to select a cone.
    t.Method("DestroyCone1", &ConeDestroyer2::DestroyCone1);
    t.Method("DestroyCone2", &ConeDestroyer2::DestroyCone2);
    t.Method("DestroyCone3", &ConeDestroyer2::DestroyCone3);
    t.Method("DestroyCone4", &ConeDestroyer2::DestroyCone4);
}

ENGINE_REGISTER_TYPE(ConeDestroyer2, "ConeDestroyer2")
