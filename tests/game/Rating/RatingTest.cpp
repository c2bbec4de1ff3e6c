// The two rating popups: level gates, star choice, review and slide timing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/store/SaveStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/Ads/RemoteConfigControl.h"
#include "game/RatingCorvane/InAppReview.h"
#include "game/RatingCorvane/PanelRating.h"
#include "game/RatingZelq/ButtonScale.h"
#include "game/RatingZelq/RateManager.h"

namespace {

// Remote values as a previous run left them in the save store.
void RemoteValues(engine::Scene& scene, int64_t levelShowRate, bool offCountry = false) {
    // Stored first, so the values are already there when the component wakes at the end of this
    // function.
    engine::SaveStore::SaveLong("RemoteVariable_level_show_rate", levelShowRate);
    engine::SaveStore::SaveBool("RemoteVariable_show_rate_off_country", offCountry);
    engine::GameObject& obj = scene.CreateObject("RemoteConfig");
    // Kept inactive until the variable info is assigned, because the component wakes on
    // activation.
    obj.SetActive(false);
    obj.AddComponent<RemoteConfigControl>()._remoteVariableInfoSO = RemoteVariableInfoSO::CreateDefault();
    obj.SetActive(true);
}

// ------------------------------------------------------------ PanelRating --

struct Panel {
    // Members initialise in declaration order and the scene comes from the harness, so the harness
    // has to stay first.
    engine::testing::Harness h;
    engine::Scene& scene = h.NewScene("Home");
    std::shared_ptr<engine::Sprite> gold = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> silver = std::make_shared<engine::Sprite>();
    PanelRating* panel = nullptr;

    // Builds the panel fully wired but hidden; each test shows it through the panel's own calls.
    // The level is the remote gate, and force decides whether a fifth star starts the review by
    // itself.
    explicit Panel(int64_t levelShowRate = 5, bool force = true) {
        RemoteValues(scene, levelShowRate);
        scene.CreateObject("InAppReview").AddComponent<InAppReview>();
        engine::GameObject& root = scene.CreateObject("PanelRating");
        root.SetActive(false);
        panel = &root.AddComponent<PanelRating>();
        panel->_isForceRateWhenSelect5Star = force;
        panel->_step1 = &scene.CreateObject("Step1", &root.transform());
        panel->_step2 = &scene.CreateObject("Step2", &root.transform());
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& star = scene.CreateObject("Star" + std::to_string(i), &panel->_step1->transform());
            star.AddComponent<engine::Image>();
            // The position in the array is the star's number counted from zero, so index 2 is the
            // third star. GoldStars relies on this order too.
            panel->_btnArray.push_back(&star.AddComponent<engine::Button>());
        }
        auto button = [&](const char* name) { return &scene.CreateObject(name, &root.transform()).AddComponent<engine::Button>(); };
        panel->_btnRate = button("Rate");
        panel->_btnLater = button("Later");
        panel->_btnNever = button("Never");
        panel->_btnNoThanks = button("NoThanks");
        panel->_btnGiveFeedback = button("GiveFeedback");
        panel->_goldStar = gold;
        panel->_silverStar = silver;
    }
    bool shown() const { return panel->gameObject().activeSelf(); }
    // How many stars show the gold sprite, checking that they are the first ones.
    int GoldStars() const {
        int n = 0;
        // Must stay a reference: the index below is worked out from the element's address, and a
        // copy would have an unrelated one.
        for (auto& b : panel->_btnArray) {
            const bool isGold = b->gameObject().GetComponent<engine::Image>()->sprite == gold;
            // A gold star counts only when its index equals the number found so far. Gold at 0, 1
            // and 2 gives 3; gold at 0 and 2 gives -1, because only one has been counted on
            // reaching index 2.
            if (isGold && n == &b - &panel->_btnArray[0]) ++n;
            else if (isGold) return -1;
        }
        return n;
    }
};

TEST(PanelRating, LevelGateAndNeverAgain) {
    Panel p(5);
    EXPECT_FALSE(p.panel->ShowIfSatisfiedCondition(4, true));
    EXPECT_FALSE(p.shown());
    // A refused call must not leave the "called" flag behind; it appears only once the gate lets a
    // level through.
    EXPECT_FALSE(engine::SaveStore::HasKey(PanelRating::kIsCallShowRateKey));

    EXPECT_TRUE(p.panel->ShowIfSatisfiedCondition(5, true));
    EXPECT_TRUE(p.shown());
    // The key is spelled out here, so a change to the stored name, which would orphan saved
    // values, fails the test.
    EXPECT_TRUE(engine::SaveStore::LoadBool("PanelRating_IsCallShowRate"));
    EXPECT_EQ(p.GoldStars(), 0);
    EXPECT_FALSE(p.panel->_btnRate->interactable);
    EXPECT_TRUE(p.panel->_step1->activeSelf());
    EXPECT_FALSE(p.panel->_step2->activeSelf());

    p.panel->_btnNever->Press();
    EXPECT_FALSE(p.shown());
    EXPECT_TRUE(engine::SaveStore::LoadBool("PanelRating_IsRated"));
    // Level 6 passes the gate of 5, so only the saved rating can refuse it. The overload without a
    // level has to respect that rating as well.
    EXPECT_FALSE(p.panel->ShowIfSatisfiedCondition(6, true));
    EXPECT_FALSE(p.panel->ShowIfSatisfiedCondition(true));
    EXPECT_FALSE(p.shown());
}

