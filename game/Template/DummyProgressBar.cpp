/*
 * Describes the component for reflection under a string name; its per-frame update leaves both the
 * text and the progress reference untouched.
 */
#include "game/Template/DummyProgressBar.h"

void DummyProgressBar::Update() {}

void DummyProgressBar::Reflect(engine::TypeInfo<DummyProgressBar>& t) {
    t.Base<engine::Component>();
    t.Field("progressText", &DummyProgressBar::progressText);
    t.Field("progress", &DummyProgressBar::progress);
}

ENGINE_REGISTER_TYPE(DummyProgressBar, "DummyProgressBar")
