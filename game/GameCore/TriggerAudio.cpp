/*
 * Forwards a clip handed in by scene data to the sound service as a sound effect, and drops the
 * request when no service exists.
 */
#include "game/GameCore/TriggerAudio.h"

#include "game/GameCore/SoundManager.h"

void TriggerAudio::TriggerAudioClip(std::shared_ptr<engine::AudioClip> audio) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySFX(std::move(audio));
}

void TriggerAudio::Reflect(engine::TypeInfo<TriggerAudio>& t) {
    t.Base<engine::Component>();
    t.Field("audioClip", &TriggerAudio::audioClip);
    t.Method("TriggerAudioClip", &TriggerAudio::TriggerAudioClip);
}

ENGINE_REGISTER_TYPE(TriggerAudio, "TriggerAudio")
