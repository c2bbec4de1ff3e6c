/*
 * Gives a component a set of empty operations and describes its buttons, effects, icons and audio
 * fields to the reflection system. The operations do not call one another or read any field, so
 * they can run in any order with the same result. Reflect lists the base, then the fields, then
 * the methods; OnEnable, Start and Update stay out of the method list.
 */
#include "game/Template/DrawingRoomHandler.h"

void DrawingRoomHandler::PlayParticle() {}
void DrawingRoomHandler::LoadData() {}
void DrawingRoomHandler::CheckIfAllClear() {}
// The one method here that takes an argument. It is unnamed because the body ignores it, so any
// reference, an empty one included, gives the same result.
void DrawingRoomHandler::EnableRespectiveSpawnEffect(engine::Ref<engine::GameObject>) {}
void DrawingRoomHandler::On_Playbutton() {}
void DrawingRoomHandler::EnableAllButtons() {}
void DrawingRoomHandler::DisableAllButtons() {}
void DrawingRoomHandler::ShowRateUsPanelAfterDelay() {}
void DrawingRoomHandler::AutoLoadKitchenScene() {}
void DrawingRoomHandler::ShowInter() {}
void DrawingRoomHandler::LoadKitchenScene() {}
void DrawingRoomHandler::EnableClockGreenIcon() {}
void DrawingRoomHandler::OnEnable() {}
void DrawingRoomHandler::Start() {}
void DrawingRoomHandler::Update() {}

void DrawingRoomHandler::Reflect(engine::TypeInfo<DrawingRoomHandler>& t) {
    t.Base<engine::Component>();
    // Each entry pairs a text name with a member pointer. Renaming a member breaks compilation at
    // its pointer, but the text beside it has to be changed separately.
    t.Field("playButton", &DrawingRoomHandler::playButton);
    t.Field("levelButtons", &DrawingRoomHandler::levelButtons);
    t.Field("clocklevelButtons", &DrawingRoomHandler::clocklevelButtons);
    // The string repeats the member's exact spelling, and a lookup under a different spelling
    // would be a different name.
    t.Field("SceneTransitionAnimatior", &DrawingRoomHandler::SceneTransitionAnimatior);
    t.Field("buttonsIcon", &DrawingRoomHandler::buttonsIcon);
    t.Field("level1CustomAudioSources", &DrawingRoomHandler::level1CustomAudioSources);
    t.Field("starsShine", &DrawingRoomHandler::starsShine);
    t.Field("ClockNextButton", &DrawingRoomHandler::ClockNextButton);
    t.Field("smokeEffectSofa", &DrawingRoomHandler::smokeEffectSofa);
    t.Field("smokeEffectRug", &DrawingRoomHandler::smokeEffectRug);
    t.Field("smokeEffectWindow", &DrawingRoomHandler::smokeEffectWindow);
    t.Field("smokeEffectChandlier", &DrawingRoomHandler::smokeEffectChandlier);
    t.Field("smokeEffectClock", &DrawingRoomHandler::smokeEffectClock);
    t.Field("smokeEffectAquariam", &DrawingRoomHandler::smokeEffectAquariam);
    t.Field("clockLevelIcon", &DrawingRoomHandler::clockLevelIcon);
    t.Field("greeIconSprite", &DrawingRoomHandler::greeIconSprite);
    t.Field("_circleColliderRugButton", &DrawingRoomHandler::_circleColliderRugButton);
    t.Method("PlayParticle", &DrawingRoomHandler::PlayParticle);
    t.Method("LoadData", &DrawingRoomHandler::LoadData);
    t.Method("CheckIfAllClear", &DrawingRoomHandler::CheckIfAllClear);
    // Bound like the parameterless methods, although its signature takes an object reference, so a
    // caller using the name has to supply one.
    t.Method("EnableRespectiveSpawnEffect", &DrawingRoomHandler::EnableRespectiveSpawnEffect);
    t.Method("On_Playbutton", &DrawingRoomHandler::On_Playbutton);
    t.Method("EnableAllButtons", &DrawingRoomHandler::EnableAllButtons);
    t.Method("DisableAllButtons", &DrawingRoomHandler::DisableAllButtons);
    t.Method("ShowRateUsPanelAfterDelay", &DrawingRoomHandler::ShowRateUsPanelAfterDelay);
    t.Method("AutoLoadKitchenScene", &DrawingRoomHandler::AutoLoadKitchenScene);
    t.Method("ShowInter", &DrawingRoomHandler::ShowInter);
    t.Method("LoadKitchenScene", &DrawingRoomHandler::LoadKitchenScene);
    t.Method("EnableClockGreenIcon", &DrawingRoomHandler::EnableClockGreenIcon);
}

// The second argument is a plain string, so renaming the class would not change the name given
// here.
ENGINE_REGISTER_TYPE(DrawingRoomHandler, "DrawingRoomHandler")
