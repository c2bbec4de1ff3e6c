/*
 * Reflects the door's two references and its completion callback, then registers the type; the
 * callback, Start and OnMouseDown are empty, so clicks change nothing here.
 */
#include "game/Template/CabinetDoor.h"

void CabinetDoor::OnCompleteDoorAnimation() {}
void CabinetDoor::Start() {}
void CabinetDoor::OnMouseDown() {}

void CabinetDoor::Reflect(engine::TypeInfo<CabinetDoor>& t) {
    t.Base<engine::Component>();
    t.Field("animator", &CabinetDoor::animator);
    t.Field("TutorialHand", &CabinetDoor::TutorialHand);
    t.Method("OnCompleteDoorAnimation", &CabinetDoor::OnCompleteDoorAnimation);
}

ENGINE_REGISTER_TYPE(CabinetDoor, "CabinetDoor")
