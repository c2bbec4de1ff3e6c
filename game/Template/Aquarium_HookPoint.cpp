/*
 * Registers the hook point as a component with one listed method, SetAnimation, whose body ignores
 * its flag.
 */
#include "game/Template/Aquarium_HookPoint.h"

void Aquarium_HookPoint::SetAnimation(bool) {}
void Aquarium_HookPoint::OnEnable() {}

// Of the seven data members, swimTween is the one not listed. The OnEnable override is left out as
// well.
void Aquarium_HookPoint::Reflect(engine::TypeInfo<Aquarium_HookPoint>& t) {
    t.Base<engine::Component>();
    t.Field("startPoint", &Aquarium_HookPoint::startPoint);
    t.Field("ropePoint", &Aquarium_HookPoint::ropePoint);
    t.Field("target", &Aquarium_HookPoint::target);
    t.Field("highlightAnimator", &Aquarium_HookPoint::highlightAnimator);
    t.Field("IsFish", &Aquarium_HookPoint::IsFish);
    t.Field("startPosition", &Aquarium_HookPoint::startPosition);
    t.Method("SetAnimation", &Aquarium_HookPoint::SetAnimation);
}

ENGINE_REGISTER_TYPE(Aquarium_HookPoint, "Aquarium_HookPoint")
