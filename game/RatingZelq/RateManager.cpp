/*
 * Shows a rating popup and turns the chosen star into a feedback step or a review request.
 * ShowPopup resets the panel, slides and fades it in on sequence1, and attaches the backdrop's
 * close handler once that has finished. HidePopup plays the reverse on the same sequence, then
 * deactivates the object and runs the stored onHide callback. The feedback animation runs
 * separately on sequence2, and the two flags are kept in the save store.
 */
#include "game/RatingZelq/RateManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/Ads/RemoteConfigControl.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The package id goes into a URL: anything but its own characters is escaped.
std::string EscapeForQuery(const std::string& s) {
    std::string out;
    // Read as unsigned so that a byte above 127 stays positive; a negative value would print as
    // more than two hex digits.
    for (unsigned char c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
            c == '-') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero: a space becomes %20.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}
}  // namespace

// Stored as 0 or 1, and a missing key reads as not rated.
bool RateManager::IsRated() { return engine::SaveStore::LoadInt(kIsRatedKey, 0) != 0; }
void RateManager::SetIsRated(bool v) { engine::SaveStore::SaveInt(kIsRatedKey, v ? 1 : 0); }
bool RateManager::IsCallShowRate() { return engine::SaveStore::LoadInt(kIsCallShowRateKey, 0) != 0; }
void RateManager::SetIsCallShowRate(bool v) { engine::SaveStore::SaveInt(kIsCallShowRateKey, v ? 1 : 0); }

void RateManager::Start() { reviewRoutine = StartRoutine(InitReview(false)); }

void RateManager::OnDestroy() {
    // Both sequences animate objects of the popup, so they are stopped together with the
    // component.
    sequence1.Kill();
    sequence2.Kill();
}

// Returns true only when the popup was opened. The remote switch and an earlier rating both block
// it before the level is looked at. The remote level must match exactly, while PanelRating treats
// it as a minimum.
bool RateManager::ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow, std::function<void()> hideCallback) {
    if (RemoteBool(EnumRemoteVarible::show_rate_off_country)) return false;
    if (IsRated()) return false;
    // A zero or negative interval means no repeat: only the remote level shows it.
    const bool atLevel = curLevel == RemoteLong(EnumRemoteVarible::level_show_rate);
    // An interval of 5 matches levels 5, 10 and 15, and level 0 as well. The test for a positive
    // interval comes first because a remainder by zero is undefined.
    const bool atInterval = intervalLevelShow > 0 && curLevel % intervalLevelShow == 0;
    if (!atLevel && !atInterval) return false;
    ShowPopup(nullptr);
    // Stored after ShowPopup, which sets onHide itself and would overwrite a callback assigned
    // earlier.
    onHide = std::move(hideCallback);
    return true;
}

bool RateManager::ShowPopup(std::function<void()> hideCallback) {
    onHide = std::move(hideCallback);
    gameObject().SetActive(true);
    SetShown(objSubmitGray, true);
    SetShown(objSubmitGreen, false);
    if (gameNameText) gameNameText->text = engine::Application::productName();
    for (auto& s : starsOn) SetShown(s, false);
    showFB = false;
    if (canvas) canvas->SetEnabled(true);
    // Starts one panel height below the resting position of 0: with a panelHeight of 800 the slide
    // runs from -800 to 0.
    SetContainerY(-panelHeight);
    // Also stops a hide still in progress, whose completion would deactivate the popup just
    // reopened.
    sequence1.Kill();
    engine::Ref<RateManager> self(this);
    auto alpha = engine::tween::Float(0.0f, 1.0f, effectTime, [self](float a) {
        if (self && self->canvasGroup) self->canvasGroup->alpha = a;
    });
    sequence1 = engine::tween::Sequence().Append(alpha);
    if (container) {
        auto slide = engine::tween::To([self] { return self && self->container ? self->container->anchoredPosition().y : 0.0f; },
                                       [self](float y) { if (self) self->SetContainerY(y); }, 0.0f, effectTime)
                         .SetEase(engine::tween::Ease::Linear);
        sequence1.Join(slide);
    }
    // The backdrop gets its handler only when the popup is fully in, so a tap on it during the
    // opening doesn't close it.
    sequence1.OnComplete([self] {
        if (self && self->btnBackdrop) self->btnBackdrop->onClick.AddListener(self.get(), &RateManager::HidePopup);
    });
    SetIsCallShowRate(true);
    return true;
}

