/*
 * Registers the seam's renderer, animator and duration with reflection by name; it contains no
 * other logic.
 */
#include "game/Window/Window_Cut.h"

void Window_Cut::Reflect(engine::TypeInfo<Window_Cut>& t) {
    t.Base<engine::Component>();
    t.Field("_renderer", &Window_Cut::_renderer);
    t.Field("_animator", &Window_Cut::_animator);
    t.Field("AnimationTime", &Window_Cut::AnimationTime);
}

ENGINE_REGISTER_TYPE(Window_Cut, "Window_Cut")
