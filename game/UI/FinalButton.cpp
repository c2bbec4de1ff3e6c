/*
 * Turns a press on a finished-look button into a completed item and a scene change. A press gives
 * its vibration and click first, then goes straight on or waits for a rewarded ad, and both routes
 * end in the same private step.
 */
#include "game/UI/FinalButton.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Ads/AdsManager.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/LevelManager.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

void FinalButton::OnPointerDown(engine::PointerEventData&) { OnSelect(); }

void FinalButton::OnSelect() {
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::selection, false);
    if (SoundManager::instance) SoundManager::instance->PlayClickSFX();
    if (!isAdsOption) {
        Select();
        return;
    }
    if (!AdsManager::Instance) {
        engine::Log::Error(name() + ": no AdsManager for the rewarded choice");
        return;
    }
    // The ad's callback may run after this button is destroyed, so it holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<FinalButton> self = this;
    AdsManager::Instance->ShowRewarded(
        [self] {
            if (self) self->Select();
        },
        "Final_Step");
}

// The scene load comes last, so the completion and the look are both recorded before the room is
// loaded.
void FinalButton::Select() {
    // Without the manager the item cannot be marked: store nothing rather
    // than a look for an item the progress does not know is finished.
    if (!LevelManager::Instance) {
        engine::Log::Error(name() + ": no LevelManager to complete item '" + id + "'");
        return;
    }
    LevelManager::Instance->CompleteItem(id);
    Helper::SetCompleteItem(id, index);
    engine::SceneManager::LoadScene(backTo);
}

void FinalButton::Reflect(engine::TypeInfo<FinalButton>& t) {
    t.Base<engine::Component>();
    t.Field("id", &FinalButton::id);
    t.Field("index", &FinalButton::index);
    t.Field("backTo", &FinalButton::backTo);
    t.Field("isAdsOption", &FinalButton::isAdsOption);
    t.Method("OnSelect", &FinalButton::OnSelect);
}

ENGINE_REGISTER_TYPE(FinalButton, "FinalButton")
