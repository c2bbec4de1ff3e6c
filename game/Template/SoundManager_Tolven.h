/*
 * Declares an engine component that gathers a game's audio state: source lists for music, effects
 * and loops, two queues of available sources, a mixer and a long catalogue of named clips. The
 * play calls take the clip as an argument, so a caller can pass a member of this catalogue or a
 * clip held elsewhere. Fades and the delayed return of a source are declared as engine::Routine,
 * so their caller receives a routine value and not a finished result. Instance() hands out a copy
 * of the private static Ref, which a caller has to check before use.
 */
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Sound manager tolven (audio and UI template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class SoundManager_Tolven : public engine::Component {
public:
    // The three lists are separate containers of Refs. Moving a source from one role to another
    // means editing both lists, since nothing in the type links them.
    std::vector<engine::Ref<engine::AudioSource>> musicSources;
    std::vector<engine::Ref<engine::AudioSource>> sfxSources;
    std::vector<engine::Ref<engine::AudioSource>> loopingSfxSources;
    int maxSimultaneousSounds = 0;
    std::shared_ptr<engine::AudioMixer> audioMixer;
    // The inline keyword gives each key one shared object across the files that include this
    // header. The strings are built during program start-up, so the initialiser of a global
    // elsewhere should not read them: the order between files is not guaranteed.
    static inline const std::string MUSIC_VOLUME_KEY = "MusicVolume";
    static inline const std::string SFX_VOLUME_KEY = "SFXVolume";
    static inline const std::string MUTE_KEY = "Mute";
    // These two are compile-time constants and implicitly inline, so they need no definition in a
    // .cpp file and have no start-up order to respect, unlike the string keys above.
    static constexpr float DEFAULT_MUSIC_VOLUME = 1.0f;
    static constexpr float DEFAULT_SFX_VOLUME = 1.0f;
    std::shared_ptr<engine::AudioClip> currentMusicClip;
    // A deque removes at one end and inserts at the other in constant time, which suits handing
    // sources out and taking them back in turn. It holds its own Refs, so adding or erasing a
    // source in sfxSources leaves this queue unchanged.
    std::deque<engine::Ref<engine::AudioSource>> availableSfxSources;
    std::deque<engine::Ref<engine::AudioSource>> availableLoopingSources;
    // The length of this vector is independent of musicSources. Code that pairs the two by index
    // must compare sizes first: with 3 sources and 2 volumes, index 2 is valid in the first and
    // past the end of the second.
    std::vector<float> originalMusicVolumes;
    // Each clip is a shared_ptr that starts null. Destroying this component drops its share of a
    // clip, and the clip itself lives on while another owner still holds it.
    std::shared_ptr<engine::AudioClip> FlyingWhoosh;
    std::shared_ptr<engine::AudioClip> ParticlesEffect;
    std::shared_ptr<engine::AudioClip> RemoveBasic;
    std::shared_ptr<engine::AudioClip> UiPopUpRewardGlow;
    std::shared_ptr<engine::AudioClip> StepComplete;
    std::shared_ptr<engine::AudioClip> WhoosInBasic;
    std::shared_ptr<engine::AudioClip> FlickeringLight;
    std::shared_ptr<engine::AudioClip> PaperFall01;
    std::shared_ptr<engine::AudioClip> PaperFall02;
    std::shared_ptr<engine::AudioClip> PaperFly;
    std::shared_ptr<engine::AudioClip> Wind;
    std::shared_ptr<engine::AudioClip> flyAmbiance;
    std::shared_ptr<engine::AudioClip> bugsCrawling;
    std::shared_ptr<engine::AudioClip> insectAmbiance;
    std::shared_ptr<engine::AudioClip> rewardCupBoard;
    std::shared_ptr<engine::AudioClip> unlockItemClean;
    std::shared_ptr<engine::AudioClip> AirBlower;
    std::shared_ptr<engine::AudioClip> dirtRemove;
    std::shared_ptr<engine::AudioClip> MetalDish;
    std::shared_ptr<engine::AudioClip> MetalStovePick;
    std::shared_ptr<engine::AudioClip> ScrapperStove;
    std::shared_ptr<engine::AudioClip> ScrubbingMetal;
    // This is a different member from soapSpray further down. The names differ in the case of the
    // first letter alone, so a typing slip still compiles and selects the other clip.
    std::shared_ptr<engine::AudioClip> SoapSpray;
    std::shared_ptr<engine::AudioClip> Sponge;
    std::shared_ptr<engine::AudioClip> Stretch;
    std::shared_ptr<engine::AudioClip> binCupboard;
    std::shared_ptr<engine::AudioClip> cupboardFix;
    std::shared_ptr<engine::AudioClip> Duster;
    std::shared_ptr<engine::AudioClip> Vacuum;
    std::shared_ptr<engine::AudioClip> WoodenDoorRemove;
    std::shared_ptr<engine::AudioClip> binFridge;
    std::shared_ptr<engine::AudioClip> Buff;
    std::shared_ptr<engine::AudioClip> ClothRubbing;
    std::shared_ptr<engine::AudioClip> DoorCloseWhoosh;
    std::shared_ptr<engine::AudioClip> FridgeDoorOpen;
    std::shared_ptr<engine::AudioClip> IceBreak;
    std::shared_ptr<engine::AudioClip> Pick;
    std::shared_ptr<engine::AudioClip> Place;
    std::shared_ptr<engine::AudioClip> soapSpray;
    std::shared_ptr<engine::AudioClip> SprayPaint;
    std::shared_ptr<engine::AudioClip> SprayLoopFridge;
    std::shared_ptr<engine::AudioClip> WaterHouseSpray;
    std::shared_ptr<engine::AudioClip> IceFall;
    std::shared_ptr<engine::AudioClip> IceHit;
    std::shared_ptr<engine::AudioClip> DirtyDishes;
    std::shared_ptr<engine::AudioClip> drop01;
    std::shared_ptr<engine::AudioClip> drop02;
    std::shared_ptr<engine::AudioClip> drop03;
    std::shared_ptr<engine::AudioClip> drop04;
    std::shared_ptr<engine::AudioClip> GarbageRemove;
    std::shared_ptr<engine::AudioClip> HandPump;
    std::shared_ptr<engine::AudioClip> RemoveSink;
    std::shared_ptr<engine::AudioClip> SandPaperLoop;
    std::shared_ptr<engine::AudioClip> ScrapperSink;
    std::shared_ptr<engine::AudioClip> SprayLoopSink;
    std::shared_ptr<engine::AudioClip> SqueakAndTape;
    std::shared_ptr<engine::AudioClip> Tap;
    std::shared_ptr<engine::AudioClip> Tape;
    std::shared_ptr<engine::AudioClip> SqueakTap;
    std::shared_ptr<engine::AudioClip> MirrorAirBlower;
    std::shared_ptr<engine::AudioClip> MirrorBrush;
    std::shared_ptr<engine::AudioClip> MirrorMagneticCleaner;
    std::shared_ptr<engine::AudioClip> MirrorWipe1;
    std::shared_ptr<engine::AudioClip> MirrorWipe2;
    std::shared_ptr<engine::AudioClip> MirrorShower;
    std::shared_ptr<engine::AudioClip> MirrorSoapBubble;
    std::shared_ptr<engine::AudioClip> MirrorSoapSpray;
    std::shared_ptr<engine::AudioClip> MirrorSprayLoop;
    std::shared_ptr<engine::AudioClip> ShowerAreaBroomSweep1;
    std::shared_ptr<engine::AudioClip> ShowerAreaBroomSweep2;
    std::shared_ptr<engine::AudioClip> ShowerAreaBrush;
    std::shared_ptr<engine::AudioClip> ShowerAreaDirtOutStick;
    std::shared_ptr<engine::AudioClip> ShowerAreaDirtSuckFast;
    std::shared_ptr<engine::AudioClip> ShowerAreaDirtSuckLoop;
    std::shared_ptr<engine::AudioClip> ShowerAreaGarbageSuckVaccum;
    std::shared_ptr<engine::AudioClip> ShowerAreaMetalSheet;
    std::shared_ptr<engine::AudioClip> ShowerAreaNutIn;
    std::shared_ptr<engine::AudioClip> ShowerAreaScrewDriver;
    std::shared_ptr<engine::AudioClip> ShowerAreaScrewUpSfx;
    std::shared_ptr<engine::AudioClip> ShowerAreaScrubbinbMachine;
    std::shared_ptr<engine::AudioClip> ShowerAreaSoapSpray;
    std::shared_ptr<engine::AudioClip> ShowerAreaVacuumCleaner;
    std::shared_ptr<engine::AudioClip> ShowerAreaWaterHose;
    std::shared_ptr<engine::AudioClip> WallBleach;
    std::shared_ptr<engine::AudioClip> WallBrush;
    std::shared_ptr<engine::AudioClip> WallClothMove1;
    std::shared_ptr<engine::AudioClip> WallClothMove2;
    std::shared_ptr<engine::AudioClip> WallMetalMove;
    std::shared_ptr<engine::AudioClip> WallScrubbing;
    std::shared_ptr<engine::AudioClip> WallSoapBubbles;
    std::shared_ptr<engine::AudioClip> WallSprayLoop;
    std::shared_ptr<engine::AudioClip> WallWaterHose;
    std::shared_ptr<engine::AudioClip> WallWaterPipeLoop;
    std::shared_ptr<engine::AudioClip> ToiletBleach;
    std::shared_ptr<engine::AudioClip> ToiletHandPump;
    std::shared_ptr<engine::AudioClip> ToiletScrubbing;
    std::shared_ptr<engine::AudioClip> ToiletSoapBubbles;
    std::shared_ptr<engine::AudioClip> ToiletSprayLoop;
    std::shared_ptr<engine::AudioClip> ToiletWaterHose;
    std::shared_ptr<engine::AudioClip> ToiletWaterPipe;
    std::shared_ptr<engine::AudioClip> DaughterLine1;
    std::shared_ptr<engine::AudioClip> MotherLine1;
    std::shared_ptr<engine::AudioClip> UiPopUp;
    std::shared_ptr<engine::AudioClip> UiClickPlayButton;
    std::shared_ptr<engine::AudioClip> UiClick;
    std::shared_ptr<engine::AudioClip> UiDialogueClose;
    std::shared_ptr<engine::AudioClip> BGM;
    // This refers to a source, the object that plays, while BGM above holds the clip, the sound to
    // be played. Neither member implies that the other is set.
    engine::Ref<engine::AudioSource> BGMDefaulSource;
    float LowBGMVolume = 0.0f;

    void InitializeAudio();
    void SaveAllOriginalVolumes();
    engine::Ref<engine::AudioSource> CreateAudioSource(const std::string& name, bool isLooping);
    void LoadVolumeSettings();
    // The defaults fill from the right, so PlayMusic(clip, false) turns off fadeIn and keeps
    // isLoop true. To play once, a caller must write both flags, as in PlayMusic(clip, true,
    // false).
    void PlayMusic(std::shared_ptr<engine::AudioClip> musicClip, bool fadeIn = true, bool isLoop = true);
    // The source Ref and the clip pointer are passed by value, so the caller's own variables may
    // go out of scope after the call. The clip copy also adds an owner for as long as the
    // parameter exists.
    engine::Routine FadeMusic(engine::Ref<engine::AudioSource> source, std::shared_ptr<engine::AudioClip> newClip,
                              float fadeDuration = 1.0f);
    void StopMusic(bool fadeOut = true);
    engine::Routine FadeOutMusic(float fadeDuration = 1.0f);
    bool IsMusicPlaying();
    std::shared_ptr<engine::AudioClip> GetCurrentMusic();
    void PauseMusic();
    void ResumeMusic();
    void PlaySFX(std::shared_ptr<engine::AudioClip> sfxClip, float volumeScale = 1.0f);
    // The delay has no default here, unlike the fade durations, so each caller has to state how
    // long the source stays out of the pool.
    engine::Routine ReturnSourceToPool(engine::Ref<engine::AudioSource> source, float delay);
    void PlaySFXAtPosition(std::shared_ptr<engine::AudioClip> sfxClip, engine::Vector3 position,
                           float volumeScale = 1.0f);
    bool PlaySFXLoop(std::shared_ptr<engine::AudioClip> sfxClip, float volumeScale = 1.0f);
    // Calling this without an argument passes a default-built Ref. A body can tell "no specific
    // source" from a named one by testing for that empty value, so an empty Ref passed by mistake
    // looks the same as the short call.
    void StopSFXLoop(engine::Ref<engine::AudioSource> specificSource = {});
    void PauseSFXLoop();
    void ResumeSFXLoop();
    bool IsSFXLoopPlaying();
    std::shared_ptr<engine::AudioClip> GetCurrentLoopingSFX();
    // This overload-like partner of StopSFXLoop selects by clip and not by source. It has its own
    // name because an empty braced argument could otherwise match either parameter type.
    void StopSpecificSFXLoop(std::shared_ptr<engine::AudioClip> sfxClip);
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void MuteAll();
    void UnmuteAll();
    float GetMusicVolume();
    float GetSFXVolume();
    bool IsMuted();
    // The Ref is returned by value, so assigning to the result changes the caller's copy and
    // leaves instance_ as it was.
    static engine::Ref<SoundManager_Tolven> Instance() { return instance_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Static because it describes the type and needs no live component. It is a member so that it
    // can name private members too.
    static void Reflect(engine::TypeInfo<SoundManager_Tolven>& t);

private:
    static inline engine::Ref<SoundManager_Tolven> instance_;
};
