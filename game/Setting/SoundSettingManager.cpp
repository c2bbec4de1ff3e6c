/*
 * Loads three on/off preferences at startup and writes each one back when it is toggled. Awake
 * settles which instance stays and reads the store; after that the flags in memory are what
 * callers read. The public toggles share one helper that keeps flag, store and event in step.
 */
#include "game/Setting/SoundSettingManager.h"

#include "engine/store/Prefs.h"

namespace {
void Toggle(bool& flag, const char* key, engine::Event<bool>& changed) {
    flag = !flag;
    // Stored before the event is raised, so a listener finds the flag and the preference already
    // agreeing: on becomes false and 0.
    engine::Prefs::SetInt(key, flag ? 1 : 0);
    if (changed.HasListeners()) changed.Invoke(flag);
}
}  // namespace

void SoundSettingManager::Awake() {
    // A later copy only removes itself: moving it out of its scene first
    // would carry the rest of its root object along for good.
    if (instance) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // An absent key gives 1 and so on; a stored 0 or 2 gives off.
    soundOn_ = engine::Prefs::GetInt("sound", 1) == 1;
    musicOn_ = engine::Prefs::GetInt("music", 1) == 1;
    vibrateOn_ = engine::Prefs::GetInt("vibra", 1) == 1;
}

void SoundSettingManager::ToggleSound() { Toggle(soundOn_, "sound", OnSoundChanged); }
void SoundSettingManager::ToggleMusic() { Toggle(musicOn_, "music", OnMusicChanged); }
void SoundSettingManager::ToggleVibration() { Toggle(vibrateOn_, "vibra", OnVibrateChanged); }

void SoundSettingManager::Reflect(engine::TypeInfo<SoundSettingManager>& t) {
    t.Base<engine::Component>();
    t.Method("ToggleSound", &SoundSettingManager::ToggleSound);
    t.Method("ToggleMusic", &SoundSettingManager::ToggleMusic);
    t.Method("ToggleVibration", &SoundSettingManager::ToggleVibration);
}

ENGINE_REGISTER_TYPE(SoundSettingManager, "SoundSettingManager")
