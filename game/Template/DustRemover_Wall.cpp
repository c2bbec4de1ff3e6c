/*
 * Replaces the drag callbacks of Tool with empty bodies and describes the type for reflection. A
 * drag that arrives through a Tool reference ends here and leaves the card manager, the effect
 * object and the clip as they were.
 */
#include "game/Template/DustRemover_Wall.h"

void DustRemover_Wall::Init(engine::Ref<Vantrel::ScratchCardManager>) {}
void DustRemover_Wall::OnDraggingStart() {}
// The Tool version is not called from here, so the position goes no further.
void DustRemover_Wall::OnDragging(engine::Vector3) {}
void DustRemover_Wall::OnDraggingEnd() {}
void DustRemover_Wall::Disable() {}
void DustRemover_Wall::Start() {}

void DustRemover_Wall::Reflect(engine::TypeInfo<DustRemover_Wall>& t) {
    t.Base<Tool>();
    t.Field("cardManager", &DustRemover_Wall::cardManager);
    t.Field("effectOb", &DustRemover_Wall::effectOb);
    t.Field("_machinePlayClip", &DustRemover_Wall::_machinePlayClip);
    t.Method("Init", &DustRemover_Wall::Init);
    t.Method("OnDraggingStart", &DustRemover_Wall::OnDraggingStart);
    t.Method("OnDraggingEnd", &DustRemover_Wall::OnDraggingEnd);
    t.Method("Disable", &DustRemover_Wall::Disable);
}

ENGINE_REGISTER_TYPE(DustRemover_Wall, "DustRemover_Wall")
