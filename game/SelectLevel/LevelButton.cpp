/*
 * Chains the steps from a press on a room item to its scene: camera move and zoom, screen fade,
 * interstitial, load. Each step starts the next from its completion callback, and isClicked lets
 * the chain begin only once per instance. The callbacks test a Ref to the button before using it,
 * so the chain stops if that Ref has become empty.
 */
#include "game/SelectLevel/LevelButton.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Ads/AdsManager.h"

void LevelButton::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (mainCamera) {
        camStartPos = mainCamera->transform().position();
        camStartSize = mainCamera->orthographicSize;
    }
    // Made transparent up front so that the later fade to 1 starts from nothing.
    if (fadeImage) fadeImage->color.a = 0.0f;
}

void LevelButton::OnPointerDown(engine::PointerEventData&) { OnSelect(); }

void LevelButton::ShowCompleteIcon() {
    if (unCompleteIcon) unCompleteIcon->SetActive(false);
    if (completeIcon) completeIcon->SetActive(true);
}

void LevelButton::OnSelect() {
    if (isClicked) return;
    isClicked = true;
    if (!mainCamera) return;
    // Takes the item's collider out of play while the camera flies.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);

    engine::Camera& cam = *mainCamera;
    const engine::Vector3 here = transform().position();
    // Keeps the camera's own depth and takes only x and y from the item: an item at (3, 2, 0) with
    // the camera at z -10 gives (3, 2, -10).
    const engine::Vector3 target{here.x, here.y, cam.transform().position().z};
    engine::Ref<LevelButton> self = this;
    // Join runs the zoom alongside the move, both over focusDuration, so FadeOut follows once both
    // are done.
    engine::tween::Sequence()
        .Append(engine::tween::Move(cam.transform(), target, focusDuration))
        .Join(engine::tween::OrthoSize(cam, focusZoom, focusDuration))
        .OnComplete([self] {
            if (self) self->FadeOut();
        });
}

void LevelButton::FadeOut() {
    // The cover is optional; without one the level is entered straight away.
    if (!fadeImage) {
        EnterLevel();
        return;
    }
    fadeImage->gameObject().SetActive(true);
    engine::Ref<LevelButton> self = this;
    engine::tween::Fade(*fadeImage, 1.0f, fadeDuration).OnComplete([self] {
        if (self) self->EnterLevel();
    });
}

void LevelButton::EnterLevel() {
    // Holds its own copy of the scene name, so the load does not depend on this button still
    // existing when the ad service calls it. An empty name loads nothing.
    auto load = [scene = sceneToLoad] {
        if (!scene.empty()) engine::SceneManager::LoadScene(scene);
    };
    // Without the ad service the item still opens, as with ads switched off.
    if (!AdsManager::Instance) {
        load();
        return;
    }
    AdsManager::Instance->ShowInterstitial(InterPlacementID::Inter_NextLevel, std::move(load), "Enter Level", false);
}

void LevelButton::Reflect(engine::TypeInfo<LevelButton>& t) {
    t.Base<engine::Component>();
    t.Field("mainCamera", &LevelButton::mainCamera);
    t.Field("focusDuration", &LevelButton::focusDuration);
    t.Field("focusZoom", &LevelButton::focusZoom);
    t.Field("fadeImage", &LevelButton::fadeImage);
    t.Field("fadeDuration", &LevelButton::fadeDuration);
    t.Field("sceneToLoad", &LevelButton::sceneToLoad);
    t.Field("unCompleteIcon", &LevelButton::unCompleteIcon);
    t.Field("completeIcon", &LevelButton::completeIcon);
    t.Field("camStartPos", &LevelButton::camStartPos);
    t.Field("camStartSize", &LevelButton::camStartSize);
    t.Field("isClicked", &LevelButton::isClicked);
    t.Method("OnSelect", &LevelButton::OnSelect);
    t.Method("ShowCompleteIcon", &LevelButton::ShowCompleteIcon);
}

ENGINE_REGISTER_TYPE(LevelButton, "LevelButton")
