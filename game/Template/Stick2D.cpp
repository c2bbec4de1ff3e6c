/*
 * Registers a swipe-driven stick's targets, durations and scene links, while its per-frame and
 * swipe handlers are empty.
 */
#include "game/Template/Stick2D.h"

void Stick2D::TrackSwipe(float) {}
void Stick2D::ExitStick() {}
void Stick2D::Update() {}

void Stick2D::Reflect(engine::TypeInfo<Stick2D>& t) {
    t.Base<engine::Component>();
    t.Field("stick", &Stick2D::stick);
    t.Field("risePerSwipe", &Stick2D::risePerSwipe);
    t.Field("targetY", &Stick2D::targetY);
    t.Field("exitX", &Stick2D::exitX);
    t.Field("exitDuration", &Stick2D::exitDuration);
    t.Field("isExiting", &Stick2D::isExiting);
    t.Field("lastTouchPos", &Stick2D::lastTouchPos);
    t.Field("TutorialThumb", &Stick2D::TutorialThumb);
    t.Field("DropParticle", &Stick2D::DropParticle);
    // Taking the address this way relies on TrackSwipe having a single overload; a second one
    // would make the expression ambiguous.
    t.Method("TrackSwipe", &Stick2D::TrackSwipe);
    t.Method("ExitStick", &Stick2D::ExitStick);
}

ENGINE_REGISTER_TYPE(Stick2D, "Stick2D")
