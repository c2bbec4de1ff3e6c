/*
 * Replaces the drag, disable and reset operations of Tool with empty bodies and registers the
 * class with Tool as its reflected base. No override forwards to Tool, so a call that lands on one
 * ends there.
 */
#include "game/Template/RustRemover_Chandeleir.h"

// The argument is not stored, so cardManager keeps whatever value it had before.
void RustRemover_Chandeleir::Init(engine::Ref<Vantrel::ScratchCardManager>) {}
void RustRemover_Chandeleir::GetsActiveAfterDelay() {}
void RustRemover_Chandeleir::OnDraggingStart() {}
void RustRemover_Chandeleir::OnDragging(engine::Vector3) {}
void RustRemover_Chandeleir::OnDraggingEnd() {}
void RustRemover_Chandeleir::Disable() {}
// The callback is dropped without being called, so a caller must not wait for it to learn that the
// reset is over.
void RustRemover_Chandeleir::ResetTool(std::function<void()>) {}
void RustRemover_Chandeleir::SwitchSound(bool) {}
void RustRemover_Chandeleir::OnPointerDown(engine::Vector3) {}
void RustRemover_Chandeleir::OnPointerUp(engine::Vector3) {}
void RustRemover_Chandeleir::Start() {}
void RustRemover_Chandeleir::OnTriggerEnter2D(engine::Collider2D&) {}
void RustRemover_Chandeleir::OnTriggerExit2D(engine::Collider2D&) {}

void RustRemover_Chandeleir::Reflect(engine::TypeInfo<RustRemover_Chandeleir>& t) {
    // Names Tool, not engine::Component, matching the C++ base class.
    t.Base<Tool>();
    t.Field("cardManager", &RustRemover_Chandeleir::cardManager);
    t.Field("effectOb", &RustRemover_Chandeleir::effectOb);
    t.Field("shiner", &RustRemover_Chandeleir::shiner);
    t.Field("buffingAudClip", &RustRemover_Chandeleir::buffingAudClip);
    t.Field("buffingInProcessAudClip", &RustRemover_Chandeleir::buffingInProcessAudClip);
    t.Field("pointerDownTime", &RustRemover_Chandeleir::pointerDownTime);
    t.Field("pointerDownPosition", &RustRemover_Chandeleir::pointerDownPosition);
    t.Field("isPotentialDrag", &RustRemover_Chandeleir::isPotentialDrag);
    // OnDragging, ResetTool, the pointer methods and OnProgress have no entry here.
    t.Method("Init", &RustRemover_Chandeleir::Init);
    t.Method("GetsActiveAfterDelay", &RustRemover_Chandeleir::GetsActiveAfterDelay);
    t.Method("OnDraggingStart", &RustRemover_Chandeleir::OnDraggingStart);
    t.Method("OnDraggingEnd", &RustRemover_Chandeleir::OnDraggingEnd);
    t.Method("Disable", &RustRemover_Chandeleir::Disable);
    t.Method("SwitchSound", &RustRemover_Chandeleir::SwitchSound);
}

ENGINE_REGISTER_TYPE(RustRemover_Chandeleir, "RustRemover_Chandeleir")
