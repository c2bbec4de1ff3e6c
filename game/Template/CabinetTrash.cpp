/*
 * Reflects the trash item's level flags, shrink settings and smoke template, and registers the
 * type. Its one trigger callback is empty, so a collision neither scales nor removes it here.
 */
#include "game/Template/CabinetTrash.h"

void CabinetTrash::OnTriggerEnter2D(engine::Collider2D&) {}

void CabinetTrash::Reflect(engine::TypeInfo<CabinetTrash>& t) {
    t.Base<engine::Component>();
    t.Field("isCabinetLevel", &CabinetTrash::isCabinetLevel);
    t.Field("isFridgeLevel", &CabinetTrash::isFridgeLevel);
    t.Field("allowScaleReduction", &CabinetTrash::allowScaleReduction);
    t.Field("scaleReductionAmount", &CabinetTrash::scaleReductionAmount);
    t.Field("smokeTemplate", &CabinetTrash::smokeTemplate);
}

ENGINE_REGISTER_TYPE(CabinetTrash, "CabinetTrash")
