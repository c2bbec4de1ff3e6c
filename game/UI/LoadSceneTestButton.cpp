/*
 * Plays a click, then loads the configured scene either directly or as the callback of an
 * interstitial.
 */
#include "game/UI/LoadSceneTestButton.h"

#include "engine/core/World.h"
#include "game/Ads/AdsManager.h"
#include "game/GameCore/SoundManager.h"

void LoadSceneTestButton::OnClick() {
    if (SoundManager::instance) SoundManager::instance->PlayClickSFX();
    // The scene name is copied into the lambda, so a delayed load does not depend on this button
    // still existing.
    auto load = [scene = SceneToLoad] { engine::SceneManager::LoadScene(scene); };
    // Without the ad service the scene still loads, as with ads switched off.
    if (!AdsManager::Instance) {
        load();
        return;
    }
    // Moving the lambda is fine here because the branch that calls it directly has already
    // returned.
    AdsManager::Instance->ShowInterstitial(InterPlacementID::Inter_Home, std::move(load), "Back_Home", false);
}

void LoadSceneTestButton::Reflect(engine::TypeInfo<LoadSceneTestButton>& t) {
    t.Base<engine::Component>();
    t.Field("SceneToLoad", &LoadSceneTestButton::SceneToLoad);
    t.Method("OnClick", &LoadSceneTestButton::OnClick);
}

ENGINE_REGISTER_TYPE(LoadSceneTestButton, "LoadSceneTestButton")
