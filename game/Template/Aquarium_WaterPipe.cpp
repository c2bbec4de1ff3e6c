/*
 * Defines the water pipe's own operations as empty and registers it as a Tool.
 */
#include "game/Template/Aquarium_WaterPipe.h"

// Does not pass the position on to Tool's version. OnDraggingStart is not overridden in this
// class, so that call still runs the inherited code.
void Aquarium_WaterPipe::OnDragging(engine::Vector3) {}
void Aquarium_WaterPipe::OnDraggingEnd() {}
void Aquarium_WaterPipe::FillTank() {}
void Aquarium_WaterPipe::Start() {}

// Seven fields and two methods are listed; OnDragging, Start and OnProgress are not.
void Aquarium_WaterPipe::Reflect(engine::TypeInfo<Aquarium_WaterPipe>& t) {
    t.Base<Tool>();
    t.Field("targetPoint", &Aquarium_WaterPipe::targetPoint);
    t.Field("waterTr", &Aquarium_WaterPipe::waterTr);
    t.Field("_renderer", &Aquarium_WaterPipe::_renderer);
    t.Field("waterParticles", &Aquarium_WaterPipe::waterParticles);
    t.Field("waterClip", &Aquarium_WaterPipe::waterClip);
    t.Field("fillTime", &Aquarium_WaterPipe::fillTime);
    t.Field("moveSpeed", &Aquarium_WaterPipe::moveSpeed);
    t.Method("OnDraggingEnd", &Aquarium_WaterPipe::OnDraggingEnd);
    t.Method("FillTank", &Aquarium_WaterPipe::FillTank);
}

ENGINE_REGISTER_TYPE(Aquarium_WaterPipe, "Aquarium_WaterPipe")
