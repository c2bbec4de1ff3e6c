#pragma once
// The three feedback services as the boot scene sets them up, built in code.
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Setting/SoundSettingManager.h"

struct FeedbackServices {
    SoundSettingManager* settings = nullptr;
    SoundManager* sound = nullptr;
    MyVibrator* vibrator = nullptr;
};

inline engine::AudioSource& AddSource(engine::Scene& s, engine::GameObject& parent, const char* name) {
    engine::GameObject& g = s.CreateObject(name, &parent.transform());
    engine::AudioSource& a = g.AddComponent<engine::AudioSource>();
    a.playOnAwake = false;
    return a;
}

// Made as a scene loads: every Awake after the fields are set.
inline FeedbackServices BuildFeedbackServices(engine::Scene& s) {
    FeedbackServices f;
    const bool byLoader = s.loading();
    if (!byLoader) s.BeginLoad();
    f.settings = &s.CreateObject("SoundSettingManager").AddComponent<SoundSettingManager>();
    engine::GameObject& soundObj = s.CreateObject("SoundManager");
    f.sound = &soundObj.AddComponent<SoundManager>();
    f.sound->sfxSource = AddSource(s, soundObj, "SFX");
    f.sound->musicSource = AddSource(s, soundObj, "Music");
    f.sound->sfxLoopSource = AddSource(s, soundObj, "SFXLoop");
    f.vibrator = &s.CreateObject("MyVibrator").AddComponent<MyVibrator>();
    if (!byLoader) s.EndLoad();
    return f;
}