TEST(PanelRating, LaterHidesWithoutRating) {
    Panel p(5);
    // Levels 7 and 8 both pass a gate of 5: the remote value is a minimum, not one exact level.
    ASSERT_TRUE(p.panel->ShowIfSatisfiedCondition(7, true));
    p.panel->_btnLater->Press();
    EXPECT_FALSE(p.shown());
    EXPECT_TRUE(p.panel->ShowIfSatisfiedCondition(8, false)) << "not rated: still allowed, shown only when asked";
    EXPECT_FALSE(p.shown());
}

TEST(PanelRating, ThirdStarLightsInTurnThenRatingOpensFeedback) {
    Panel p;
    p.panel->Show();
    p.panel->_btnArray[2]->Press();
    // Times are seconds since the press, placed between the 0.1 s steps so that frame rounding
    // can't change a count. The rate button must still be off once the third star is lit and come
    // on a little later.
    const struct {
        float at;
        int gold;
        bool rateEnabled;
    } timeline[] = {{0.05f, 1, false}, {0.15f, 2, false}, {0.25f, 3, false}, {0.4f, 3, true}};
    float now = 0;
    for (auto& t : timeline) {
        // The times are absolute but the harness takes a step, so this advances by 0.05, 0.1, 0.1
        // and 0.15.
        p.h.AdvanceSeconds(t.at - now);
        now = t.at;
        SCOPED_TRACE(t.at);
        EXPECT_EQ(p.GoldStars(), t.gold);
        EXPECT_EQ(p.panel->_btnRate->interactable, t.rateEnabled);
    }
    // Three stars lead to the feedback step: the panel stays open and is saved as rated, with no
    // review requested.
    p.panel->_btnRate->Press();
    p.h.StepFrame();
    EXPECT_TRUE(p.shown());
    EXPECT_FALSE(p.panel->_step1->activeSelf());
    EXPECT_TRUE(p.panel->_step2->activeSelf());
    EXPECT_TRUE(engine::SaveStore::LoadBool("PanelRating_IsRated"));
    EXPECT_FALSE(p.h.log().Contains("InAppReview: review requested"));
}

TEST(PanelRating, FifthStarReviewsAndClosesOnItsOwnWhenForced) {
    // Each pass builds a new panel, and the second expects no saved rating although the first one
    // saved it.
    for (bool force : {true, false}) {
        SCOPED_TRACE(force);
        Panel p(5, force);
        p.panel->Show();
        p.panel->_btnArray[4]->Press();
        p.h.AdvanceSeconds(0.55f);   // five stars lit, 0.1 s apart
        EXPECT_EQ(p.h.log().Contains("InAppReview: review requested"), force);
        EXPECT_EQ(engine::SaveStore::LoadBool("PanelRating_IsRated"), force);
        // This reaches 1.3 s after the press. With the review starting at about 0.5 s, the close
        // falls near 1.4 s, between this check and the one at 1.5 s.
        p.h.AdvanceSeconds(0.75f);
        EXPECT_TRUE(p.shown()) << "closes 0.9 s after the review starts";
        p.h.AdvanceSeconds(0.2f);
        EXPECT_EQ(p.shown(), !force);
    }
}

// ------------------------------------------------------------ RateManager --

struct Popup {
    engine::testing::Harness h;
    engine::Scene& scene = h.NewScene("Home");
    RateManager* rate = nullptr;
    engine::Button* backdrop = nullptr;

