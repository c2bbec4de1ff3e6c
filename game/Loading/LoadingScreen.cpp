/*
 * Runs one load at a time, with loading_ as the guard: LoadSceneRoutine() sets it, and
 * OnLoadingFinished() clears it after a failed start as well as at the normal end. The scene loads
 * with activation held back while the bar fills, and an ad that becomes available replaces the
 * rest of the bar and the wait for readiness. LoadScene() is the public way in; Launcher, a
 * friend, starts the routine itself.
 */
#include "game/Loading/LoadingScreen.h"

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void LoadingScreen::LoadScene(const std::string& sceneName, InterPlacementID placement, float minLoadTime_) {
    // Ignored while a load runs, its bar length included.
    if (loading_) return;
    minLoadTime = minLoadTime_;
    StartRoutine(LoadSceneRoutine(sceneName, placement));
}

void LoadingScreen::OnLoadingFinished() {
    loading_ = false;
    if (canvas) canvas->gameObject().SetActive(false);
}

engine::Routine LoadingScreen::LoadSceneRoutine(std::string sceneName, InterPlacementID placement) {
    if (loading_) co_return;
    loading_ = true;
    if (canvas) canvas->gameObject().SetActive(true);
    if (progress) progress->fillAmount = 0.0f;
    std::shared_ptr<engine::AsyncOperation> op =
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    if (!op) {
        // The engine has said why; nothing will arrive, so let the screen go.
        OnLoadingFinished();
        co_return;
    }
    op->allowSceneActivation = false;

    // Set by the ad's close callback, which may outlive this routine.
    auto adClosed = std::make_shared<bool>(false);
    bool adShown = false;
    float t = 0.0f;
    // The bar follows the clock, not the load: with a minLoadTime of 2, half a second fills 0.25.
    // A minLoadTime of 0 skips the loop, so there is no division by zero and no ad is asked for.
    while (t < minLoadTime) {
        t += engine::Time::unscaledDeltaTime();
        if (progress) progress->fillAmount = engine::Mathf::Clamp01(t / minLoadTime);
        AdmobManager* admob = AdmobManager::Instance.get();
        if (admob && admob->IsCanShowInterstitial(placement)) {
            admob->ShowInterstitial(placement, [adClosed] { *adClosed = true; });
            engine::WaitUntil closed{[adClosed] { return *adClosed; }};
            co_await std::move(closed);
            adShown = true;
            break;
        }
        co_await engine::NextFrame{};
    }
    // After an ad this wait is skipped: activation is allowed at once, and the scene comes in when
    // its load gets there.
    if (!adShown) {
        engine::WaitUntil ready{[op] { return op->progress() >= 0.9f; }};
        co_await std::move(ready);
    }
    op->allowSceneActivation = true;
    OnLoadingFinished();
}

void LoadingScreen::Reflect(engine::TypeInfo<LoadingScreen>& t) {
    t.Base<Moravik::Singletons::PersistentSingleton<LoadingScreen>>();
    t.Field("canvas", &LoadingScreen::canvas);
    t.Field("progress", &LoadingScreen::progress);
    t.Field("minLoadTime", &LoadingScreen::minLoadTime);
    t.Method("OnLoadingFinished", &LoadingScreen::OnLoadingFinished);
}

ENGINE_REGISTER_TYPE(Moravik::Singletons::PersistentSingleton<LoadingScreen>,
                     "Moravik::Singletons::PersistentSingleton<LoadingScreen>")
ENGINE_REGISTER_TYPE(LoadingScreen, "LoadingScreen")
