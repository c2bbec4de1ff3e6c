/*
 * Registers a data asset, not a component, with the engine's reflection; its mutators are empty
 * and its getters return fixed values.
 */
#include "game/Template/RoomComponentSO.h"

void RoomComponentSO::Init() {}
void RoomComponentSO::SetLockID(int) {}
void RoomComponentSO::Reset() {}
// Returns 0 whatever lockId holds: with lockId at 5 the result is still 0.
int RoomComponentSO::LockID() const { return 0; }
std::string RoomComponentSO::Key() const { return {}; }

void RoomComponentSO::Reflect(engine::TypeInfo<RoomComponentSO>& t) {
    t.Base<engine::Asset>();
    t.Field("itemType", &RoomComponentSO::itemType);
    t.Field("roomType", &RoomComponentSO::roomType);
    t.Field("lockId", &RoomComponentSO::lockId);
    t.Method("Init", &RoomComponentSO::Init);
    t.Method("SetLockID", &RoomComponentSO::SetLockID);
    t.Method("Reset", &RoomComponentSO::Reset);
}

ENGINE_REGISTER_TYPE(RoomComponentSO, "RoomComponentSO")
