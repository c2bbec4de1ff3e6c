/*
 * Exposes a large catalogue of named sound fields to reflection and answers audio calls with
 * fixed, empty results. Playback, volume and mute operations change no state, so queries made
 * after them give the same answers as before. Functions that return a source, clip or Routine
 * return a default one, and callers have to cope with that. Reflect links each string key to a
 * member, and the registration macro at the end names the type.
 */
#include "game/Template/SoundManager_Tolven.h"

void SoundManager_Tolven::InitializeAudio() {}
void SoundManager_Tolven::SaveAllOriginalVolumes() {}
// Returns a default Ref whatever name or flag is passed, and adds nothing to musicSources or
// sfxSources. Callers should check the result before using it as a source.
engine::Ref<engine::AudioSource> SoundManager_Tolven::CreateAudioSource(const std::string&, bool) { return {}; }
void SoundManager_Tolven::LoadVolumeSettings() {}
// Does not store the clip in currentMusicClip, so a call here does not change what that field
// holds.
void SoundManager_Tolven::PlayMusic(std::shared_ptr<engine::AudioClip>, bool, bool) {}
// An ordinary function that returns a default Routine at once: no fade step runs, and the float is
// not used, so a zero or negative value needs no special case. The source and clip are passed by
// value, leaving the caller's variables unchanged.
engine::Routine SoundManager_Tolven::FadeMusic(engine::Ref<engine::AudioSource>, std::shared_ptr<engine::AudioClip>,
                                               float) {
    return {};
}
void SoundManager_Tolven::StopMusic(bool) {}
engine::Routine SoundManager_Tolven::FadeOutMusic(float) { return {}; }
// Returns false without reading musicSources. Code that waits until this is false goes on
// immediately, while code that waits for true does not finish.
bool SoundManager_Tolven::IsMusicPlaying() { return false; }
// Returns a null shared_ptr and does not read currentMusicClip, so the two can differ: the field
// may hold a clip while this returns null. Test the result before dereferencing it.
std::shared_ptr<engine::AudioClip> SoundManager_Tolven::GetCurrentMusic() { return {}; }
void SoundManager_Tolven::PauseMusic() {}
void SoundManager_Tolven::ResumeMusic() {}
void SoundManager_Tolven::PlaySFX(std::shared_ptr<engine::AudioClip>, float) {}
// The source is neither kept nor handed to sfxSources, and the returned Routine is a default one
// that carries no delay.
engine::Routine SoundManager_Tolven::ReturnSourceToPool(engine::Ref<engine::AudioSource>, float) { return {}; }
void SoundManager_Tolven::PlaySFXAtPosition(std::shared_ptr<engine::AudioClip>, engine::Vector3, float) {}
// The result is false for any clip, including null, and for any volume, so a caller that treats
// false as failure takes that path on each call.
bool SoundManager_Tolven::PlaySFXLoop(std::shared_ptr<engine::AudioClip>, float) { return false; }
void SoundManager_Tolven::StopSFXLoop(engine::Ref<engine::AudioSource>) {}
void SoundManager_Tolven::PauseSFXLoop() {}
void SoundManager_Tolven::ResumeSFXLoop() {}
bool SoundManager_Tolven::IsSFXLoopPlaying() { return false; }
// Matches IsSFXLoopPlaying: that query says false and this one gives a null clip, so the pair
// agree that no loop is active.
std::shared_ptr<engine::AudioClip> SoundManager_Tolven::GetCurrentLoopingSFX() { return {}; }
void SoundManager_Tolven::StopSpecificSFXLoop(std::shared_ptr<engine::AudioClip>) {}
// The volume is not clamped or stored; 0.5, 2.0 and a negative value all leave the manager
// unchanged.
void SoundManager_Tolven::SetMusicVolume(float) {}
void SoundManager_Tolven::SetSFXVolume(float) {}
void SoundManager_Tolven::MuteAll() {}
void SoundManager_Tolven::UnmuteAll() {}
// A constant, not the last value set: SetMusicVolume(0.8f) followed by this call still yields 0.0.
// Code that saves this result and later restores it would therefore pass 0.0, not 0.8.
float SoundManager_Tolven::GetMusicVolume() { return 0.0f; }
float SoundManager_Tolven::GetSFXVolume() { return 0.0f; }
// Stays false after MuteAll, so a toggle that tests this result calls MuteAll on each press and
// does not reach UnmuteAll.
bool SoundManager_Tolven::IsMuted() { return false; }
void SoundManager_Tolven::Awake() {}
void SoundManager_Tolven::Start() {}
void SoundManager_Tolven::OnEnable() {}

