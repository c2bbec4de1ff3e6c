/*
 * Gives a component empty operations and publishes its settings, scene references and progress
 * state by name. The header only forward-declares ElectricScrewdriver2D and ToolAnimator2D, so
 * their headers are pulled in here, where the Ref members that point to them are registered. Calls
 * to TrackSwipe, MoveToScrew or UnscrewComplete do not lead into one another, and step and
 * isUnscrewing keep their values through all of them.
 */
#include "game/Template/Screwdriver2D.h"
#include "game/Template/ElectricScrewdriver2D.h"
#include "game/Template/ToolAnimator2D.h"

void Screwdriver2D::TrackSwipe(float) {}
void Screwdriver2D::UnscrewComplete(engine::Ref<engine::Transform>) {}
// The callback parameter is unnamed and not invoked, so work passed as onArrive does not run from
// here.
void Screwdriver2D::MoveToScrew(engine::Ref<engine::Transform>, engine::tween::Callback) {}
void Screwdriver2D::ExitScrewdriver() {}
void Screwdriver2D::OnEnable() {}
void Screwdriver2D::Update() {}

void Screwdriver2D::Reflect(engine::TypeInfo<Screwdriver2D>& t) {
    t.Base<engine::Component>();
    t.Field("screwdriver", &Screwdriver2D::screwdriver);
    t.Field("firstScrew", &Screwdriver2D::firstScrew);
    t.Field("secondScrew", &Screwdriver2D::secondScrew);
    t.Field("risePerSwipe", &Screwdriver2D::risePerSwipe);
    t.Field("targetYOffset", &Screwdriver2D::targetYOffset);
    t.Field("exitDuration", &Screwdriver2D::exitDuration);
    t.Field("moveDuration", &Screwdriver2D::moveDuration);
    t.Field("screwdriverExitY", &Screwdriver2D::screwdriverExitY);
    t.Field("isUnscrewing", &Screwdriver2D::isUnscrewing);
    t.Field("currentScrew", &Screwdriver2D::currentScrew);
    t.Field("initialScrewPos", &Screwdriver2D::initialScrewPos);
    t.Field("step", &Screwdriver2D::step);
    t.Field("lastTouchPos", &Screwdriver2D::lastTouchPos);
    t.Field("screw1", &Screwdriver2D::screw1);
    t.Field("screw2", &Screwdriver2D::screw2);
    t.Field("screwAnimator", &Screwdriver2D::screwAnimator);
    t.Field("_dirtyHoleCoverAnimator", &Screwdriver2D::_dirtyHoleCoverAnimator);
    t.Field("isTouching", &Screwdriver2D::isTouching);
    t.Field("isAlreadyPlaying", &Screwdriver2D::isAlreadyPlaying);
    t.Field("_electricScrewDriver", &Screwdriver2D::_electricScrewDriver);
    // MoveToScrew has no entry in this table, unlike the three operations that follow.
    t.Method("TrackSwipe", &Screwdriver2D::TrackSwipe);
    t.Method("UnscrewComplete", &Screwdriver2D::UnscrewComplete);
    t.Method("ExitScrewdriver", &Screwdriver2D::ExitScrewdriver);
}

ENGINE_REGISTER_TYPE(Screwdriver2D, "Screwdriver2D")
