/*
 * Registers a component that has no fields or method entries, only its base and name.
 */
#include "game/Template/OutsideLevelSelection.h"

void OutsideLevelSelection::Start() {}
void OutsideLevelSelection::Update() {}

void OutsideLevelSelection::Reflect(engine::TypeInfo<OutsideLevelSelection>& t) {
    t.Base<engine::Component>();
}

ENGINE_REGISTER_TYPE(OutsideLevelSelection, "OutsideLevelSelection")