// Static because it describes the type and not one object: the entries are pointers to members,
// and no instance is read or changed.
void SoundManager_Tolven::Reflect(engine::TypeInfo<SoundManager_Tolven>& t) {
    t.Base<engine::Component>();
    // Each entry pairs a string with a member pointer. A string that names a different member
    // still compiles, so compare both halves when adding or copying a line.
    t.Field("musicSources", &SoundManager_Tolven::musicSources);
    t.Field("sfxSources", &SoundManager_Tolven::sfxSources);
    t.Field("loopingSfxSources", &SoundManager_Tolven::loopingSfxSources);
    t.Field("maxSimultaneousSounds", &SoundManager_Tolven::maxSimultaneousSounds);
    t.Field("audioMixer", &SoundManager_Tolven::audioMixer);
    t.Field("currentMusicClip", &SoundManager_Tolven::currentMusicClip);
    // Registered as data only; SaveAllOriginalVolumes above does not fill it.
    t.Field("originalMusicVolumes", &SoundManager_Tolven::originalMusicVolumes);
    t.Field("FlyingWhoosh", &SoundManager_Tolven::FlyingWhoosh);
    t.Field("ParticlesEffect", &SoundManager_Tolven::ParticlesEffect);
    t.Field("RemoveBasic", &SoundManager_Tolven::RemoveBasic);
    t.Field("UiPopUpRewardGlow", &SoundManager_Tolven::UiPopUpRewardGlow);
    t.Field("StepComplete", &SoundManager_Tolven::StepComplete);
    t.Field("WhoosInBasic", &SoundManager_Tolven::WhoosInBasic);
    t.Field("FlickeringLight", &SoundManager_Tolven::FlickeringLight);
    t.Field("PaperFall01", &SoundManager_Tolven::PaperFall01);
    t.Field("PaperFall02", &SoundManager_Tolven::PaperFall02);
    t.Field("PaperFly", &SoundManager_Tolven::PaperFly);
    t.Field("Wind", &SoundManager_Tolven::Wind);
    t.Field("flyAmbiance", &SoundManager_Tolven::flyAmbiance);
    t.Field("bugsCrawling", &SoundManager_Tolven::bugsCrawling);
    t.Field("insectAmbiance", &SoundManager_Tolven::insectAmbiance);
    t.Field("rewardCupBoard", &SoundManager_Tolven::rewardCupBoard);
    t.Field("unlockItemClean", &SoundManager_Tolven::unlockItemClean);
    t.Field("AirBlower", &SoundManager_Tolven::AirBlower);
    t.Field("dirtRemove", &SoundManager_Tolven::dirtRemove);
    t.Field("MetalDish", &SoundManager_Tolven::MetalDish);
    t.Field("MetalStovePick", &SoundManager_Tolven::MetalStovePick);
    t.Field("ScrapperStove", &SoundManager_Tolven::ScrapperStove);
    t.Field("ScrubbingMetal", &SoundManager_Tolven::ScrubbingMetal);
    // SoapSpray and the later soapSpray are two members with two keys that differ only in the case
    // of the first letter. Keep that difference when editing, and do not merge them or look them
    // up without regard to case.
    t.Field("SoapSpray", &SoundManager_Tolven::SoapSpray);
    t.Field("Sponge", &SoundManager_Tolven::Sponge);
    t.Field("Stretch", &SoundManager_Tolven::Stretch);
    t.Field("binCupboard", &SoundManager_Tolven::binCupboard);
    t.Field("cupboardFix", &SoundManager_Tolven::cupboardFix);
    t.Field("Duster", &SoundManager_Tolven::Duster);
    t.Field("Vacuum", &SoundManager_Tolven::Vacuum);
    t.Field("WoodenDoorRemove", &SoundManager_Tolven::WoodenDoorRemove);
    t.Field("binFridge", &SoundManager_Tolven::binFridge);
    t.Field("Buff", &SoundManager_Tolven::Buff);
    t.Field("ClothRubbing", &SoundManager_Tolven::ClothRubbing);
    t.Field("DoorCloseWhoosh", &SoundManager_Tolven::DoorCloseWhoosh);
    t.Field("FridgeDoorOpen", &SoundManager_Tolven::FridgeDoorOpen);
    t.Field("IceBreak", &SoundManager_Tolven::IceBreak);
    t.Field("Pick", &SoundManager_Tolven::Pick);
    t.Field("Place", &SoundManager_Tolven::Place);
    t.Field("soapSpray", &SoundManager_Tolven::soapSpray);
    t.Field("SprayPaint", &SoundManager_Tolven::SprayPaint);
    t.Field("SprayLoopFridge", &SoundManager_Tolven::SprayLoopFridge);
    t.Field("WaterHouseSpray", &SoundManager_Tolven::WaterHouseSpray);
    t.Field("IceFall", &SoundManager_Tolven::IceFall);
    t.Field("IceHit", &SoundManager_Tolven::IceHit);
    t.Field("DirtyDishes", &SoundManager_Tolven::DirtyDishes);
    // The four drop entries are separate members, not an array, so adding a fifth needs its own
    // member and its own line here.
    t.Field("drop01", &SoundManager_Tolven::drop01);
    t.Field("drop02", &SoundManager_Tolven::drop02);
    t.Field("drop03", &SoundManager_Tolven::drop03);
    t.Field("drop04", &SoundManager_Tolven::drop04);
    t.Field("GarbageRemove", &SoundManager_Tolven::GarbageRemove);
    t.Field("HandPump", &SoundManager_Tolven::HandPump);
    t.Field("RemoveSink", &SoundManager_Tolven::RemoveSink);
    t.Field("SandPaperLoop", &SoundManager_Tolven::SandPaperLoop);
    t.Field("ScrapperSink", &SoundManager_Tolven::ScrapperSink);
    t.Field("SprayLoopSink", &SoundManager_Tolven::SprayLoopSink);
    t.Field("SqueakAndTape", &SoundManager_Tolven::SqueakAndTape);
    t.Field("Tap", &SoundManager_Tolven::Tap);
    t.Field("Tape", &SoundManager_Tolven::Tape);
    t.Field("SqueakTap", &SoundManager_Tolven::SqueakTap);
    t.Field("MirrorAirBlower", &SoundManager_Tolven::MirrorAirBlower);
    t.Field("MirrorBrush", &SoundManager_Tolven::MirrorBrush);
    t.Field("MirrorMagneticCleaner", &SoundManager_Tolven::MirrorMagneticCleaner);
    t.Field("MirrorWipe1", &SoundManager_Tolven::MirrorWipe1);
    t.Field("MirrorWipe2", &SoundManager_Tolven::MirrorWipe2);
    t.Field("MirrorShower", &SoundManager_Tolven::MirrorShower);
    t.Field("MirrorSoapBubble", &SoundManager_Tolven::MirrorSoapBubble);
    t.Field("MirrorSoapSpray", &SoundManager_Tolven::MirrorSoapSpray);
    t.Field("MirrorSprayLoop", &SoundManager_Tolven::MirrorSprayLoop);
    t.Field("ShowerAreaBroomSweep1", &SoundManager_Tolven::ShowerAreaBroomSweep1);
    t.Field("ShowerAreaBroomSweep2", &SoundManager_Tolven::ShowerAreaBroomSweep2);
    t.Field("ShowerAreaBrush", &SoundManager_Tolven::ShowerAreaBrush);
    t.Field("ShowerAreaDirtOutStick", &SoundManager_Tolven::ShowerAreaDirtOutStick);
    t.Field("ShowerAreaDirtSuckFast", &SoundManager_Tolven::ShowerAreaDirtSuckFast);
    t.Field("ShowerAreaDirtSuckLoop", &SoundManager_Tolven::ShowerAreaDirtSuckLoop);
    t.Field("ShowerAreaGarbageSuckVaccum", &SoundManager_Tolven::ShowerAreaGarbageSuckVaccum);
    t.Field("ShowerAreaMetalSheet", &SoundManager_Tolven::ShowerAreaMetalSheet);
    t.Field("ShowerAreaNutIn", &SoundManager_Tolven::ShowerAreaNutIn);
    t.Field("ShowerAreaScrewDriver", &SoundManager_Tolven::ShowerAreaScrewDriver);
    t.Field("ShowerAreaScrewUpSfx", &SoundManager_Tolven::ShowerAreaScrewUpSfx);
    // The key follows the member's spelling exactly; data or code that looks it up by string needs
    // the same letters.
    t.Field("ShowerAreaScrubbinbMachine", &SoundManager_Tolven::ShowerAreaScrubbinbMachine);
    t.Field("ShowerAreaSoapSpray", &SoundManager_Tolven::ShowerAreaSoapSpray);
    t.Field("ShowerAreaVacuumCleaner", &SoundManager_Tolven::ShowerAreaVacuumCleaner);
    t.Field("ShowerAreaWaterHose", &SoundManager_Tolven::ShowerAreaWaterHose);
    t.Field("WallBleach", &SoundManager_Tolven::WallBleach);
    t.Field("WallBrush", &SoundManager_Tolven::WallBrush);
    t.Field("WallClothMove1", &SoundManager_Tolven::WallClothMove1);
    t.Field("WallClothMove2", &SoundManager_Tolven::WallClothMove2);
    t.Field("WallMetalMove", &SoundManager_Tolven::WallMetalMove);
    t.Field("WallScrubbing", &SoundManager_Tolven::WallScrubbing);
    t.Field("WallSoapBubbles", &SoundManager_Tolven::WallSoapBubbles);
    t.Field("WallSprayLoop", &SoundManager_Tolven::WallSprayLoop);
    t.Field("WallWaterHose", &SoundManager_Tolven::WallWaterHose);
    t.Field("WallWaterPipeLoop", &SoundManager_Tolven::WallWaterPipeLoop);
    t.Field("ToiletBleach", &SoundManager_Tolven::ToiletBleach);
    t.Field("ToiletHandPump", &SoundManager_Tolven::ToiletHandPump);
    t.Field("ToiletScrubbing", &SoundManager_Tolven::ToiletScrubbing);
    t.Field("ToiletSoapBubbles", &SoundManager_Tolven::ToiletSoapBubbles);
    t.Field("ToiletSprayLoop", &SoundManager_Tolven::ToiletSprayLoop);
    t.Field("ToiletWaterHose", &SoundManager_Tolven::ToiletWaterHose);
    t.Field("ToiletWaterPipe", &SoundManager_Tolven::ToiletWaterPipe);
    t.Field("DaughterLine1", &SoundManager_Tolven::DaughterLine1);
    t.Field("MotherLine1", &SoundManager_Tolven::MotherLine1);
    t.Field("UiPopUp", &SoundManager_Tolven::UiPopUp);
    t.Field("UiClickPlayButton", &SoundManager_Tolven::UiClickPlayButton);
    t.Field("UiClick", &SoundManager_Tolven::UiClick);
    t.Field("UiDialogueClose", &SoundManager_Tolven::UiDialogueClose);
    t.Field("BGM", &SoundManager_Tolven::BGM);
    t.Field("BGMDefaulSource", &SoundManager_Tolven::BGMDefaulSource);
    t.Field("LowBGMVolume", &SoundManager_Tolven::LowBGMVolume);
    // The methods registered from here on all return void. Those that return a value, such as
    // GetMusicVolume and IsMuted, have no entry, and neither do PlayMusic, PlaySFX or the Awake,
    // Start and OnEnable callbacks.
    t.Method("InitializeAudio", &SoundManager_Tolven::InitializeAudio);
    t.Method("SaveAllOriginalVolumes", &SoundManager_Tolven::SaveAllOriginalVolumes);
    t.Method("LoadVolumeSettings", &SoundManager_Tolven::LoadVolumeSettings);
    // Registered although it takes a bool, so whoever invokes it by name has to supply that
    // argument; a default argument is not part of a member pointer's type.
    t.Method("StopMusic", &SoundManager_Tolven::StopMusic);
    t.Method("PauseMusic", &SoundManager_Tolven::PauseMusic);
    t.Method("ResumeMusic", &SoundManager_Tolven::ResumeMusic);
    // Takes a source reference, while StopSpecificSFXLoop takes a clip and is not registered.
    t.Method("StopSFXLoop", &SoundManager_Tolven::StopSFXLoop);
    t.Method("PauseSFXLoop", &SoundManager_Tolven::PauseSFXLoop);
    t.Method("ResumeSFXLoop", &SoundManager_Tolven::ResumeSFXLoop);
    t.Method("SetMusicVolume", &SoundManager_Tolven::SetMusicVolume);
    t.Method("SetSFXVolume", &SoundManager_Tolven::SetSFXVolume);
    t.Method("MuteAll", &SoundManager_Tolven::MuteAll);
    t.Method("UnmuteAll", &SoundManager_Tolven::UnmuteAll);
}

// The type and its string name are separate arguments, so renaming the class does not change the
// string.
ENGINE_REGISTER_TYPE(SoundManager_Tolven, "SoundManager_Tolven")
