/*
 * Answers sound queries with fixed results and registers the manager's audio sources by name. Both
 * permission queries return false, and the remaining operations change no field, so curAudNum and
 * the source list keep the values they were given.
 */
#include "game/Template/SoundManagerBrisko.h"

// Returns false without looking at any setting, so a caller that plays sounds only after this
// check skips them, even after SoundOnOff.
bool SoundManagerBrisko::CanPlaySound() { return false; }
bool SoundManagerBrisko::CanPlayBGMusic() { return false; }
void SoundManagerBrisko::BGSound() {}
// The clip comes by value, which adds an owner only for the length of the call; nothing here
// stores it.
void SoundManagerBrisko::PlayClip(std::shared_ptr<engine::AudioClip>, bool) {}
void SoundManagerBrisko::CheckAudioStatus() {}
void SoundManagerBrisko::SoundOnOff() {}
void SoundManagerBrisko::MusicOnOff() {}
void SoundManagerBrisko::VibrateOnOff() {}
void SoundManagerBrisko::SpriteChanger() {}
void SoundManagerBrisko::OffSound() {}
// Returns a default Routine immediately, as no coroutine keyword is used.
engine::Routine SoundManagerBrisko::_OffSound() { return {}; }
void SoundManagerBrisko::OpenLink(const std::string&) {}
void SoundManagerBrisko::Start() {}
void SoundManagerBrisko::Update() {}

void SoundManagerBrisko::Reflect(engine::TypeInfo<SoundManagerBrisko>& t) {
    t.Base<engine::Component>();
    t.Field("audiosource", &SoundManagerBrisko::audiosource);
    t.Field("allAudioSources", &SoundManagerBrisko::allAudioSources);
    t.Field("BG_audiosource", &SoundManagerBrisko::BG_audiosource);
    t.Field("curAudNum", &SoundManagerBrisko::curAudNum);
    t.Method("BGSound", &SoundManagerBrisko::BGSound);
    t.Method("CheckAudioStatus", &SoundManagerBrisko::CheckAudioStatus);
    t.Method("SoundOnOff", &SoundManagerBrisko::SoundOnOff);
    t.Method("MusicOnOff", &SoundManagerBrisko::MusicOnOff);
    t.Method("VibrateOnOff", &SoundManagerBrisko::VibrateOnOff);
    t.Method("SpriteChanger", &SoundManagerBrisko::SpriteChanger);
    t.Method("OffSound", &SoundManagerBrisko::OffSound);
    t.Method("OpenLink", &SoundManagerBrisko::OpenLink);
}

ENGINE_REGISTER_TYPE(SoundManagerBrisko, "SoundManagerBrisko")
