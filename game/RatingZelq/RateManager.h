#pragma once
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Sliding rating popup with a row of five stars: five stars go to the
// store review, fewer open the feedback step. The backdrop closes it once
// it has slid in.
class RateManager : public engine::Component {
public:
    static constexpr const char* kIsRatedKey = "RateManager_IsRated";
    static constexpr const char* kIsCallShowRateKey = "RateManager_IsCallShowRate";

    std::vector<engine::Ref<engine::GameObject>> starsOn;   // lit stars 0 … 4
    engine::Ref<engine::RectTransform> starRow;
    engine::Ref<engine::GameObject> feedbackObj;
    engine::Ref<engine::GameObject> titleObject;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Transform> topPoint;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> btnBackdrop;
    engine::Ref<engine::GameObject> objSubmitGray;
    engine::Ref<engine::GameObject> objSubmitGreen;
    engine::Ref<engine::Text> gameNameText;
    float effectTime = 0.2f;
    engine::tween::SequenceHandle sequence1;
    engine::tween::SequenceHandle sequence2;
    bool showFB = false;
    float panelHeight = 852.0f;
    // Run once the popup has slid out after a level-gated show.
    std::function<void()> onHide;
    engine::RoutineHandle reviewRoutine;

    static bool IsRated();
    static void SetIsRated(bool v);
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool v);

    void Start() override;
    void OnDestroy() override;

    bool ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow, std::function<void()> onHide);
    bool ShowPopup(std::function<void()> onHide);
    void ShowPopup() { ShowPopup(nullptr); }
    void HidePopup();
    void OnStarClick(int value);
    void ShowFeedback();
    void RateAndReview();
    // The app's page in the store.
    void DirectlyOpen();
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();

    static void Reflect(engine::TypeInfo<RateManager>& t);

private:
    void SetContainerY(float y);
};
