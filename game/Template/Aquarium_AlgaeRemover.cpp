/*
 * Overrides the Tool's drag, reset and activation steps with empty bodies and publishes the
 * remover's fields. The steps are not chained: a drag does not lead to HitAtPoint, and HitAtPoint
 * does not start PickAlgaeRoutine.
 */
#include "game/Template/Aquarium_AlgaeRemover.h"
#include "game/Template/Aquarium_Algae.h"

void Aquarium_AlgaeRemover::OnDraggingStart() {}
void Aquarium_AlgaeRemover::OnDragging(engine::Vector3) {}
void Aquarium_AlgaeRemover::OnDraggingEnd() {}
// Neither pickedAlgae nor the static selectedPoint is set from the point passed in.
void Aquarium_AlgaeRemover::HitAtPoint(engine::Ref<Aquarium_Algae>) {}
engine::Routine Aquarium_AlgaeRemover::PickAlgaeRoutine(engine::Ref<Aquarium_Algae>) { return {}; }
// The callback is dropped without being called, so code that waits for onReset does not continue
// from here.
void Aquarium_AlgaeRemover::ResetTool(std::function<void()>) {}
void Aquarium_AlgaeRemover::OnEnable() {}
void Aquarium_AlgaeRemover::Start() {}

void Aquarium_AlgaeRemover::Reflect(engine::TypeInfo<Aquarium_AlgaeRemover>& t) {
    // The base named here must stay the class's real base, Tool.
    t.Base<Tool>();
    t.Field("_animator", &Aquarium_AlgaeRemover::_animator);
    t.Field("detectionPoint", &Aquarium_AlgaeRemover::detectionPoint);
    t.Field("tankOuterPos", &Aquarium_AlgaeRemover::tankOuterPos);
    t.Field("stickRenderer", &Aquarium_AlgaeRemover::stickRenderer);
    t.Field("backClip", &Aquarium_AlgaeRemover::backClip);
    t.Field("frontClip", &Aquarium_AlgaeRemover::frontClip);
    t.Field("moveSpeed", &Aquarium_AlgaeRemover::moveSpeed);
    t.Field("grabClip", &Aquarium_AlgaeRemover::grabClip);
    t.Field("stretchClip", &Aquarium_AlgaeRemover::stretchClip);
    t.Field("popClip", &Aquarium_AlgaeRemover::popClip);
    t.Field("targetPoints", &Aquarium_AlgaeRemover::targetPoints);
    t.Field("StartScale", &Aquarium_AlgaeRemover::StartScale);
    t.Field("startOrder", &Aquarium_AlgaeRemover::startOrder);
    t.Field("isPlaced", &Aquarium_AlgaeRemover::isPlaced);
    t.Field("pickedAlgae", &Aquarium_AlgaeRemover::pickedAlgae);
    // OnDragging, PickAlgaeRoutine and ResetTool are missing from this list, as are OnProgress and
    // selectedPoint from the fields above.
    t.Method("OnDraggingStart", &Aquarium_AlgaeRemover::OnDraggingStart);
    t.Method("OnDraggingEnd", &Aquarium_AlgaeRemover::OnDraggingEnd);
    t.Method("HitAtPoint", &Aquarium_AlgaeRemover::HitAtPoint);
}

ENGINE_REGISTER_TYPE(Aquarium_AlgaeRemover, "Aquarium_AlgaeRemover")
