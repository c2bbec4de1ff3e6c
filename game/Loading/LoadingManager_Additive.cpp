/*
 * Brings in the next level, with an optional intro in front. Start() chooses between
 * LoadNextScene() and IntroRoutine(); once the video plays, either its end or the skip button
 * leads on to LoadNextScene(). These two paths meet at videoEndedOrSkipped: the first to arrive
 * sets it, stores the first-launch key and starts its routine, and the other then does nothing.
 * The key is not written when the intro begins, so an intro cut short by closing the app plays
 * again.
 */
#include "game/Loading/LoadingManager_Additive.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/tween/ComponentTweens.h"
#include "game/GameCore/LevelManager.h"

namespace {

// Writes the whole colour back with only its alpha changed, so the image keeps its tint.
void SetAlpha(engine::Image& img, float a) {
    engine::Color c = img.color;
    c.a = a;
    img.color = c;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void LoadingManager_Additive::Start() {
    // The cover starts opaque and hides what is behind it until a later fade clears it.
    if (fadeImage) SetAlpha(*fadeImage, 1.0f);
    if (videoPlayerObject) videoCanvas = videoPlayerObject->GetComponent<engine::CanvasGroup>();
    if (engine::Prefs::HasKey(FIRST_LAUNCH_KEY) || !playOnFirstLaunch) {
        StartRoutine(LoadNextScene());
        return;
    }
    if (skipButton) skipButton->gameObject().SetActive(true);
    else engine::Log::Warning("[LoadingManager_Additive] No skipButton: the intro cannot be skipped");
    StartRoutine(IntroRoutine());
}

engine::Routine LoadingManager_Additive::IntroRoutine() {
    Show(videoPlayerObject, false);
    // Not awaited: the cover clears while the video is already starting.
    if (fadeImage) engine::tween::Fade(*fadeImage, 0.0f, fadeDuration);
    Show(videoPlayerObject, true);
    if (!introVideo) {
        // With no video the load is awaited directly, without touching videoEndedOrSkipped or the
        // first-launch key.
        engine::Routine load = LoadNextScene();
        co_await std::move(load);
        co_return;
    }
    // Subscribed before Play(), so that the end of even a very short video is heard.
    introVideo->loopPointReached.Add(this, &LoadingManager_Additive::OnVideoFinished);
    introVideo->Play();
    if (!skipButton) co_return;
    // The button is hidden for skipDelay seconds and gets its listener only when it is shown
    // again; with the default of 2, a skip is possible from about two seconds on.
    skipButton->gameObject().SetActive(false);
    co_await engine::WaitSeconds{skipDelay};
    // Checked again, since the button may have gone during the wait.
    if (!skipButton) co_return;
    skipButton->gameObject().SetActive(true);
    skipButton->onClick.AddListener(this, &LoadingManager_Additive::SkipVideo);
}

void LoadingManager_Additive::RememberIntro() {
    engine::Prefs::SetInt(FIRST_LAUNCH_KEY, 1);
    engine::Prefs::Save();
}

void LoadingManager_Additive::OnVideoFinished(engine::VideoPlayer&) {
    if (videoEndedOrSkipped) return;
    videoEndedOrSkipped = true;
    RememberIntro();
    StartRoutine(LoadNextScene());
}

void LoadingManager_Additive::SkipVideo() {
    // Catches a second click, and a click that comes after the video has ended and the load has
    // begun.
    if (videoEndedOrSkipped) return;
    videoEndedOrSkipped = true;
    RememberIntro();
    StartRoutine(SkipRoutine());
}

engine::Routine LoadingManager_Additive::SkipRoutine() {
    if (videoCanvas) {
        engine::tween::Fade(*videoCanvas, 0.0f, videoFadeDuration);
        co_await engine::WaitSeconds{videoFadeDuration};
    }
    if (introVideo && introVideo->isPlaying()) introVideo->Stop();
    Show(videoPlayerObject, false);
    if (fadeImage) {
        // Closes the cover again, so the load starts behind an opaque screen and the fade in
        // LoadNextScene() reveals the level.
        engine::tween::Handle fade = engine::tween::Fade(*fadeImage, 1.0f, fadeDuration);
        engine::WaitUntil faded = fade.Completion();
        co_await std::move(faded);
    }
    engine::Routine load = LoadNextScene();
    co_await std::move(load);
}

engine::Routine LoadingManager_Additive::LoadNextScene() {
    LevelManager* levels = LevelManager::Instance.get();
    if (!levels) {
        engine::Log::Error("[LoadingManager_Additive] No LevelManager: nothing to load");
        co_return;
    }
    std::optional<std::string> next = levels->GetSceneToOpen();
    // With no scene to open the routine ends here: the cover keeps its state and the loading scene
    // stays loaded.
    if (!next) co_return;
    engine::Log::Info(*next);

    std::shared_ptr<engine::AsyncOperation> op =
        engine::SceneManager::LoadSceneAsync(*next, engine::LoadSceneMode::Additive);
    if (op) {
        op->allowSceneActivation = false;
        // While activation is held back, a progress of 0.9 counts as loaded. The lambda holds its
        // own shared_ptr, so the operation lives as long as the wait does.
        engine::WaitUntil ready{[op] { return op->progress() >= 0.9f; }};
        co_await std::move(ready);
        op->allowSceneActivation = true;
    }
    co_await engine::WaitSeconds{0.2f};

    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(*next); scene && scene->IsValid())
        engine::SceneManager::SetActiveScene(*scene);
    if (fadeImage) {
        engine::tween::Handle fade = engine::tween::Fade(*fadeImage, 0.0f, fadeDuration);
        engine::WaitUntil faded = fade.Completion();
        co_await std::move(faded);
    }
    // Unloaded only after the fade has finished, so a cover living in that scene lasts through it.
    std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(loadingSceneName);
    if (!unload) co_return;
    engine::WaitUntil unloaded{[unload] { return unload->isDone(); }};
    co_await std::move(unloaded);
}

void LoadingManager_Additive::Reflect(engine::TypeInfo<LoadingManager_Additive>& t) {
    t.Base<engine::Component>();
    t.Field("videoPlayerObject", &LoadingManager_Additive::videoPlayerObject);
    t.Field("introVideo", &LoadingManager_Additive::introVideo);
    t.Field("skipButton", &LoadingManager_Additive::skipButton);
    t.Field("playOnFirstLaunch", &LoadingManager_Additive::playOnFirstLaunch);
    t.Field("skipDelay", &LoadingManager_Additive::skipDelay);
    t.Field("fadeImage", &LoadingManager_Additive::fadeImage);
    t.Field("fadeDuration", &LoadingManager_Additive::fadeDuration);
    t.Field("videoFadeDuration", &LoadingManager_Additive::videoFadeDuration);
    t.Field("nextSceneName", &LoadingManager_Additive::nextSceneName);
    t.Field("loadingSceneName", &LoadingManager_Additive::loadingSceneName);
    t.Field("videoEndedOrSkipped", &LoadingManager_Additive::videoEndedOrSkipped);
    t.Field("videoCanvas", &LoadingManager_Additive::videoCanvas);
}

ENGINE_REGISTER_TYPE(LoadingManager_Additive, "LoadingManager_Additive")
