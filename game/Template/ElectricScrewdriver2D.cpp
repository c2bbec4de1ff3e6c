/*
 * Describes the screwdriver component for reflection: its transforms, its timing values and its
 * step data, plus two operations that can be found by name. The method bodies are empty, so
 * neither a call nor a frame update changes step, currentScrew or the transforms.
 */
#include "game/Template/ElectricScrewdriver2D.h"
#include "game/Template/ToolAnimator2D.h"

void ElectricScrewdriver2D::UnscrewNow() {}
// The callback is not invoked, so code that continues only from onArrive does not continue after
// this call.
void ElectricScrewdriver2D::MoveToScrew(engine::Ref<engine::Transform>, engine::tween::Callback) {}
void ElectricScrewdriver2D::ExitScrewdriver() {}
void ElectricScrewdriver2D::OnEnable() {}
void ElectricScrewdriver2D::Update() {}

void ElectricScrewdriver2D::Reflect(engine::TypeInfo<ElectricScrewdriver2D>& t) {
    t.Base<engine::Component>();
    t.Field("screwdriver", &ElectricScrewdriver2D::screwdriver);
    t.Field("firstScrew", &ElectricScrewdriver2D::firstScrew);
    t.Field("secondScrew", &ElectricScrewdriver2D::secondScrew);
    t.Field("targetYOffset", &ElectricScrewdriver2D::targetYOffset);
    t.Field("unscrewDuration", &ElectricScrewdriver2D::unscrewDuration);
    t.Field("screwExitYOffset", &ElectricScrewdriver2D::screwExitYOffset);
    t.Field("moveDuration", &ElectricScrewdriver2D::moveDuration);
    t.Field("screwdriverExitY", &ElectricScrewdriver2D::screwdriverExitY);
    t.Field("screw1", &ElectricScrewdriver2D::screw1);
    t.Field("screw2", &ElectricScrewdriver2D::screw2);
    t.Field("screwAnimator", &ElectricScrewdriver2D::screwAnimator);
    t.Field("step", &ElectricScrewdriver2D::step);
    t.Field("currentScrew", &ElectricScrewdriver2D::currentScrew);
    t.Field("initialScrewPos", &ElectricScrewdriver2D::initialScrewPos);
    // The header only forward-declares ToolAnimator2D; its own header is included at the top, so
    // the type is complete where this Ref is registered.
    t.Field("_dirtyHoleCoverAnimator", &ElectricScrewdriver2D::_dirtyHoleCoverAnimator);
    // Both operations named here take no arguments. MoveToScrew, with its transform and callback,
    // gets no name in this description.
    t.Method("UnscrewNow", &ElectricScrewdriver2D::UnscrewNow);
    t.Method("ExitScrewdriver", &ElectricScrewdriver2D::ExitScrewdriver);
}

ENGINE_REGISTER_TYPE(ElectricScrewdriver2D, "ElectricScrewdriver2D")
