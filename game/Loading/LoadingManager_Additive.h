#pragma once
#include <string>
#include <vector>

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// The loading scene's loader: plays the intro video on the first launch,
// loads the first unfinished level next to the loading scene, fades over to
// it and unloads the loading scene. Its waits and fades run on game time.
class LoadingManager_Additive : public engine::Component {
public:
    engine::Ref<engine::GameObject> videoPlayerObject;   // the intro's player and display (optional)
    engine::Ref<engine::VideoPlayer> introVideo;         // optional
    engine::Ref<engine::Button> skipButton;              // needed whenever the intro plays
    bool playOnFirstLaunch = true;
    float skipDelay = 2.0f;                              // the skip button shows this long after the start
    engine::Ref<engine::Image> fadeImage;                // full-screen cover
    float fadeDuration = 0.5f;
    float videoFadeDuration = 0.4f;
    std::vector<std::string> nextSceneName;              // kept for the scene data; not read
    std::string loadingSceneName = "LoadingScene";       // unloaded at the end
    static constexpr const char* FIRST_LAUNCH_KEY = "HasPlayedIntro";
    bool videoEndedOrSkipped = false;
    engine::Ref<engine::CanvasGroup> videoCanvas;        // taken from videoPlayerObject on the first frame

    void Start() override;

    static void Reflect(engine::TypeInfo<LoadingManager_Additive>& t);

private:
    engine::Routine IntroRoutine();
    engine::Routine SkipRoutine();
    engine::Routine LoadNextScene();
    void SkipVideo();
    void OnVideoFinished(engine::VideoPlayer& vp);
    // Marks the intro played, on disk at once.
    void RememberIntro();
};
