/*
 * Registers the cobweb's fields with the engine's reflection on top of the base component's; the
 * class holds data only and has no behaviour here.
 */
#include "game/Window/Window_Web.h"

void Window_Web::Reflect(engine::TypeInfo<Window_Web>& t) {
    t.Base<engine::Component>();
    t.Field("_renderer", &Window_Web::_renderer);
    t.Field("_animator", &Window_Web::_animator);
    t.Field("_hightlightAnim", &Window_Web::_hightlightAnim);
    t.Field("_particlesOb", &Window_Web::_particlesOb);
    t.Field("_audioClip", &Window_Web::_audioClip);
    t.Field("animationTime", &Window_Web::animationTime);
}

ENGINE_REGISTER_TYPE(Window_Web, "Window_Web")
