/*
 * Declares one holder for the rewarded icons, keeping a RewSkip reference per item variant beside
 * a row of plain integers and one parameterless unlock method for most variants.
 */
#pragma once
#include "engine/core/Reflect.h"

// A forward declaration is enough for the references below; a source file that uses RewSkip's
// members has to include its header itself.
class RewSkip;

// Rewarded-ad icons of the room skins (shell template): holds its scene data; every operation does nothing.
class RewardedIconHandler : public engine::Component {
public:
    engine::Ref<RewSkip> CabinetRewarded1;
    engine::Ref<RewSkip> CabinetRewarded2;
    engine::Ref<RewSkip> SinkRewarded1;
    engine::Ref<RewSkip> SinkRewarded2;
    engine::Ref<RewSkip> StoveRewarded1;
    engine::Ref<RewSkip> StoveRewarded2;
    // The one item here without a numbered pair, and the one with no unlock method of its own.
    engine::Ref<RewSkip> FridgeRewarded;
    engine::Ref<RewSkip> Mirror1;
    engine::Ref<RewSkip> Mirror2;
    engine::Ref<RewSkip> Wall1;
    engine::Ref<RewSkip> Wall2;
    engine::Ref<RewSkip> Sink1;
    engine::Ref<RewSkip> Sink2;
    engine::Ref<RewSkip> Toilet1;
    engine::Ref<RewSkip> Toilet2;
    engine::Ref<RewSkip> ShowerArea1;
    engine::Ref<RewSkip> ShowerArea2;
    // Separate members rather than an array, so they cannot be looped over, and each needs its own
    // line in Reflect.
    int index1 = 0;
    int index2 = 0;
    int index3 = 0;
    int index4 = 0;
    int index5 = 0;
    int index6 = 0;
    int index7 = 0;
    int index8 = 0;
    int index9 = 0;
    int index10 = 0;
    int index11 = 0;
    int index12 = 0;
    int index13 = 0;
    int index14 = 0;
    int index15 = 0;
    int index16 = 0;
    int index17 = 0;

    void GetValuesFromPrefs();
    void EnableRespectiveRewardedIcon();
    void SetSkin1CabinetUnlocked();
    void SetSkin2CabinetUnlocked();
    void SetSkin1SinkUnlocked();
    void SetSkin2SinkUnlocked();
    void SetSkin1StoveUnlocked();
    void SetSkin2StoveUnlocked();
    void SetMirror1Unlcoked();
    void SetMirror2Unlcoked();
    void SetWall1Unlcoked();
    void SetWall2Unlcoked();
    void SetShowerArea1Unlcoked();
    void SetShowerArea2Unlcoked();
    void SetToilet1Unlcoked();
    void SetToilet2Unlcoked();
    void SetSink1Unlcoked();
    void SetSink2Unlcoked();

    void Awake() override;

    static void Reflect(engine::TypeInfo<RewardedIconHandler>& t);
};
