/*
 * Replaces the Tool's drag, disable and activation steps with empty bodies and publishes the
 * machine's fields. EmptyTank is not called by the other methods, and no water, sound or movement
 * is started.
 */
#include "game/Template/Aquarium_DrainingMatchine.h"

// The position is ignored, so this step does not move matchineTr.
void Aquarium_DrainingMatchine::OnDragging(engine::Vector3) {}
void Aquarium_DrainingMatchine::OnDraggingEnd() {}
void Aquarium_DrainingMatchine::EmptyTank() {}
// Overrides the Tool's version without calling it, so the base's own disabling does not run
// through here.
void Aquarium_DrainingMatchine::Disable() {}
void Aquarium_DrainingMatchine::OnEnable() {}
void Aquarium_DrainingMatchine::Start() {}

void Aquarium_DrainingMatchine::Reflect(engine::TypeInfo<Aquarium_DrainingMatchine>& t) {
    t.Base<Tool>();
    // The callbacks HideHint and OnProgress are not among the fields listed here.
    t.Field("tankTopPos", &Aquarium_DrainingMatchine::tankTopPos);
    t.Field("targetPoint0", &Aquarium_DrainingMatchine::targetPoint0);
    t.Field("targetPoint1", &Aquarium_DrainingMatchine::targetPoint1);
    t.Field("targetPoint2", &Aquarium_DrainingMatchine::targetPoint2);
    t.Field("matchineTr", &Aquarium_DrainingMatchine::matchineTr);
    t.Field("waterTr", &Aquarium_DrainingMatchine::waterTr);
    t.Field("_renderer", &Aquarium_DrainingMatchine::_renderer);
    t.Field("waterParticles", &Aquarium_DrainingMatchine::waterParticles);
    t.Field("drainWaterClip", &Aquarium_DrainingMatchine::drainWaterClip);
    t.Field("moveSpeed", &Aquarium_DrainingMatchine::moveSpeed);
    t.Field("startOrder", &Aquarium_DrainingMatchine::startOrder);
    // OnDragging is left out, while the three methods without arguments are listed.
    t.Method("OnDraggingEnd", &Aquarium_DrainingMatchine::OnDraggingEnd);
    t.Method("EmptyTank", &Aquarium_DrainingMatchine::EmptyTank);
    t.Method("Disable", &Aquarium_DrainingMatchine::Disable);
}

ENGINE_REGISTER_TYPE(Aquarium_DrainingMatchine, "Aquarium_DrainingMatchine")
