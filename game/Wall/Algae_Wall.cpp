/*
 * Registers the algae patch's scene references and its animation time; the component has no
 * behaviour of its own.
 */
#include "game/Wall/Algae_Wall.h"

// The keys repeat the member names letter for letter, highlightAniamtor included, so change a key
// and whatever refers to it together.
void Algae_Wall::Reflect(engine::TypeInfo<Algae_Wall>& t) {
    t.Base<engine::Component>();
    t.Field("animatorController", &Algae_Wall::animatorController);
    t.Field("_renderer", &Algae_Wall::_renderer);
    t.Field("StartPoint", &Algae_Wall::StartPoint);
    t.Field("EndPoint", &Algae_Wall::EndPoint);
    t.Field("_collider", &Algae_Wall::_collider);
    t.Field("_audioClip", &Algae_Wall::_audioClip);
    t.Field("highlightAniamtor", &Algae_Wall::highlightAniamtor);
    t.Field("AnimationTime", &Algae_Wall::AnimationTime);
}

ENGINE_REGISTER_TYPE(Algae_Wall, "Algae_Wall")
