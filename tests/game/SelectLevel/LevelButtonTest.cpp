// The item button: camera flight and zoom, the cover fade, the "Enter Level"
// interstitial and the item scene, once per room visit.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/SelectLevel/LevelButton.h"
#include "tests/game/SelectLevel/RoomRig.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class ItemButton : public ::testing::Test {
protected:
    engine::testing::Harness h;
    roomtest::Services services;
    engine::Camera* cam = nullptr;
    engine::Image* cover = nullptr;
    LevelButton* button = nullptr;
    int itemSceneLoads = 0;

    // withCamera false: the room has no main camera. withCover false: no fade
    // image. heldAds false: the kit's own ad layer, with no ad ever loaded.
    void OpenRoom(const std::string& sceneToLoad, bool withCamera = true, bool withCover = true,
                  bool heldAds = true) {
        services = roomtest::BootServices(h, {roomtest::Level("RoomA", {"sofa"})}, heldAds);
        h.RegisterScene("Sofa", [this](engine::Scene&) { ++itemSceneLoads; });
        h.RegisterScene("RoomA", [=, this](engine::Scene& s) {
            engine::GameObject& camObj = s.CreateObject("Main Camera");
            if (withCamera) camObj.tag = "MainCamera";
            camObj.transform().SetPosition({0, 0, -10});
            cam = &camObj.AddComponent<engine::Camera>();
            cam->orthographicSize = 8.0f;
            camObj.AddComponent<engine::Physics2DRaycaster>();
            s.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

            engine::GameObject& coverObj = s.CreateObject("Cover");
            cover = &coverObj.AddComponent<engine::Image>();
            cover->color = {0.1f, 0.2f, 0.3f, 1.0f};
            coverObj.SetActive(false);

            engine::GameObject& b = s.CreateObject("SofaButton");
            b.transform().SetPosition({2, 1, 0});
            b.AddComponent<engine::BoxCollider2D>().size = {1, 1};
            button = &b.AddComponent<LevelButton>();
            button->sceneToLoad = sceneToLoad;
            if (withCover) button->fadeImage = *cover;
        });
        engine::SceneManager::LoadScene("RoomA");
        h.StepFrame();
    }
    Vector2 ButtonOnScreen() const {
        Vector3 p = cam->WorldToScreenPoint({2, 1, 0});
        return {p.x, p.y};
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(ItemButton, QuickTapsRunOneSequenceThatEndsInTheItemScene) {
    OpenRoom("Sofa");
    EXPECT_EQ(cover->color.a, 0.0f);   // made clear on the first frame, colour kept
    EXPECT_EQ(cover->color.r, 0.1f);
    EXPECT_EQ(button->camStartSize, 8.0f);

    const Vector2 at = ButtonOnScreen();
    h.touch(0).Tap(at);
    EXPECT_TRUE(button->isClicked);   // the press reached the collider
    button->OnSelect();               // the UI binding as well
    h.touch(0).Tap(at);
    EXPECT_FALSE(button->GetComponent<engine::Collider2D>()->enabled());

    // Camera flight and zoom: 1.2 s (144 frames) from the first tap, 4 frames gone.
    h.StepFrames(138);
    EXPECT_LT(cam->orthographicSize, 3.6f);
    EXPECT_GT(cam->orthographicSize, 3.5f);
    EXPECT_FALSE(cover->gameObject().activeSelf());
    h.StepFrames(4);
    EXPECT_EQ(cam->transform().position(), (Vector3{2, 1, -10}));
    EXPECT_EQ(cam->orthographicSize, 3.5f);
    EXPECT_TRUE(cover->gameObject().activeSelf());

    // The cover fade: 1 s more, then the interstitial.
    h.StepFrames(108);
    EXPECT_GT(cover->color.a, 0.5f);
    EXPECT_LT(cover->color.a, 1.0f);
    EXPECT_TRUE(services.ads->shown.empty());
    h.StepFrames(24);
    EXPECT_EQ(cover->color.a, 1.0f);
    ASSERT_EQ(services.ads->shown, (std::vector<InterPlacementID>{InterPlacementID::Inter_NextLevel}));

    // The item scene waits for the ad to close.
    h.AdvanceSeconds(3.0f);
    EXPECT_EQ(Active(), "RoomA");
    services.ads->CloseInterstitial();
    h.StepFrame();
    EXPECT_EQ(Active(), "Sofa");
    EXPECT_EQ(itemSceneLoads, 1);
    EXPECT_EQ(services.ads->shown.size(), 1u);
}

TEST_F(ItemButton, WithoutCoverOrSceneNameTheAdIsAskedAfterTheFlightAndNothingLoads) {
    OpenRoom("", true, false);
    button->OnSelect();
    h.StepFrames(146);
    ASSERT_EQ(services.ads->shown.size(), 1u);
    services.ads->CloseInterstitial();
    h.StepFrames(2);
    EXPECT_EQ(Active(), "RoomA");
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(ItemButton, WithoutACameraTheTapIsSwallowed) {
    OpenRoom("Sofa", false);
    h.touch(0).Tap(ButtonOnScreen());   // no raycasting camera either: only the binding reaches it
    button->OnSelect();
    EXPECT_TRUE(button->isClicked);
    h.AdvanceSeconds(3.0f);
    EXPECT_TRUE(services.ads->shown.empty());
    EXPECT_FALSE(cover->gameObject().activeSelf());
    EXPECT_EQ(Active(), "RoomA");
}

// No interstitial loaded: the request's callback runs inside it.
TEST_F(ItemButton, NoAdLoadedOpensTheItemRightAfterTheFade) {
    OpenRoom("Sofa", true, true, false);
    button->OnSelect();
    h.StepFrames(262);   // 1.2 s + 1 s is 264 frames
    EXPECT_EQ(Active(), "RoomA");
    h.StepFrames(4);
    EXPECT_EQ(Active(), "Sofa");
    EXPECT_TRUE(h.log().Contains("[Admob] INTER [Inter_NextLevel]"));
}

}  // namespace
