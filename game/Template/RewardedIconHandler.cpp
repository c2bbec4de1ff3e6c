/*
 * Registers a set of RewSkip references, a run of integer indices and the unlock methods with the
 * engine's reflection. The methods themselves are empty, so no index is read from or written to
 * storage and no icon is switched on or off. Control enters usefully only through Reflect. The
 * full RewSkip definition is included here because the header merely forward-declares it.
 */
#include "game/Template/RewardedIconHandler.h"

#include "game/Template/RewSkip.h"

void RewardedIconHandler::GetValuesFromPrefs() {}
void RewardedIconHandler::EnableRespectiveRewardedIcon() {}
// The setters take no argument: the item and its variant are fixed by the method's name, so
// another variant means another method and another entry in Reflect.
void RewardedIconHandler::SetSkin1CabinetUnlocked() {}
void RewardedIconHandler::SetSkin2CabinetUnlocked() {}
void RewardedIconHandler::SetSkin1SinkUnlocked() {}
void RewardedIconHandler::SetSkin2SinkUnlocked() {}
void RewardedIconHandler::SetSkin1StoveUnlocked() {}
void RewardedIconHandler::SetSkin2StoveUnlocked() {}
// The spelling Unlcoked runs through the declaration, the definition and the registered string, so
// a change has to cover all three.
void RewardedIconHandler::SetMirror1Unlcoked() {}
void RewardedIconHandler::SetMirror2Unlcoked() {}
void RewardedIconHandler::SetWall1Unlcoked() {}
void RewardedIconHandler::SetWall2Unlcoked() {}
void RewardedIconHandler::SetShowerArea1Unlcoked() {}
void RewardedIconHandler::SetShowerArea2Unlcoked() {}
void RewardedIconHandler::SetToilet1Unlcoked() {}
void RewardedIconHandler::SetToilet2Unlcoked() {}
// Distinct from SetSkin1SinkUnlocked and SetSkin2SinkUnlocked above; both pairs exist side by side
// and are registered separately.
void RewardedIconHandler::SetSink1Unlcoked() {}
void RewardedIconHandler::SetSink2Unlcoked() {}
void RewardedIconHandler::Awake() {}

void RewardedIconHandler::Reflect(engine::TypeInfo<RewardedIconHandler>& t) {
    t.Base<engine::Component>();
    // Each entry pairs a string with a member pointer. The compiler rejects a missing member but
    // not a string that names the wrong one, so check both halves when copying a line.
    t.Field("CabinetRewarded1", &RewardedIconHandler::CabinetRewarded1);
    t.Field("CabinetRewarded2", &RewardedIconHandler::CabinetRewarded2);
    t.Field("SinkRewarded1", &RewardedIconHandler::SinkRewarded1);
    t.Field("SinkRewarded2", &RewardedIconHandler::SinkRewarded2);
    t.Field("StoveRewarded1", &RewardedIconHandler::StoveRewarded1);
    t.Field("StoveRewarded2", &RewardedIconHandler::StoveRewarded2);
    t.Field("FridgeRewarded", &RewardedIconHandler::FridgeRewarded);
    t.Field("Mirror1", &RewardedIconHandler::Mirror1);
    t.Field("Mirror2", &RewardedIconHandler::Mirror2);
    t.Field("Wall1", &RewardedIconHandler::Wall1);
    t.Field("Wall2", &RewardedIconHandler::Wall2);
    // Separate fields from SinkRewarded1 and SinkRewarded2, with their own names, so the two pairs
    // must not be merged.
    t.Field("Sink1", &RewardedIconHandler::Sink1);
    t.Field("Sink2", &RewardedIconHandler::Sink2);
    t.Field("Toilet1", &RewardedIconHandler::Toilet1);
    t.Field("Toilet2", &RewardedIconHandler::Toilet2);
    t.Field("ShowerArea1", &RewardedIconHandler::ShowerArea1);
    t.Field("ShowerArea2", &RewardedIconHandler::ShowerArea2);
    // There are seventeen indices and seventeen references, but no code here ties one to the
    // other.
    t.Field("index1", &RewardedIconHandler::index1);
    t.Field("index2", &RewardedIconHandler::index2);
    t.Field("index3", &RewardedIconHandler::index3);
    t.Field("index4", &RewardedIconHandler::index4);
    t.Field("index5", &RewardedIconHandler::index5);
    t.Field("index6", &RewardedIconHandler::index6);
    t.Field("index7", &RewardedIconHandler::index7);
    t.Field("index8", &RewardedIconHandler::index8);
    t.Field("index9", &RewardedIconHandler::index9);
    t.Field("index10", &RewardedIconHandler::index10);
    t.Field("index11", &RewardedIconHandler::index11);
    t.Field("index12", &RewardedIconHandler::index12);
    t.Field("index13", &RewardedIconHandler::index13);
    t.Field("index14", &RewardedIconHandler::index14);
    t.Field("index15", &RewardedIconHandler::index15);
    t.Field("index16", &RewardedIconHandler::index16);
    t.Field("index17", &RewardedIconHandler::index17);
    t.Method("GetValuesFromPrefs", &RewardedIconHandler::GetValuesFromPrefs);
    t.Method("EnableRespectiveRewardedIcon", &RewardedIconHandler::EnableRespectiveRewardedIcon);
    t.Method("SetSkin1CabinetUnlocked", &RewardedIconHandler::SetSkin1CabinetUnlocked);
    t.Method("SetSkin2CabinetUnlocked", &RewardedIconHandler::SetSkin2CabinetUnlocked);
    t.Method("SetSkin1SinkUnlocked", &RewardedIconHandler::SetSkin1SinkUnlocked);
    t.Method("SetSkin2SinkUnlocked", &RewardedIconHandler::SetSkin2SinkUnlocked);
    t.Method("SetSkin1StoveUnlocked", &RewardedIconHandler::SetSkin1StoveUnlocked);
    t.Method("SetSkin2StoveUnlocked", &RewardedIconHandler::SetSkin2StoveUnlocked);
    t.Method("SetMirror1Unlcoked", &RewardedIconHandler::SetMirror1Unlcoked);
    t.Method("SetMirror2Unlcoked", &RewardedIconHandler::SetMirror2Unlcoked);
    t.Method("SetWall1Unlcoked", &RewardedIconHandler::SetWall1Unlcoked);
    t.Method("SetWall2Unlcoked", &RewardedIconHandler::SetWall2Unlcoked);
    // Shower area, toilet and sink come in the reverse of their field order, so do not match
    // methods to fields by position.
    t.Method("SetShowerArea1Unlcoked", &RewardedIconHandler::SetShowerArea1Unlcoked);
    t.Method("SetShowerArea2Unlcoked", &RewardedIconHandler::SetShowerArea2Unlcoked);
    t.Method("SetToilet1Unlcoked", &RewardedIconHandler::SetToilet1Unlcoked);
    t.Method("SetToilet2Unlcoked", &RewardedIconHandler::SetToilet2Unlcoked);
    t.Method("SetSink1Unlcoked", &RewardedIconHandler::SetSink1Unlcoked);
    t.Method("SetSink2Unlcoked", &RewardedIconHandler::SetSink2Unlcoked);
}

ENGINE_REGISTER_TYPE(RewardedIconHandler, "RewardedIconHandler")
