/*
 * Gives the wire mini game empty operations and lists its multiplier, wire lists, positions and
 * both methods for reflection.
 */
#include "game/Template/MiniGame_Chandeleir.h"
#include "game/Template/Wire2_Chandeleir.h"

void MiniGame_Chandeleir::Init() {}
void MiniGame_Chandeleir::CheckIfCompleted() {}

void MiniGame_Chandeleir::Reflect(engine::TypeInfo<MiniGame_Chandeleir>& t) {
    t.Base<engine::Component>();
    t.Field("multiplier", &MiniGame_Chandeleir::multiplier);
    // The class declaration knows the wire type only by forward declaration. Its full header is
    // included above, so the type is complete here.
    t.Field("leftWires", &MiniGame_Chandeleir::leftWires);
    t.Field("rightWires", &MiniGame_Chandeleir::rightWires);
    t.Field("allWires", &MiniGame_Chandeleir::allWires);
    t.Field("positions", &MiniGame_Chandeleir::positions);
    t.Method("Init", &MiniGame_Chandeleir::Init);
    t.Method("CheckIfCompleted", &MiniGame_Chandeleir::CheckIfCompleted);
}

ENGINE_REGISTER_TYPE(MiniGame_Chandeleir, "MiniGame_Chandeleir")
