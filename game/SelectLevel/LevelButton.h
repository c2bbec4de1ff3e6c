#pragma once
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

// An item's button in the room: flies the camera onto the item, zooms,
// fades the screen, passes the "Enter Level" interstitial and loads the
// item's scene. Used once per room visit.
class LevelButton : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;   // the scene's main camera when not set
    float focusDuration = 1.2f;
    float focusZoom = 3.5f;                   // orthographic size at the end of the zoom
    engine::Ref<engine::Image> fadeImage;     // full-screen cover, faded in before the load
    float fadeDuration = 1.0f;
    std::string sceneToLoad;
    engine::Ref<engine::GameObject> unCompleteIcon;
    engine::Ref<engine::GameObject> completeIcon;
    engine::Vector3 camStartPos;
    float camStartSize = 0.0f;
    bool isClicked = false;

    void ShowCompleteIcon();
    // Starts the focus-and-load sequence, once.
    void OnSelect();

    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeInfo<LevelButton>& t);

private:
    void FadeOut();
    void EnterLevel();
};
