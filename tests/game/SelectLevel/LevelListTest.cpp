// The HUD and the level list: a level is open once the level before it is
// complete; the active room's entry carries the marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/SelectLevel/LevelBtn.h"
#include "game/SelectLevel/LevelSelectUI.h"
#include "game/UI/HUDManager.h"
#include "tests/game/SelectLevel/RoomRig.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// Pointers into RoomB's scene. They are refilled whenever RoomB is built, and the tests stop
// reading them once another room has loaded.
struct Entry {
    LevelBtn* btn = nullptr;
    engine::Button* button = nullptr;
    GameObject* lock = nullptr;
    GameObject* selected = nullptr;
};

// Starts in the middle of three levels with the first one complete, so a single list shows an open
// finished level, the open active one and a locked one.
class LevelList : public ::testing::Test {
protected:
    engine::testing::Harness h;
    roomtest::Services services;
    engine::Button *settingButton = nullptr, *listButton = nullptr, *backButton = nullptr;
    GameObject *settingPanel = nullptr, *listPanel = nullptr;
    std::vector<Entry> entries;

    void SetUp() override {
        // The order matters: levelIndex 0, 1 and 2 stand for RoomA, RoomB and RoomC, and each
        // level's lock depends on the one before it.
        services = roomtest::BootServices(
            h, {roomtest::Level("RoomA", {"lamp"}), roomtest::Level("RoomB", {"sofa"}), roomtest::Level("RoomC", {"cat"})});
        // Empty scenes are enough, since the tests check just the name of the active scene.
        h.RegisterScene("RoomA", [](engine::Scene&) {});
        h.RegisterScene("RoomC", [](engine::Scene&) {});
        h.RegisterScene("RoomB", [this](engine::Scene& s) {
            settingPanel = &s.CreateObject("SettingPanel");
            settingPanel->SetActive(false);
            listPanel = &s.CreateObject("LevelPanel");
            // The panel is hidden before its component is added, so the entries and the back
            // button are wired before the HUD button first shows it.
            listPanel->SetActive(false);
            LevelSelectUI& ui = listPanel->AddComponent<LevelSelectUI>();
            backButton = &s.CreateObject("Back", &listPanel->transform()).AddComponent<engine::Button>();
            ui.backBtn = *backButton;
            // Drops pointers from an earlier build, which a second load of RoomB would otherwise
            // leave in front of the new ones.
            entries.clear();
            for (int i = 0; i < 3; ++i) {
                GameObject& e = s.CreateObject("Level" + std::to_string(i), &listPanel->transform());
                Entry en;
                en.button = &s.CreateObject("Click", &e.transform()).AddComponent<engine::Button>();
                en.lock = &s.CreateObject("Lock", &e.transform());
                en.selected = &s.CreateObject("Selected", &e.transform());
                en.btn = &e.AddComponent<LevelBtn>();
                en.btn->levelIndex = i;
                en.btn->buttonClickArea = *en.button;
                en.btn->lockLayer = en.lock;
                en.btn->selectedState = en.selected;
                ui.buttons.push_back(*en.btn);
                entries.push_back(en);
            }
            GameObject& hud = s.CreateObject("HUD");
            settingButton = &s.CreateObject("Setting", &hud.transform()).AddComponent<engine::Button>();
            listButton = &s.CreateObject("Levels", &hud.transform()).AddComponent<engine::Button>();
            HUDManager& m = hud.AddComponent<HUDManager>();
            m.settingButton = *settingButton;
            m.settingPanel = settingPanel;
            m.levelSelectionButton = *listButton;
            m.levelSelectionPanel = listPanel;
        });
        // Completion is stored under "LevelComplete_" plus the scene name. It is written before
        // the room loads, so it is there when the list first opens.
        Prefs::SetInt("LevelComplete_RoomA", 1);
        engine::SceneManager::LoadScene("RoomB");
        h.StepFrame();
    }
    void OpenList() {
        listButton->Press();
        h.StepFrame();
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(LevelList, LevelsOpenInTurnAndTheActiveRoomIsMarked) {
    OpenList();
    EXPECT_TRUE(listPanel->activeSelf());
    EXPECT_EQ(h.audio().Count("click"), 1);

    struct Want {
        bool unlocked, selected;
    };
    // RoomA is first and open; RoomB is open because RoomA is complete, and marked as the active
    // room; RoomC is locked because RoomB isn't complete.
    const Want want[] = {{true, false}, {true, true}, {false, false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Entry& e = entries[i];
        EXPECT_EQ(e.btn->isUnlocked, want[i].unlocked);
        EXPECT_EQ(e.lock->activeSelf(), !want[i].unlocked);
        EXPECT_EQ(e.button->interactable, want[i].unlocked);
        EXPECT_EQ(e.selected->activeSelf(), want[i].selected);
        // The fixture sets just levelIndex, so `data` must have been looked up from it.
        EXPECT_TRUE(h.log().Contains(e.btn->data->sceneName));
    }
    EXPECT_TRUE(entries[0].btn->isCompleted);
    EXPECT_FALSE(entries[1].btn->isCompleted);

    // The locked entry ignores the tap; an open one loads its room directly.
    entries[2].button->Press();
    h.StepFrame();
    EXPECT_EQ(Active(), "RoomB");
    entries[0].button->Press();
    h.StepFrame();
    EXPECT_EQ(Active(), "RoomA");
    // Switching rooms from the list shows no interstitial.
    EXPECT_TRUE(services.ads->shown.empty());
    // Still the one click from opening the list: neither the locked nor the open entry adds a
    // sound.
    EXPECT_EQ(h.audio().Count("click"), 1);
}

// Locks are worked out when the list is shown, not once per room visit.
TEST_F(LevelList, BackClosesTheListAndReopeningRecomputesTheLocks) {
    OpenList();
    EXPECT_FALSE(entries[2].btn->isUnlocked);
    backButton->Press();
    h.StepFrame();
    EXPECT_FALSE(listPanel->activeSelf());
    EXPECT_EQ(h.audio().Count("click"), 2);

    // Saved while the list is closed, so RoomC's entry can change only through the reopening that
    // follows.
    Prefs::SetInt("LevelComplete_RoomB", 1);
    OpenList();
    EXPECT_TRUE(entries[2].btn->isUnlocked);
    EXPECT_FALSE(entries[2].lock->activeSelf());
    EXPECT_TRUE(entries[2].button->interactable);
    // The same entry that was locked on the first opening now loads its room, so the button itself
    // was unlocked and not just its picture.
    entries[2].button->Press();
    h.StepFrame();
    EXPECT_EQ(Active(), "RoomC");
}

// The two HUD buttons are independent: opening the settings leaves the level list closed and plays
// one click.
TEST_F(LevelList, SettingsButtonOpensItsPanelWithAClick) {
    settingButton->Press();
    h.StepFrame();
    EXPECT_TRUE(settingPanel->activeSelf());
    EXPECT_FALSE(listPanel->activeSelf());
    EXPECT_EQ(h.audio().Count("click"), 1);
}

}  // namespace
