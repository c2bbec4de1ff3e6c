/*
 * Plays effects, loops and music through three audio sources under the player's switches. Start
 * copies the current switches into the mute flags and subscribes to their changes, which then keep
 * the flags up to date. Effects and loops also ask the sound switch before they start, while music
 * starts in either case and is only muted.
 */
#include "game/GameCore/SoundManager.h"

#include "game/Setting/SoundSettingManager.h"

namespace {
// Without the settings service the switches read as their defaults (on).
bool SoundAllowed() {
    auto* s = SoundSettingManager::instance.get();
    return !s || s->SoundOn();
}
bool MusicAllowed() {
    auto* s = SoundSettingManager::instance.get();
    return !s || s->MusicOn();
}
}  // namespace

void SoundManager::Awake() {
    if (instance) {
        engine::Destroy(gameObject());
        // Returning here keeps a copy from replacing the live instance.
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::Start() {
    // Sets the mutes once by hand, as the callbacks below report only later changes.
    if (sfxSource) sfxSource->mute = !SoundAllowed();
    if (musicSource) musicSource->mute = !MusicAllowed();
    if (auto* s = SoundSettingManager::instance.get()) {
        s->OnSoundChanged.Add(this, &SoundManager::OnSoundChanged);
        s->OnMusicChanged.Add(this, &SoundManager::OnMusicChanged);
    }
}

void SoundManager::OnSoundChanged(bool on) {
    // Acts on the source, so a one-shot already playing is silenced too.
    if (sfxSource) sfxSource->mute = !on;
}

void SoundManager::OnMusicChanged(bool on) {
    if (musicSource) musicSource->mute = !on;
}

void SoundManager::PlaySFX(std::shared_ptr<engine::AudioClip> clip) {
    if (!SoundAllowed() || !clip || !sfxSource) return;
    sfxSource->PlayOneShot(clip);
}

void SoundManager::PlayClickSFX() { PlaySFX(clickSFX); }

void SoundManager::PlaySFXLoop(std::shared_ptr<engine::AudioClip> clip) {
    // Tested before the source is touched, so a refused call leaves a running loop as it is.
    if (!SoundAllowed() || !clip || !sfxLoopSource) return;
    sfxLoopSource->clip = std::move(clip);
    sfxLoopSource->loop = true;
    sfxLoopSource->Play();
}

void SoundManager::StopSFXLoop() {
    // Does not ask the switch, so a loop can be ended while sound is off.
    if (sfxLoopSource && sfxLoopSource->isPlaying()) sfxLoopSource->Stop();
}

void SoundManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop) {
    if (!clip || !musicSource) return;
    musicSource->clip = std::move(clip);
    musicSource->loop = loop;
    // Music started while switched off runs muted, and OnMusicChanged makes it heard without a
    // restart.
    musicSource->mute = !MusicAllowed();
    musicSource->Play();
}

// The listed methods can be reached by name; PlayMusic is not among them.
void SoundManager::Reflect(engine::TypeInfo<SoundManager>& t) {
    t.Base<engine::Component>();
    t.Field("sfxSource", &SoundManager::sfxSource);
    t.Field("musicSource", &SoundManager::musicSource);
    t.Field("sfxLoopSource", &SoundManager::sfxLoopSource);
    t.Field("clickSFX", &SoundManager::clickSFX);
    t.Method("PlaySFX", &SoundManager::PlaySFX);
    t.Method("PlayClickSFX", &SoundManager::PlayClickSFX);
    t.Method("PlaySFXLoop", &SoundManager::PlaySFXLoop);
    t.Method("StopSFXLoop", &SoundManager::StopSFXLoop);
}

ENGINE_REGISTER_TYPE(SoundManager, "SoundManager")
