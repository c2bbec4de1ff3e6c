/*
 * Gives every operation an empty body and registers the component's data and four of its methods
 * under string names. A call to StartPlucking, a trigger contact or a disable event therefore
 * returns at once and leaves isPlucking, lastPluckTime and the references as they were.
 */
#include "game/Template/Plucker.h"
#include "game/Template/Draggable.h"

void Plucker::StartPlucking(engine::Ref<engine::GameObject>, engine::Ref<engine::Transform>, std::string) {}
void Plucker::PlayDirtSound() {}
void Plucker::EnableSecondPluckerAfterDelay() {}
void Plucker::EnablePluckerAgain() {}
void Plucker::StopPlucking() {}
void Plucker::Start() {}
void Plucker::OnTriggerEnter2D(engine::Collider2D&) {}
void Plucker::OnDisable() {}

// The compiler checks the member pointer but not the string beside it, so a rename has to be made
// in both. currentPluckingSequence and StartPlucking get no registered name here.
void Plucker::Reflect(engine::TypeInfo<Plucker>& t) {
    t.Base<engine::Component>();
    t.Field("pluckAnimator", &Plucker::pluckAnimator);
    t.Field("pluckerDraggable", &Plucker::pluckerDraggable);
    t.Field("stickyMaterial1StartPoint", &Plucker::stickyMaterial1StartPoint);
    t.Field("stickyMaterial2StartPoint", &Plucker::stickyMaterial2StartPoint);
    t.Field("moveDuration", &Plucker::moveDuration);
    t.Field("moveEase", &Plucker::moveEase);
    t.Field("isPlucking", &Plucker::isPlucking);
    t.Field("originalPosition", &Plucker::originalPosition);
    t.Field("lastPluckTime", &Plucker::lastPluckTime);
    t.Field("stickyMaterial2", &Plucker::stickyMaterial2);
    t.Field("soundDelay", &Plucker::soundDelay);
    t.Method("PlayDirtSound", &Plucker::PlayDirtSound);
    t.Method("EnableSecondPluckerAfterDelay", &Plucker::EnableSecondPluckerAfterDelay);
    t.Method("EnablePluckerAgain", &Plucker::EnablePluckerAgain);
    t.Method("StopPlucking", &Plucker::StopPlucking);
}

ENGINE_REGISTER_TYPE(Plucker, "Plucker")
