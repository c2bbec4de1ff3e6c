/*
 * Publishes a wall paint roller that plugs into Tool but replaces its drag callbacks and Disable
 * with empty bodies. A drag that arrives through Tool's virtual interface ends here, without
 * moving the roller or playing a clip.
 */
#include "game/Template/PaintRoller_Wall.h"

// Does not store the managers or clips it is given, so cardManager1, cardManager2, selectAudClip
// and buffingAudClip stay as they were.
void PaintRoller_Wall::Init(engine::Ref<Vantrel::ScratchCardManager>, engine::Ref<Vantrel::ScratchCardManager>, std::shared_ptr<engine::AudioClip>, std::shared_ptr<engine::AudioClip>) {}
void PaintRoller_Wall::OnDraggingStart() {}
void PaintRoller_Wall::OnDragging(engine::Vector3) {}
void PaintRoller_Wall::OnDraggingEnd() {}
void PaintRoller_Wall::SetRollerLineAnimation(float, bool) {}
void PaintRoller_Wall::Disable() {}

void PaintRoller_Wall::Reflect(engine::TypeInfo<PaintRoller_Wall>& t) {
    // Names Tool, not Component, as the base, matching the direct parent in the class declaration.
    t.Base<Tool>();
    t.Field("cardManager1", &PaintRoller_Wall::cardManager1);
    t.Field("cardManager2", &PaintRoller_Wall::cardManager2);
    t.Field("effectOb", &PaintRoller_Wall::effectOb);
    t.Field("_anim", &PaintRoller_Wall::_anim);
    t.Field("animationSpeed", &PaintRoller_Wall::animationSpeed);
    t.Field("minSpeed", &PaintRoller_Wall::minSpeed);
    t.Field("_speed", &PaintRoller_Wall::_speed);
    t.Field("minY", &PaintRoller_Wall::minY);
    t.Field("maxY", &PaintRoller_Wall::maxY);
    t.Field("selectAudClip", &PaintRoller_Wall::selectAudClip);
    t.Field("buffingAudClip", &PaintRoller_Wall::buffingAudClip);
    t.Field("lastPos", &PaintRoller_Wall::lastPos);
    t.Field("audioSource", &PaintRoller_Wall::audioSource);
    t.Field("lerpProgress", &PaintRoller_Wall::lerpProgress);
    t.Method("OnDraggingStart", &PaintRoller_Wall::OnDraggingStart);
    t.Method("OnDraggingEnd", &PaintRoller_Wall::OnDraggingEnd);
    // Init, OnDragging and SetRollerLineAnimation, which take arguments, have no entry.
    t.Method("Disable", &PaintRoller_Wall::Disable);
}

ENGINE_REGISTER_TYPE(PaintRoller_Wall, "PaintRoller_Wall")
