#pragma once
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"

// Five-star rating panel: one to four stars lead to the feedback step, five
// stars to the in-app review. Whether the player has rated is kept in the
// save store, and once rated the level-gated entry never shows it again.
class PanelRating : public engine::Component {
public:
    static constexpr const char* kIsRatedKey = "PanelRating_IsRated";
    static constexpr const char* kIsCallShowRateKey = "PanelRating_IsCallShowRate";

    bool _isForceRateWhenSelect5Star = true;
    engine::Ref<engine::GameObject> _step1;   // the rating step
    engine::Ref<engine::GameObject> _step2;   // the feedback step
    std::vector<engine::Ref<engine::Button>> _btnArray;   // stars 0 … 4
    std::shared_ptr<engine::Sprite> _goldStar;
    std::shared_ptr<engine::Sprite> _silverStar;
    engine::Ref<engine::Button> _btnRate;
    engine::Ref<engine::Button> _btnLater;
    engine::Ref<engine::Button> _btnNever;
    engine::Ref<engine::Button> _btnNoThanks;
    engine::Ref<engine::Button> _btnGiveFeedback;
    int _rateCount = 0;   // index of the chosen star

    static bool IsRated();
    static void SetIsRated(bool v);
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool v);

    void Awake() override;

    // Shows the panel (when isShowImmediate) once `level` reaches the remote
    // level_show_rate and the player has not rated yet.
    bool ShowIfSatisfiedCondition(int level, bool isShowImmediate);
    bool ShowIfSatisfiedCondition(bool isShowImmediate);
    void Show();
    void Hide();
    void OnChooseStar(int star);
    void RateForUs(int rateCount);

    static void Reflect(engine::TypeInfo<PanelRating>& t);

private:
    engine::Routine ChooseRoutine();
    engine::Routine RateRoutine(int rateCount);
    void StartChoose();
    void SetAllStars(const std::shared_ptr<engine::Sprite>& sprite);
    void SetStar(size_t i, const std::shared_ptr<engine::Sprite>& sprite);
    void RateAndRemember();
    void DeclineAndHide();

    engine::RoutineHandle _choose;
};
