#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// The player's three switches, kept in the preference store as "sound",
// "music" and "vibra" (1 = on, absent = on, anything else = off). The first
// instance lives for the whole process; later copies remove themselves.
class SoundSettingManager : public engine::Component {
public:
    static inline engine::Ref<SoundSettingManager> instance;

    bool SoundOn() const { return soundOn_; }
    bool MusicOn() const { return musicOn_; }
    bool VibrateOn() const { return vibrateOn_; }

    // Raised with the new value after a toggle.
    engine::Event<bool> OnSoundChanged;
    engine::Event<bool> OnMusicChanged;
    engine::Event<bool> OnVibrateChanged;

    // Flip the switch, write its key (1 or 0), raise its event.
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();

    void Awake() override;

    static void Reflect(engine::TypeInfo<SoundSettingManager>& t);

private:
    bool soundOn_ = true;
    bool musicOn_ = true;
    bool vibrateOn_ = true;
};
