/*
 * Reflects the stored original position and the return method, and registers the type; the return
 * and mouse handlers are empty, so none of them moves the object.
 */
#include "game/Template/CabinetVacuum.h"

void CabinetVacuum::returnBackToOriginalPosition() {}
void CabinetVacuum::OnMouseDown() {}
void CabinetVacuum::OnMouseUp() {}

void CabinetVacuum::Reflect(engine::TypeInfo<CabinetVacuum>& t) {
    t.Base<engine::Component>();
    t.Field("originalPosition", &CabinetVacuum::originalPosition);
    t.Method("returnBackToOriginalPosition", &CabinetVacuum::returnBackToOriginalPosition);
}

ENGINE_REGISTER_TYPE(CabinetVacuum, "CabinetVacuum")