    // Builds the popup hidden and fully wired, so nothing in it wakes before a show call activates
    // the root. The level defaults to 10, which the slide test uses to open it.
    explicit Popup(int64_t levelShowRate = 10, bool offCountry = false) {
        RemoteValues(scene, levelShowRate, offCountry);
        // The name is what the popup writes into its game name text; the id goes into the store
        // page address.
        engine::Application::SetIdentity("Spotless", "com.studio.spotless");
        engine::GameObject& root = scene.CreateObject("RatePopup");
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>();
        rate = &root.AddComponent<RateManager>();
        rate->canvas = &root.AddComponent<engine::Canvas>();
        rate->canvasGroup = &root.AddComponent<engine::CanvasGroup>();
        auto child = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& g = scene.CreateObject(name, &root.transform());
            // Added to every child because the container and star row are fetched below by this
            // component type.
            g.AddComponent<engine::RectTransform>();
            return g;
        };
        backdrop = &child("Backdrop").AddComponent<engine::Button>();
        rate->btnBackdrop = backdrop;
        rate->container = child("Container").GetComponent<engine::RectTransform>();
        rate->starRow = child("StarRow").GetComponent<engine::RectTransform>();
        for (int i = 0; i < 5; ++i) rate->starsOn.push_back(&child("StarOn"));
        rate->feedbackObj = &child("Feedback");
        rate->titleObject = &child("Title");
        // Sits outside the popup's hierarchy, so the sliding container can't carry it along. Its
        // height of 300 is where the star row must end up.
        engine::GameObject& top = scene.CreateObject("TopPoint");
        top.transform().SetPosition({0, 300, 0});
        rate->topPoint = &top.transform();
        rate->objSubmitGray = &child("SubmitGray");
        rate->objSubmitGreen = &child("SubmitGreen");
        rate->gameNameText = &child("GameName").AddComponent<engine::Text>();
    }
    bool shown() const { return rate->gameObject().activeSelf(); }
    // Slide position of the container: -852 when hidden, 0 when fully in.
    float y() const { return rate->container->anchoredPosition().y; }
};

TEST(RateManager, LevelConditions) {
    // Level 6 passes as a multiple of 3. Level 10 leaves a remainder of 1, so only the remote
    // level can admit it, and 7 meets neither rule. The zero interval rows matter because an
    // integer remainder by zero is undefined, so the interval has to be checked before it is used.
    const struct {
        const char* name;
        int levelShowRate, level, interval;
        bool offCountry, rated, shows;
    } cases[] = {
        {"a multiple of the interval", 10, 6, 3, false, false, true},
        {"the remote level", 10, 10, 3, false, false, true},
        {"neither", 10, 7, 3, false, false, false},
        {"switched off for the country", 10, 10, 3, true, false, false},
        {"already rated", 10, 6, 3, false, true, false},
        {"no interval: only the remote level", 10, 10, 0, false, false, true},
        {"no interval: any other level", 10, 6, 0, false, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Popup p(c.levelShowRate, c.offCountry);
        if (c.rated) engine::SaveStore::SaveInt("RateManager_IsRated", 1);
        EXPECT_EQ(p.rate->ShowPopupWithLevelCondition(c.level, c.interval, nullptr), c.shows);
        EXPECT_EQ(p.shown(), c.shows);
        // A refusal must leave no trace: the popup stays hidden and the flag reads 0.
        EXPECT_EQ(engine::SaveStore::LoadInt("RateManager_IsCallShowRate"), c.shows ? 1 : 0);
    }
}

TEST(RateManager, SlidesInAndTheBackdropClosesOnlyAfterwards) {
    Popup p;
    int hidden = 0;
    ASSERT_TRUE(p.rate->ShowPopupWithLevelCondition(10, 3, [&hidden] { ++hidden; }));
    EXPECT_EQ(p.rate->gameNameText->text, "Spotless");
    EXPECT_FLOAT_EQ(p.y(), -852.0f);
    EXPECT_TRUE(p.rate->objSubmitGray->activeSelf());
    EXPECT_FALSE(p.rate->objSubmitGreen->activeSelf());
    p.h.AdvanceSeconds(0.1f);
    // Halfway between -852 and 0; the tolerance of 30 leaves room for whole frames.
    EXPECT_NEAR(p.y(), -426.0f, 30.0f);
    // Pressed mid-slide, this tap must be dropped rather than queued, or the popup would start to
    // close once it arrived.
    p.backdrop->Press();
    p.h.AdvanceSeconds(0.15f);
    EXPECT_TRUE(p.shown()) << "a tap during the slide-in does nothing";
    EXPECT_FLOAT_EQ(p.y(), 0.0f);
    EXPECT_FLOAT_EQ(p.rate->canvasGroup->alpha, 1.0f);

    // The same press now starts the slide-out. The popup stays active while it moves, and the
    // callback waits until the end, where it runs once.
    p.backdrop->Press();
    p.h.AdvanceSeconds(0.1f);
    EXPECT_TRUE(p.shown());
    EXPECT_EQ(hidden, 0);
    p.h.AdvanceSeconds(0.15f);
    EXPECT_FALSE(p.shown());
    EXPECT_FALSE(p.rate->canvas->enabled());
    // The container is left at its starting offset, ready for the next slide-in.
    EXPECT_FLOAT_EQ(p.y(), -852.0f);
    EXPECT_EQ(hidden, 1);
}

TEST(RateManager, StarChoice) {
    // Star values count from zero: 2 lights indices 0 to 2, and 4 lights all five. Only the top
    // star leads to the review.
    for (int value : {2, 4}) {
        SCOPED_TRACE(value);
        Popup p;
        p.rate->ShowPopup();
        // Lets the slide-in finish, so the movement checked later comes from the star choice.
        p.h.AdvanceSeconds(0.3f);
        p.rate->OnStarClick(value);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p.rate->starsOn[static_cast<size_t>(i)]->activeSelf(), i <= value) << i;
        EXPECT_FALSE(p.rate->objSubmitGray->activeSelf());
        EXPECT_TRUE(p.rate->objSubmitGreen->activeSelf());
        p.h.AdvanceSeconds(0.3f);
        // A lower choice opens the feedback part and hides the title, and the rating stays
        // unsaved. The top choice saves it and closes the popup within the same 0.3 s.
        if (value < 4) {
            EXPECT_TRUE(p.shown());
            EXPECT_TRUE(p.rate->showFB);
            EXPECT_FALSE(p.rate->titleObject->activeSelf());
            EXPECT_FLOAT_EQ(p.rate->feedbackObj->transform().localScale().x, 1.0f);
            // World position, compared with the top point; converting through the parent
            // transforms can leave a small rounding error.
            EXPECT_NEAR(p.rate->starRow->transform().position().y, 300.0f, 1e-3f);
            EXPECT_EQ(engine::SaveStore::LoadInt("RateManager_IsRated"), 0);
        } else {
            EXPECT_FALSE(p.shown());
            EXPECT_TRUE(p.h.log().Contains("RateManager: review requested"));
            EXPECT_EQ(engine::SaveStore::LoadInt("RateManager_IsRated"), 1);
        }
    }
}

