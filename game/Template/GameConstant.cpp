/*
 * Answers questions about unlocks, completion, played sounds and ad timing with fixed zeros, and
 * accepts the matching updates without storing them. Getters and setters therefore share no state:
 * the order of calls does not matter, and a value passed to a setter cannot be read back. A caller
 * that branches on a getter takes its zero branch each time. The class is still registered with
 * the engine as a component, but its reflection lists no fields or methods.
 */
#include "game/Template/GameConstant.h"

// The kitchen unlock pairs from here to the fridge magnets follow one pattern: the setter takes an
// int and drops it, the getter returns 0. For example, SetKitchenLevelCabinetUnlock(1) followed by
// GetKitchenLevelCabinetUnlock() gives 0.
int GameConstant::GetKitchenLevelCabinetUnlock() { return 0; }
void GameConstant::SetKitchenLevelCabinetUnlock(int) {}
int GameConstant::GetKitchenLevelCabinetCrockeryUnlock() { return 0; }
void GameConstant::SetKitchenLevelCabinetCrockeryUnlock(int) {}
int GameConstant::GetKitchenLevelCabinetSkinsUnlock() { return 0; }
void GameConstant::SetKitchenLevelCabinetSkinsUnlock(int) {}
int GameConstant::GetKitchenLevelSinkUnlock() { return 0; }
void GameConstant::SetKitchenLevelSinkUnlock(int) {}
int GameConstant::GetKitchenLevelSinkTapUnlock() { return 0; }
void GameConstant::SetKitchenLevelSinkTapUnlock(int) {}
int GameConstant::GetKitchenLevelSinkSkinsUnlock() { return 0; }
void GameConstant::SetKitchenLevelSinkSkinsUnlock(int) {}
int GameConstant::GetKitchenLevelStoveUnlock() { return 0; }
void GameConstant::SetKitchenLevelStoveUnlock(int) {}
int GameConstant::GetKitchenLevelStovePanUnlock() { return 0; }
void GameConstant::SetKitchenLevelStovePanUnlock(int) {}
int GameConstant::GetKitchenLevelStoveSkinsUnlock() { return 0; }
void GameConstant::SetKitchenLevelStoveSkinsUnlock(int) {}
int GameConstant::GetKitchenLevelFridgeUnlock() { return 0; }
void GameConstant::SetKitchenLevelFridgeUnlock(int) {}
int GameConstant::GetKitchenLevelFridgePaintUnlock() { return 0; }
void GameConstant::SetKitchenLevelFridgePaintUnlock(int) {}
int GameConstant::GetKitchenLevelFridgeMagnetsUnlock() { return 0; }
void GameConstant::SetKitchenLevelFridgeMagnetsUnlock(int) {}
int GameConstant::GetKitchenLevelShelfChangedNumber() { return 0; }
// For shelf, sink, stove and fridge the setter takes no number, so a caller has no way to pass
// one. The wall, floor and hood setters further down do take an int, which is ignored.
void GameConstant::SetKitchenLevelShelfChangedNumber() {}
int GameConstant::GetKitchenLevelSinkChangedNumber() { return 0; }
void GameConstant::SetKitchenLevelSinkChangedNumber() {}
int GameConstant::GetKitchenLevelStoveChangedNumber() { return 0; }
void GameConstant::SetKitchenLevelStoveChangedNumber() {}
int GameConstant::GetKitchenLevelFridgeChangedNumber() { return 0; }
void GameConstant::SetKitchenLevelFridgeChangedNumber() {}
// The getter says Walls and its setter says Wall, so a text search for one name misses the other.
int GameConstant::GetKitchenLevelWallsChangedNumber() { return 0; }
void GameConstant::SetKitchenLevelWallChangedNumber(int) {}
int GameConstant::GetKitchenLevelFloorChangedNumber() { return 0; }
void GameConstant::SetKitchenLevelFloorChangedNumber(int) {}
int GameConstant::GetKitchenLevelHoodChangedNumber() { return 0; }
void GameConstant::SetKitchenLevelHoodChangedNumber(int) {}
// In these four sound pairs the getter is spelled Unclock and the setter Unlock. Both spellings
// are part of the names callers use, so a rename has to cover the call sites as well.
int GameConstant::GetKitchenLevelFridgeUnclockSound() { return 0; }
void GameConstant::SetKitchenLevelFridgeUnlockSound() {}
int GameConstant::GetKitchenLevelCabinetUnclockSound() { return 0; }
void GameConstant::SetKitchenLevelCabinetUnlockSound() {}
int GameConstant::GetKitchenLevelSinkUnclockSound() { return 0; }
void GameConstant::SetKitchenLevelSinkUnlockSound() {}
int GameConstant::GetKitchenLevelStoveUnclockSound() { return 0; }
void GameConstant::SetKitchenLevelStoveUnlockSound() {}
// The Is... queries return int, not bool. Used as a condition, the 0 reads as false, so this level
// counts as not complete even after SetLevel2Complete() has run.
int GameConstant::IsLevel2Complete() { return 0; }
void GameConstant::SetLevel2Complete() {}
int GameConstant::IsLevel2KitchenStoryComplete() { return 0; }
void GameConstant::SetLevel2KitchenStoryComplete() {}
int GameConstant::IsLevel2KitchenUnlocked() { return 0; }
void GameConstant::SetLevel2KitchenUnlocked() {}
int GameConstant::IsLevel1LivingRoomUnlocked() { return 0; }
void GameConstant::SetLevel1LivingRoomUnlocked() {}
int GameConstant::IsLevel4BathroomUnlocked() { return 0; }
void GameConstant::SetLevel4BathroomUnlocked() {}
// Returns 0 whichever number was handed to SetCurrentLevelNumber: after a call with 3, the result
// is still 0.
int GameConstant::GetCurrentLevelNumber() { return 0; }
void GameConstant::SetCurrentLevelNumber(int) {}
// The sound-played queries return 0, so code that plays a sound only while its flag is 0 would
// find that condition true on each check, not just the first time.
int GameConstant::GetRugSoundPlayed() { return 0; }
void GameConstant::SetRugSoundPlayed() {}
int GameConstant::GetSofaSoundPlayed() { return 0; }
void GameConstant::SetSofaSoundPlayed() {}
int GameConstant::GetChandlierSoundPlayed() { return 0; }
void GameConstant::SetChandlierSoundPlayed() {}
// The setter for this getter stands after the clock pair, not on the next line.
int GameConstant::GetAquariumSoundPlayed() { return 0; }
int GameConstant::GetClockSoundPlayed() { return 0; }
void GameConstant::SetClockSoundPlayed() {}
void GameConstant::SetAquariumSoundPlayed() {}
int GameConstant::GetWindowSoundPlayed() { return 0; }
void GameConstant::SetWindowSoundPlayed() {}
int GameConstant::GetWallSoundPlayed() { return 0; }
void GameConstant::SetWallSoundPlayed() {}
// The skin setters take no argument: the skin number is part of the method name, so each skin has
// a pair of its own.
int GameConstant::IsCabinetSkin1Unlocked() { return 0; }
void GameConstant::SetCabinetSkin1Unlocked() {}
int GameConstant::IsCabinetSkin2Unlocked() { return 0; }
void GameConstant::SetCabinetSkin2Unlocked() {}
int GameConstant::IsSinkSkin1Unlocked() { return 0; }
void GameConstant::SetSinkSkin1Unlocked() {}
int GameConstant::IsSinkSkin2Unlocked() { return 0; }
void GameConstant::SetSinkSkin2Unlocked() {}
int GameConstant::IsStoveSkin1Unlocked() { return 0; }
void GameConstant::SetStoveSkin1Unlocked() {}
int GameConstant::IsStoveSkin2Unlocked() { return 0; }
void GameConstant::SetStoveSkin2Unlocked() {}
int GameConstant::IsFridgeRewardedSkinUnlocked() { return 0; }
void GameConstant::SetFridgeRewardedSkinUnlocked() {}
float GameConstant::GetFirstInterCall() { return 0.0f; }
void GameConstant::SetFirstInterCall(float) {}
float GameConstant::GetDefaultInterTimer() { return 0.0f; }
void GameConstant::SetDefaultInterTimer(float) {}
// The int works as a flag, and 0 reads as not allowed. SetAllowToShowAdBetweenMini(1) does not
// change that answer.
int GameConstant::IsAllowToShowAdBetweenMini() { return 0; }
void GameConstant::SetAllowToShowAdBetweenMini(int) {}
int GameConstant::IsUserNewSession() { return 0; }
void GameConstant::SetUserNewSession(int) {}
int GameConstant::IsBothLevelCompleted() { return 0; }
void GameConstant::SetBothLevelCompleted() {}
// Stays at 0 however often SetIncrementCompletedLevelNumber runs. The getter speaks of steps and
// the setter of levels, so neither name leads to the other in a search.
int GameConstant::GetCompletedStepNumber() { return 0; }
void GameConstant::SetIncrementCompletedLevelNumber() {}
int GameConstant::GetMirrorSoundPlayed() { return 0; }
void GameConstant::SetMirrorSoundPlayed() {}
// Distinct from GetKitchenLevelSinkUnclockSound above; the two share no state.
int GameConstant::GetSinkSoundPlayed() { return 0; }
void GameConstant::SetSinkSoundPlayed() {}
int GameConstant::GetBathWallSoundPlayed() { return 0; }
void GameConstant::SetBathWallSoundPlayed() {}
int GameConstant::GetToiletSoundPlayed() { return 0; }
void GameConstant::SetToiletSoundPlayed() {}
int GameConstant::GetShowerSoundPlayed() { return 0; }
void GameConstant::SetShowerSoundPlayed() {}
// The bathroom skin setters take an int, while the Rewarded and numbered Skin1 and Skin2 setters
// below take nothing.
int GameConstant::GetBathroomLevelMirrorSkinUnlock() { return 0; }
void GameConstant::SetBathroomLevelMirrorSkinUnlock(int) {}
int GameConstant::GetBathroomLevelSinkSkinUnlock() { return 0; }
void GameConstant::SetBathroomLevelSinkSkinUnlock(int) {}
int GameConstant::GetBathroomLevelToiletSkinUnlock() { return 0; }
void GameConstant::SetBathroomLevelToiletSkinUnlock(int) {}
int GameConstant::GetBathroomLevelWallSkinUnlock() { return 0; }
void GameConstant::SetBathroomLevelWallSkinUnlock(int) {}
int GameConstant::GetBathroomLevelShowerAreaSkinUnlock() { return 0; }
void GameConstant::SetBathroomLevelShowerAreaSkinUnlock(int) {}
int GameConstant::IsRewardedMirrorUnlocked() { return 0; }
void GameConstant::SetRewardedMirrorUnlocked() {}
int GameConstant::IsRewardedSinkUnlocked() { return 0; }
void GameConstant::SetRewardedSinkUnlocked() {}
int GameConstant::IsRewardedToiletUnlocked() { return 0; }
void GameConstant::SetRewardedToiletUnlocked() {}
int GameConstant::IsRewardedShowerAreaUnlocked() { return 0; }
void GameConstant::SetRewardedShowerAreaUnlocked() {}
int GameConstant::IsRewardedBathroomWallUnlocked() { return 0; }
void GameConstant::SetRewardedBathroomWallUnlocked() {}
int GameConstant::IsBathroomLevelMirrorSkin1Unlocked() { return 0; }
// From here to the sink skins the setters begin with SetIs, unlike SetCabinetSkin1Unlocked and its
// neighbours.
void GameConstant::SetIsBathroomLevelMirrorSkin1Unlocked() {}
int GameConstant::IsBathroomLevelMirrorSkin2Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelMirrorSkin2Unlocked() {}
int GameConstant::IsBathroomLevelToiletSkin1Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelToiletSkin1Unlocked() {}
int GameConstant::IsBathroomLevelToiletSkin2Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelToiletSkin2Unlocked() {}
int GameConstant::IsBathroomLevelWallSkin1Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelWallSkin1Unlocked() {}
int GameConstant::IsBathroomLevelWallSkin2Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelWallSkin2Unlocked() {}
int GameConstant::IsBathroomLevelShowerAreaSkin1Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelShowerAreaSkin1Unlocked() {}
int GameConstant::IsBathroomLevelShowerAreaSkin2Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelShowerAreaSkin2Unlocked() {}
int GameConstant::IsBathroomLevelSinkSkin1Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelSinkSkin1Unlocked() {}
int GameConstant::IsBathroomLevelSinkSkin2Unlocked() { return 0; }
void GameConstant::SetIsBathroomLevelSinkSkin2Unlocked() {}
int GameConstant::IsComingFromLoading() { return 0; }
void GameConstant::SetComingFromLoading(int) {}
// The getter returns a plain int although the setter takes a LevelObjects value, so a caller that
// wants the enumerator has to convert the 0 itself.
int GameConstant::WhichParticlesToPlay() { return 0; }
void GameConstant::SetWhichParticlesToPlay(LevelObjects) {}
int GameConstant::IsAllowToPlayParticles() { return 0; }
void GameConstant::SetIsAllowToPlayParticles(int) {}
// The setter's name carries an OutDoor ending that the getter lacks.
int GameConstant::GetIsFirstLevelCompleted() { return 0; }
void GameConstant::SetIsFirstLevelCompletedOutDoor() {}

// Names the base class and nothing else, so none of the getters or setters can be found by name
// through this table.
void GameConstant::Reflect(engine::TypeInfo<GameConstant>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(GameConstant, "GameConstant")
