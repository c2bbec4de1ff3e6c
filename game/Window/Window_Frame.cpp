/*
 * Registers the frame part with the engine's reflection, adding its own three fields to the base
 * component's.
 */
#include "game/Window/Window_Frame.h"

void Window_Frame::Reflect(engine::TypeInfo<Window_Frame>& t) {
    t.Base<engine::Component>();
    t.Field("_renderer", &Window_Frame::_renderer);
    t.Field("_animator", &Window_Frame::_animator);
    t.Field("AnimationTime", &Window_Frame::AnimationTime);
}

ENGINE_REGISTER_TYPE(Window_Frame, "Window_Frame")
