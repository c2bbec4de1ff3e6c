/*
 * Describes the stick component for reflection: three transforms, the positions and durations that
 * go with them, the tap data and a camera. The taps, the activation and the frame update have
 * empty bodies, so the registered values stay as they were set.
 */
#include "game/Template/ElectricStick2D.h"

// The position is not compared with tapOffsetRadius, and hasTapped keeps its value whatever point
// is passed.
void ElectricStick2D::CheckTap(engine::Vector2) {}
void ElectricStick2D::ActivateStick() {}
void ElectricStick2D::OnEnable() {}
void ElectricStick2D::Update() {}

void ElectricStick2D::Reflect(engine::TypeInfo<ElectricStick2D>& t) {
    t.Base<engine::Component>();
    t.Field("stick", &ElectricStick2D::stick);
    t.Field("hole", &ElectricStick2D::hole);
    t.Field("dirt", &ElectricStick2D::dirt);
    t.Field("centerPosition", &ElectricStick2D::centerPosition);
    t.Field("exitX", &ElectricStick2D::exitX);
    t.Field("dirtTargetY", &ElectricStick2D::dirtTargetY);
    t.Field("enterDuration", &ElectricStick2D::enterDuration);
    t.Field("moveDuration", &ElectricStick2D::moveDuration);
    t.Field("shakeDuration", &ElectricStick2D::shakeDuration);
    t.Field("dirtMoveDuration", &ElectricStick2D::dirtMoveDuration);
    t.Field("exitDuration", &ElectricStick2D::exitDuration);
    t.Field("shakeStrength", &ElectricStick2D::shakeStrength);
    t.Field("vibrato", &ElectricStick2D::vibrato);
    t.Field("tapOffsetRadius", &ElectricStick2D::tapOffsetRadius);
    // A state flag registered in the same way as the tuning values, so the description does not
    // tell the two kinds apart.
    t.Field("hasTapped", &ElectricStick2D::hasTapped);
    t.Field("mainCam", &ElectricStick2D::mainCam);
    t.Field("TutorialThumb", &ElectricStick2D::TutorialThumb);
    t.Method("ActivateStick", &ElectricStick2D::ActivateStick);
}

ENGINE_REGISTER_TYPE(ElectricStick2D, "ElectricStick2D")
