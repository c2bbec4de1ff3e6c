/*
 * Serves as a sound manager whose queries return false and whose playback calls leave its own
 * fields alone. One operation does have a visible effect: the loop overload with an output
 * reference resets the caller's variable. Reflect then publishes the fields and the void methods
 * that take no arguments, apart from Start.
 */
#include "game/Template/SoundManager_Plimsa.h"

#include "game/Template/DrawingRoomHandler.h"
#include "game/Template/LevelSelectionKitchen.h"

bool SoundManager_Plimsa::CanPlaySound() { return false; }
bool SoundManager_Plimsa::CanPlayBGMusic() { return false; }
void SoundManager_Plimsa::BGSound() {}
void SoundManager_Plimsa::PlayClip(std::shared_ptr<engine::AudioClip>) {}
void SoundManager_Plimsa::PlayBGClip(std::shared_ptr<engine::AudioClip>) {}
// playingSource is an output: the reference the caller passed is overwritten, whatever it held
// before. A caller that needs the old source, for example to stop it later, has to copy it before
// the call.
void SoundManager_Plimsa::PlayClipInLoop(std::shared_ptr<engine::AudioClip>,
                                         engine::Ref<engine::AudioSource>& playingSource, bool) {
    playingSource = {};
}
// This overload has no output reference, so a caller's own source variable stays as it is.
void SoundManager_Plimsa::PlayClipInLoop(std::shared_ptr<engine::AudioClip>, bool) {}
void SoundManager_Plimsa::StopLoopClip(std::shared_ptr<engine::AudioClip>, bool) {}
void SoundManager_Plimsa::CheckAudioStatus() {}
void SoundManager_Plimsa::SoundOnOff() {}
void SoundManager_Plimsa::SoundOn() {}
void SoundManager_Plimsa::SoundOff() {}
void SoundManager_Plimsa::MusicOnOff() {}
void SoundManager_Plimsa::MusicOn() {}
void SoundManager_Plimsa::MusicOff() {}
void SoundManager_Plimsa::VibrationOn() {}
void SoundManager_Plimsa::VibrationOff() {}
void SoundManager_Plimsa::VibrateOnOff() {}
void SoundManager_Plimsa::OffSound() {}
void SoundManager_Plimsa::Start() {}

void SoundManager_Plimsa::Reflect(engine::TypeInfo<SoundManager_Plimsa>& t) {
    // The registered base is Component, not the AbstractSingleton class that the header derives
    // from.
    t.Base<engine::Component>();
    t.Field("audiosource", &SoundManager_Plimsa::audiosource);
    t.Field("allAudioSources", &SoundManager_Plimsa::allAudioSources);
    t.Field("BG_audiosource", &SoundManager_Plimsa::BG_audiosource);
    t.Field("loopAudioSource", &SoundManager_Plimsa::loopAudioSource);
    t.Field("curAudNum", &SoundManager_Plimsa::curAudNum);
    t.Field("roomHandler", &SoundManager_Plimsa::roomHandler);
    t.Field("levelSelectionKitchen", &SoundManager_Plimsa::levelSelectionKitchen);
    t.Field("currentSceneName", &SoundManager_Plimsa::currentSceneName);
    // Methods that take a clip have no entry, and neither do the two bool queries. PlayClipInLoop
    // also has two overloads, so its plain address would not say which one is meant.
    t.Method("BGSound", &SoundManager_Plimsa::BGSound);
    t.Method("CheckAudioStatus", &SoundManager_Plimsa::CheckAudioStatus);
    t.Method("SoundOnOff", &SoundManager_Plimsa::SoundOnOff);
    t.Method("SoundOn", &SoundManager_Plimsa::SoundOn);
    t.Method("SoundOff", &SoundManager_Plimsa::SoundOff);
    t.Method("MusicOnOff", &SoundManager_Plimsa::MusicOnOff);
    t.Method("MusicOn", &SoundManager_Plimsa::MusicOn);
    t.Method("MusicOff", &SoundManager_Plimsa::MusicOff);
    t.Method("VibrationOn", &SoundManager_Plimsa::VibrationOn);
    t.Method("VibrationOff", &SoundManager_Plimsa::VibrationOff);
    t.Method("VibrateOnOff", &SoundManager_Plimsa::VibrateOnOff);
    t.Method("OffSound", &SoundManager_Plimsa::OffSound);
}

ENGINE_REGISTER_TYPE(SoundManager_Plimsa, "SoundManager_Plimsa")
