/*
 * Registers an audio source, a list of clips and one parameterless method with the engine's
 * reflection; calling SwitchDropClip leaves the source's clip unchanged.
 */
#include "game/Template/Scene_AnimationCallbacks.h"

void Scene_AnimationCallbacks::SwitchDropClip() {}

void Scene_AnimationCallbacks::Reflect(engine::TypeInfo<Scene_AnimationCallbacks>& t) {
    t.Base<engine::Component>();
    t.Field("dropAudioSource", &Scene_AnimationCallbacks::dropAudioSource);
    t.Field("dropClips", &Scene_AnimationCallbacks::dropClips);
    t.Method("SwitchDropClip", &Scene_AnimationCallbacks::SwitchDropClip);
}

ENGINE_REGISTER_TYPE(Scene_AnimationCallbacks, "Scene_AnimationCallbacks")
