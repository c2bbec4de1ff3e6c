#pragma once
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Ads/AdmobManager.h"
#include "game/GameCore/PersistentSingleton.h"

class Launcher;

// The persistent loading canvas: loads a scene in single mode behind it,
// fills its bar over minLoadTime seconds of real time, shows the start-up
// interstitial if one becomes available meanwhile, and lets the scene in.
class LoadingScreen : public Moravik::Singletons::PersistentSingleton<LoadingScreen> {
public:
    engine::Ref<engine::Canvas> canvas;   // shown while loading
    engine::Ref<engine::Image> progress;  // the bar (fill amount 0…1)
    float minLoadTime = 1.0f;             // seconds of the bar phase; every caller sets it

    bool Loading() const { return loading_; }

    // Nothing while a load is under way.
    void LoadScene(const std::string& sceneName, InterPlacementID placement, float minLoadTime);
    // Loading ends and the canvas hides (a screen without a canvas hides nothing).
    void OnLoadingFinished();

    static void Reflect(engine::TypeInfo<LoadingScreen>& t);

private:
    friend class Launcher;
    engine::Routine LoadSceneRoutine(std::string sceneName, InterPlacementID placement);
    bool loading_ = false;
};