TEST(RateManager, StorePageEscapesThePackageId) {
    Popup p;
    // In the second id, & becomes %26, = becomes %3D and / becomes %2F, while dots stay. Left as
    // it is, the & would end the id and begin another query parameter.
    const struct {
        const char* id;
        const char* url;
    } cases[] = {{"com.studio.spotless", "market://details?id=com.studio.spotless"},
                 {"com.x&id=evil/../y", "market://details?id=com.x%26id%3Devil%2F..%2Fy"}};
    for (auto& c : cases) {
        // The identity changes after the popup is built, so the address has to be made from the id
        // current at the time of the call.
        engine::Application::SetIdentity("Spotless", c.id);
        p.rate->DirectlyOpen();
        // Stops the test here if nothing was opened, since back() on an empty list is undefined.
        ASSERT_FALSE(engine::Application::openedURLs().empty());
        EXPECT_EQ(engine::Application::openedURLs().back(), c.url);
    }
}

// ------------------------------------------------------------ ButtonScale --

TEST(ButtonScale, GrowsWhileHeldOnUnscaledTime) {
    engine::testing::Harness h;
    engine::GameObject& b = h.NewScene("Home").CreateObject("Button");
    ButtonScale& s = b.AddComponent<ButtonScale>();
    EXPECT_FLOAT_EQ(b.transform().localScale().y, 1.0f);
    // Scaled time stands still from here on, so any change in size has to come from the unscaled
    // clock.
    engine::Time::SetTimeScale(0.0f);
    engine::PointerEventData e;
    s.OnPointerDown(e);
    // Half of the 0.1 s needed, so the scale should be near 1.05, strictly between both ends.
    h.AdvanceSeconds(0.05f);
    EXPECT_GT(b.transform().localScale().x, 1.0f);
    EXPECT_LT(b.transform().localScale().x, 1.1f) << "0.1 scale units at 1 a second take 0.1 s";
    // Leaving shrinks the button but doesn't end the press, which is why entering again below
    // makes it grow.
    s.OnPointerExit(e);
    h.AdvanceSeconds(0.2f);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
    s.OnPointerEnter(e);
    // Twice the time a full change takes, so the exact end value can be checked.
    h.AdvanceSeconds(0.2f);
    EXPECT_FLOAT_EQ(b.transform().localScale().z, 1.1f);
    // Releasing ends the press, so the last enter has nothing to resume and the scale stays at 1.
    s.OnPointerUp(e);
    h.AdvanceSeconds(0.2f);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
    s.OnPointerEnter(e);
    h.AdvanceSeconds(0.2f);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f) << "entering without a press does nothing";
}

}  // namespace
