/*
 * Registers a trash piece with two state flags, which its empty Start and OnDisable neither set
 * nor clear.
 */
#include "game/Template/TrashPiece2D.h"

void TrashPiece2D::OnDisable() {}
void TrashPiece2D::Start() {}

void TrashPiece2D::Reflect(engine::TypeInfo<TrashPiece2D>& t) {
    t.Base<engine::Component>();
    t.Field("IsCollected", &TrashPiece2D::IsCollected);
    t.Field("IsBeingSucked", &TrashPiece2D::IsBeingSucked);
}

ENGINE_REGISTER_TYPE(TrashPiece2D, "TrashPiece2D")
