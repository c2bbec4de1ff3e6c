/*
 * Registers a rug piece with a speed and a target position, neither of which its operations read
 * or change.
 */
#include "game/Template/Piece_Rug.h"

void Piece_Rug::SetInitPosition(engine::Ref<engine::Transform>, float) {}
void Piece_Rug::PlaceItem() {}
// Gives 0.0f for every input and does not divide, so a moveSpeed of 0 is harmless.
float Piece_Rug::GetTime(engine::Vector3, engine::Vector3, float) { return 0.0f; }

void Piece_Rug::Reflect(engine::TypeInfo<Piece_Rug>& t) {
    t.Base<engine::Component>();
    t.Field("_speed", &Piece_Rug::_speed);
    t.Field("targetPosition", &Piece_Rug::targetPosition);
    t.Method("PlaceItem", &Piece_Rug::PlaceItem);
}

ENGINE_REGISTER_TYPE(Piece_Rug, "Piece_Rug")
