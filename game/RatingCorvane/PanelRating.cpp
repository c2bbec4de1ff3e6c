/*
 * Runs the star panel from click to outcome. A star click stores its index in _rateCount and
 * starts ChooseRoutine, which lights the stars and unlocks the rate button; RateRoutine then
 * either switches to the feedback step or asks InAppReview and hides the panel. The two flags live
 * in the save store and outlast the session, while the chosen star is held in the component.
 */
#include "game/RatingCorvane/PanelRating.h"

#include "engine/store/SaveStore.h"
#include "game/Ads/RemoteConfigControl.h"
#include "game/RatingCorvane/InAppReview.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

bool PanelRating::IsRated() { return engine::SaveStore::LoadBool(kIsRatedKey, false); }
void PanelRating::SetIsRated(bool v) { engine::SaveStore::SaveBool(kIsRatedKey, v); }
bool PanelRating::IsCallShowRate() { return engine::SaveStore::LoadBool(kIsCallShowRateKey, false); }
void PanelRating::SetIsCallShowRate(bool v) { engine::SaveStore::SaveBool(kIsCallShowRateKey, v); }

void PanelRating::Awake() {
    for (size_t i = 0; i < _btnArray.size(); ++i) {
        if (!_btnArray[i]) continue;
        // Captured by value, so each listener keeps its own star index after the loop has ended.
        // The Ref beside it is tested on the click, as the panel may be gone by then.
        const int star = static_cast<int>(i);
        engine::Ref<PanelRating> self(this);
        _btnArray[i]->onClick.AddListener([self, star] {
            if (!self) return;
            self->_rateCount = star;
            self->StartChoose();
        });
    }
    if (_btnRate) _btnRate->onClick.AddListener(this, &PanelRating::RateAndRemember);
    if (_btnLater) _btnLater->onClick.AddListener(this, &PanelRating::Hide);
    // These three buttons save the rated flag just as a rating does, while the later button only
    // hides the panel and leaves the flag alone.
    for (auto* b : {&_btnNever, &_btnNoThanks, &_btnGiveFeedback})
        if (*b) (*b)->onClick.AddListener(this, &PanelRating::DeclineAndHide);
}

void PanelRating::RateAndRemember() {
    StartRoutine(RateRoutine(_rateCount));
    // Saved without waiting for the routine to finish, and also when the chosen star leads to
    // feedback rather than to the review.
    SetIsRated(true);
}

void PanelRating::DeclineAndHide() {
    SetIsRated(true);
    Hide();
}

bool PanelRating::ShowIfSatisfiedCondition(int level, bool isShowImmediate) {
    // A level below the remote threshold returns before the call-shown flag is saved.
    if (level < RemoteLong(EnumRemoteVarible::level_show_rate)) return false;
    return ShowIfSatisfiedCondition(isShowImmediate);
}

bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
    // Saved even for a player who has already rated: it records that the panel was asked for, not
    // that it appeared.
    SetIsCallShowRate(true);
    if (IsRated()) return false;
    if (isShowImmediate) Show();
    // True means the conditions hold; with isShowImmediate false the caller is left to call Show.
    return true;
}

void PanelRating::Show() {
    gameObject().SetActive(true);
    SetAllStars(_silverStar);
    // Locked until ChooseRoutine has lit the stars, so a _rateCount left from an earlier showing
    // can't be submitted.
    if (_btnRate) _btnRate->interactable = false;
    SetShown(_step1, true);
    SetShown(_step2, false);
}

void PanelRating::Hide() { gameObject().SetActive(false); }

void PanelRating::OnChooseStar(int star) {
    _rateCount = star;
    StartChoose();
}

// Goes straight to the outcome, without lighting stars or saving the rated flag.
void PanelRating::RateForUs(int rateCount) {
    _rateCount = rateCount;
    StartRoutine(RateRoutine(rateCount));
}

// A new choice restarts the lighting rather than racing the previous one.
void PanelRating::StartChoose() {
    StopRoutine(_choose);
    _choose = StartRoutine(ChooseRoutine());
}

engine::Routine PanelRating::ChooseRoutine() {
    SetAllStars(_silverStar);
    // Index 2 lights three stars 0.1 s apart and unlocks the rate button after about 0.3 s. The
    // size test stops at the last button, since SetStar doesn't check its index.
    for (int i = 0; i <= _rateCount && i < static_cast<int>(_btnArray.size()); ++i) {
        SetStar(static_cast<size_t>(i), _goldStar);
        co_await engine::WaitSeconds{0.1f};
    }
    if (_btnRate) _btnRate->interactable = true;
    // Index 4 is the fifth star: with this option set, the rating goes ahead without a press of
    // the rate button.
    if (_isForceRateWhenSelect5Star && _rateCount == 4) {
        StartRoutine(RateRoutine(4));
        SetIsRated(true);
    }
}

engine::Routine PanelRating::RateRoutine(int rateCount) {
    // The count is a zero-based index, so 0 to 3 mean one to four stars; the panel stays open on
    // the feedback step.
    if (rateCount <= 3) {
        SetShown(_step1, false);
        SetShown(_step2, true);
        co_return;
    }
    if (InAppReview* review = InAppReview::Instance.get()) review->StartRequestReview();
    // For index 4 this waits 4 * 0.1 + 0.5 = 0.9 s before hiding, whether or not a review
    // component was found.
    co_await engine::WaitSeconds{rateCount * 0.1f + 0.5f};
    Hide();
}

void PanelRating::SetAllStars(const std::shared_ptr<engine::Sprite>& sprite) {
    for (size_t i = 0; i < _btnArray.size(); ++i) SetStar(i, sprite);
}

// The index must be below the size of _btnArray; an empty slot or a button without an Image is
// skipped.
void PanelRating::SetStar(size_t i, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!_btnArray[i]) return;
    if (engine::Image* img = _btnArray[i]->gameObject().GetComponent<engine::Image>()) img->sprite = sprite;
}

void PanelRating::Reflect(engine::TypeInfo<PanelRating>& t) {
    t.Base<engine::Component>();
    t.Field("_isForceRateWhenSelect5Star", &PanelRating::_isForceRateWhenSelect5Star);
    t.Field("_step1", &PanelRating::_step1);
    t.Field("_step2", &PanelRating::_step2);
    t.Field("_btnArray", &PanelRating::_btnArray);
    t.Field("_goldStar", &PanelRating::_goldStar);
    t.Field("_silverStar", &PanelRating::_silverStar);
    t.Field("_btnRate", &PanelRating::_btnRate);
    t.Field("_btnLater", &PanelRating::_btnLater);
    t.Field("_btnNever", &PanelRating::_btnNever);
    t.Field("_btnNoThanks", &PanelRating::_btnNoThanks);
    t.Field("_btnGiveFeedback", &PanelRating::_btnGiveFeedback);
    t.Field("_rateCount", &PanelRating::_rateCount);
    t.Method("Show", &PanelRating::Show);
    t.Method("Hide", &PanelRating::Hide);
}

ENGINE_REGISTER_TYPE(PanelRating, "PanelRating")