void RateManager::HidePopup() {
    // Removed at once, so a second tap can't restart the hiding and the next showing doesn't add a
    // handler on top of this one.
    if (btnBackdrop) btnBackdrop->onClick.RemoveAllListeners();
    // An opening cut short here never reaches its completion, which would attach the backdrop
    // handler again.
    sequence1.Kill();
    engine::Ref<RateManager> self(this);
    sequence1 = engine::tween::Sequence();
    if (container) {
        auto slide = engine::tween::To([self] { return self && self->container ? self->container->anchoredPosition().y : 0.0f; },
                                       [self](float y) { if (self) self->SetContainerY(y); }, -panelHeight, effectTime)
                         .SetEase(engine::tween::Ease::Linear);
        sequence1.Append(slide);
    }
    auto alpha = engine::tween::Float(1.0f, 0.0f, effectTime, [self](float a) {
        if (self && self->canvasGroup) self->canvasGroup->alpha = a;
    });
    // With a container the fade runs alongside the slide; without one it is the first entry of the
    // sequence.
    if (container) sequence1.Join(alpha);
    else sequence1.Append(alpha);
    sequence1.OnComplete([self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        if (self->canvas) self->canvas->SetEnabled(false);
        // Moved out and cleared before the call, so the callback runs once, and one that reopens
        // the popup can store a new onHide without losing it. The explicit nullptr is needed
        // because a moved-from std::function has an unspecified content.
        if (auto done = std::move(self->onHide)) {
            self->onHide = nullptr;
            done();
        }
    });
}

// The value is a zero-based index: 2 lights stars 0 to 2 and leads to feedback, 4 lights stars 0
// to 4 and asks for the review.
void RateManager::OnStarClick(int value) {
    SetShown(objSubmitGray, false);
    SetShown(objSubmitGreen, true);
    for (size_t i = 0; i < starsOn.size(); ++i) SetShown(starsOn[i], static_cast<int>(i) <= value);
    if (value > 3) {
        RateAndReview();
        // Feedback doesn't set this flag, so a player who gave few stars can be asked again at a
        // later level.
        SetIsRated(true);
    } else {
        ShowFeedback();
    }
}

void RateManager::ShowFeedback() {
    // Lets the feedback animation start once per showing, as ShowPopup clears the flag; further
    // low choices change only the lit stars.
    if (showFB) return;
    showFB = true;
    if (feedbackObj) feedbackObj->transform().SetLocalScale({0, 0, 0});
    SetShown(titleObject, false);
    sequence2.Kill();
    // The star row moves to topPoint while the feedback object grows from the zero scale set
    // above.
    sequence2 = engine::tween::Sequence();
    if (starRow && topPoint)
        sequence2.Append(engine::tween::Move(starRow->transform(), topPoint->position(), effectTime)
                             .SetEase(engine::tween::Ease::Linear));
    if (feedbackObj)
        sequence2.Join(engine::tween::Scale(feedbackObj->transform(), 1.0f, effectTime).SetEase(engine::tween::Ease::Linear));
}

void RateManager::RateAndReview() {
    // Started while the object is still active; HidePopup deactivates it only when its closing
    // animation ends.
    StartRoutine(LaunchReview());
    HidePopup();
}

// Opens the store page for this application's identifier, leaving the popup and the rated flag as
// they are.
void RateManager::DirectlyOpen() {
    engine::Application::OpenURL("market://details?id=" + EscapeForQuery(engine::Application::identifier()));
}

// No review flow to prepare on this platform.
engine::Routine RateManager::InitReview(bool) { co_return; }

engine::Routine RateManager::LaunchReview() {
    // Lets the current frame finish before the request is logged.
    co_await engine::WaitForEndOfFrame{};
    engine::Log::Info("RateManager: review requested");
}

void RateManager::SetContainerY(float y) {
    if (!container) return;
    // The position is read, changed and written back whole, so x keeps its value.
    engine::Vector2 p = container->anchoredPosition();
    p.y = y;
    container->SetAnchoredPosition(p);
}

void RateManager::Reflect(engine::TypeInfo<RateManager>& t) {
    t.Base<engine::Component>();
    t.Field("starsOn", &RateManager::starsOn);
    t.Field("starRow", &RateManager::starRow);
    t.Field("feedbackObj", &RateManager::feedbackObj);
    t.Field("titleObject", &RateManager::titleObject);
    t.Field("container", &RateManager::container);
    t.Field("topPoint", &RateManager::topPoint);
    t.Field("canvas", &RateManager::canvas);
    t.Field("canvasGroup", &RateManager::canvasGroup);
    t.Field("btnBackdrop", &RateManager::btnBackdrop);
    t.Field("objSubmitGray", &RateManager::objSubmitGray);
    t.Field("objSubmitGreen", &RateManager::objSubmitGreen);
    t.Field("gameNameText", &RateManager::gameNameText);
    t.Field("effectTime", &RateManager::effectTime);
    t.Field("showFB", &RateManager::showFB);
    t.Field("panelHeight", &RateManager::panelHeight);
    // The cast selects the overload without parameters, because the bare name would be ambiguous.
    t.Method("ShowPopup", static_cast<void (RateManager::*)()>(&RateManager::ShowPopup));
    t.Method("HidePopup", &RateManager::HidePopup);
    t.Method("ShowFeedback", &RateManager::ShowFeedback);
    t.Method("RateAndReview", &RateManager::RateAndReview);
    t.Method("DirectlyOpen", &RateManager::DirectlyOpen);
}

ENGINE_REGISTER_TYPE(RateManager, "RateManager")
