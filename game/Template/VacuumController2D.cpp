/*
 * Registers the drag, suction and animator fields of the vacuum together with the two drag calls.
 * The bodies are empty, so a BeginDrag without a matching EndDrag has no effect on the state, and
 * the per-frame and physics updates move nothing.
 */
#include "game/Template/VacuumController2D.h"

#include "game/Template/ToolAnimator2D.h"

void VacuumController2D::BeginDrag() {}
void VacuumController2D::EndDrag() {}
void VacuumController2D::Awake() {}
void VacuumController2D::Update() {}
void VacuumController2D::FixedUpdate() {}

void VacuumController2D::Reflect(engine::TypeInfo<VacuumController2D>& t) {
    t.Base<engine::Component>();
    t.Field("canDrag", &VacuumController2D::canDrag);
    t.Field("followLerp", &VacuumController2D::followLerp);
    t.Field("zDepth", &VacuumController2D::zDepth);
    t.Field("suctionArea", &VacuumController2D::suctionArea);
    t.Field("suctionOrigin", &VacuumController2D::suctionOrigin);
    t.Field("pullSpeed", &VacuumController2D::pullSpeed);
    t.Field("trashTag", &VacuumController2D::trashTag);
    t.Field("suctionFX", &VacuumController2D::suctionFX);
    // Reflected as a plain field and not changed by BeginDrag or EndDrag, so its value says
    // nothing about which of them ran last.
    t.Field("dragging", &VacuumController2D::dragging);
    t.Field("rb", &VacuumController2D::rb);
    t.Field("results", &VacuumController2D::results);
    t.Field("vaccumAnimator", &VacuumController2D::vaccumAnimator);
    t.Field("isShowerAreaVaccum", &VacuumController2D::isShowerAreaVaccum);
    // Only the drag pair is offered by name; Awake, Update and FixedUpdate are not listed.
    t.Method("BeginDrag", &VacuumController2D::BeginDrag);
    t.Method("EndDrag", &VacuumController2D::EndDrag);
}

ENGINE_REGISTER_TYPE(VacuumController2D, "VacuumController2D")
