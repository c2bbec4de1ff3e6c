/*
 * Registers a component for its reflected fields alone, as it defines no behaviour here.
 */
#include "game/Template/Web_Wall.h"


void Web_Wall::Reflect(engine::TypeInfo<Web_Wall>& t) {
    t.Base<engine::Component>();
    t.Field("_renderer", &Web_Wall::_renderer);
    t.Field("_animator", &Web_Wall::_animator);
    t.Field("_particlesOb", &Web_Wall::_particlesOb);
    t.Field("_audioClip", &Web_Wall::_audioClip);
    // Key and member share this exact spelling; change them together.
    t.Field("highlightAniamtor", &Web_Wall::highlightAniamtor);
    t.Field("animationTime", &Web_Wall::animationTime);
}

ENGINE_REGISTER_TYPE(Web_Wall, "Web_Wall")
