// The room levels as shipped (the rooms and the yard): boot to the first
// unfinished level, the items' dirty pictures and chosen looks, the item
// buttons, a whole room completed across a restart, the level list's locks
// and the settings switches.
// The item scenes are stand-ins here: each holds only its finish button.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/GameCore/LevelManager.h"
#include "game/Loading/LoadingScreen.h"
#include "game/SelectLevel/LevelButton.h"
#include "game/SelectLevel/RoomItem.h"
#include "game/UI/FinalButton.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// One row holds the different spellings of one item. The id goes into stored keys such as
// ItemComplete_fireplace, key into object names such as OldFireplace, and scene is what gets
// loaded ("FirePlace"), so none of the three can be derived from another.
struct Item {
    const char* id;
    const char* key;     // object names: Old<Key>, <Key>Look1, <Key>Button
    const char* scene;   // the item's scene
    const char* room;
};
// The tests address rows by index, so the order matters: 0 to 2 belong to Level2_Room, 3 and 4 to
// Level3_Room, 5 to Level4_Room. The first test also takes each item's look from the parity of its
// index.
const std::array<Item, 6> kItems = {{
    {"fireplace", "Fireplace", "FirePlace", "Level2_Room"},
    {"sofa", "Sofa", "Sofa", "Level2_Room"},
    {"window", "Window", "Window", "Level2_Room"},
    {"wall", "Wall", "Wall", "Level3_Room"},
    {"rug", "Rug", "Rug", "Level3_Room"},
    {"pool", "Pool", "Pool", "Level4_Room"},
}};
const std::array<const char*, 4> kRooms = {"Level1_Room", "Level2_Room", "Level3_Room", "Level4_Room"};

std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
// An absent key reads as 0, the same as a stored 0, so an expectation of 0 means "not set to
// anything else".
int Key(const std::string& k) { return engine::Prefs::GetInt(k, 0); }

struct Rooms : ::testing::Test {
    engine::testing::Harness h;

    // The stubs have to be registered before a test opens an item. The restart test registers them
    // again after its first restart, and leaves that out for the later boots because those open no
    // item.
    Rooms() { StubItemScenes(); }

    // Each item scene reduced to its look-2 finish button, wired as the
    // item scenes wire theirs.
    void StubItemScenes() {
        for (const Item& it : kItems)
            h.RegisterScene(it.scene, [it](engine::Scene& s) {
                // The builder runs when the scene is loaded, after the loop has moved on, so the
                // lambda holds its own copy of the row.
                FinalButton& b = s.CreateObject("Look2").AddComponent<FinalButton>();
                b.id = it.id;
                // Restore and the restart test count on this index: after the button is selected,
                // Shown must return 2 for the item.
                b.index = 2;
                b.backTo = it.room;
            });
    }
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met on the final frame still counts. It runs twice when it
    // succeeds early, so it must have no side effects.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) h.StepFrame();
        return done();
    }
    // A failed ASSERT in here returns from this helper and not from the test, which is why callers
    // check HasFatalFailure() right after it.
    void Boot(const std::string& room) {
        Bootstrapper3rd::Execute();
        engine::SceneManager::LoadScene("Boot");
        // Both halves are needed: the room can be active while the loading screen still reports
        // loading. The instance is not read until the room is active, because && stops at the
        // first false.
        ASSERT_TRUE(StepUntil([&] { return Active() == room && !LoadingScreen::instance->Loading(); }))
            << "booted to " << Active() << "\n" << h.log().Dump();
        h.StepFrame();
    }
    // Goes straight to the room, past Boot and its choice of level, so a test can visit rooms
    // whose earlier levels are not complete.
    void Open(const std::string& room) {
        engine::SceneManager::LoadScene(room);
        h.StepFrame();
        ASSERT_EQ(Active(), room) << h.log().Dump();
    }
    // Searches the active scene's object list whatever the active state, which lets the tests read
    // hidden pictures and closed panels. The first match in list order wins, and a missing name
    // throws instead of returning null.
    engine::GameObject& Get(const std::string& name) {
        for (auto& o : engine::SceneManager::GetActiveScene().objects())
            if (o->name == name) return *o;
        throw std::runtime_error("no object " + name + " in " + Active());
    }
    // Looks at direct children and no deeper. Names such as "Tile" and "Selected" repeat under
    // every level entry, so Get would return the same first match for each of them.
    static engine::GameObject& Child(engine::GameObject& o, const std::string& name) {
        for (int i = 0; i < o.transform().childCount(); ++i) {
            engine::GameObject& c = o.transform().GetChild(i)->gameObject();
            if (c.name == name) return c;
        }
        throw std::runtime_error("no child " + name + " under " + o.name);
    }
    // For objects placed in the world, such as the item buttons, whose position has to pass
    // through the camera to become a touch point. UiCentre uses the corners as screen points
    // directly.
    Vector2 WorldPx(Vector3 w) const {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(w);
        return {p.x, p.y};
    }
    static Vector2 UiCentre(engine::GameObject& o) {
        // Corners 0 and 2 are diagonal, so their average is the centre: (100, 40) and (300, 120)
        // give (200, 80).
        const std::array<Vector3, 4> c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    void TapUi(const std::string& name) { h.touch(0).Tap(UiCentre(Get(name))); }
    // Taps the item's button in its room and waits for its scene; then
    // picks look 2 there, which brings the room back.
    void Restore(const Item& it) {
        h.touch(0).Tap(WorldPx(Get(std::string(it.key) + "Button").transform().position()));
        ASSERT_TRUE(StepUntil([&] { return Active() == it.scene; })) << it.id << "\n" << h.log().Dump();
        h.StepFrame();
        // The stub has a FinalButton but no RectTransform to aim a tap at, so the handler is
        // called directly. It is the one FinalButton in that scene, which makes the search
        // unambiguous.
        engine::FindObjectOfType<FinalButton>()->OnSelect();
        ASSERT_TRUE(StepUntil([&] { return Active() == it.room; }, 10)) << h.log().Dump();
        h.StepFrame();
    }
    // Which of the item's pictures are shown: 0 the dirty one, k look k; -1 a mix.
    int Shown(const Item& it) {
        const std::string k = it.key;
        // Reads each picture's own flag, not its parents'. Exactly one flag must be on to get 0, 1
        // or 2; none on, or the old picture together with a look, ends in -1.
        const bool old = Get("Old" + k).activeSelf(), l1 = Get(k + "Look1").activeSelf(), l2 = Get(k + "Look2").activeSelf();
        if (old && !l1 && !l2) return 0;
        if (!old && l1 && !l2) return 1;
        if (!old && !l1 && l2) return 2;
        return -1;
    }
};

// Runs in two phases: all items with nothing stored, then all items with completion and look keys
// written straight to Prefs, without playing the item scenes. Opening the unfinished rooms in the
// first phase must not use up the one-time effect that the second phase expects.
TEST_F(Rooms, EachItemShowsItsDirtyPictureThenTheChosenLookWithTheEffectOnlyTheFirstTime) {
    for (const Item& it : kItems) {
        SCOPED_TRACE(it.id);
        Open(it.room);
        // Scene data: the room object, its button and the room's level agree.
        auto* roomItem = Get(it.key).GetComponent<RoomItem>();
        // These pointers are dereferenced below, so a null has to end the test here.
        ASSERT_TRUE(roomItem && roomItem->ItemData);
        EXPECT_EQ(roomItem->ItemData->id, it.id);
        ASSERT_TRUE(roomItem->levelButton);
        EXPECT_EQ(roomItem->levelButton->sceneToLoad, it.scene);
        ASSERT_TRUE(LevelManager::Instance);
        // Compares pointers, not ids: a second ItemData that merely carried the same id would not
        // count as listed.
        bool listed = false;
        for (auto& level : LevelManager::Instance->allLevels)
            if (level->sceneName == it.room)
                for (auto& item : level->items) listed |= item.get() == roomItem->ItemData.get();
        EXPECT_TRUE(listed) << "the room's LevelData does not hold the room object's ItemData";

        EXPECT_EQ(Shown(it), 0);
        EXPECT_TRUE(roomItem->levelButton->unCompleteIcon->activeSelf());
        EXPECT_FALSE(roomItem->levelButton->completeIcon->activeSelf());
    }

    // Looks chosen in the item scenes: alternate 1 and 2.
    for (size_t i = 0; i < kItems.size(); ++i) {
        engine::Prefs::SetInt(std::string("ItemComplete_") + kItems[i].id, 1);
        // Gives fireplace 1, sofa 2, window 1, wall 2, rug 1 and pool 2, so Level2_Room and
        // Level3_Room each show both looks at once.
        engine::Prefs::SetInt(std::string("Item_") + kItems[i].id, int(i % 2) + 1);
    }
    // With visits as the outer loop, the other two rooms are loaded between two visits to the same
    // one, so the effect has to stay off across real scene changes.
    for (int visit = 0; visit < 2; ++visit)
        for (const char* room : {"Level2_Room", "Level3_Room", "Level4_Room"}) {
            Open(room);
            for (size_t i = 0; i < kItems.size(); ++i) {
                const Item& it = kItems[i];
                // Wrapping one side in std::string makes this compare text; two const char* would
                // compare addresses.
                if (it.room != std::string(room)) continue;
                SCOPED_TRACE(std::string(it.id) + (visit ? ", second visit" : ", first visit"));
                EXPECT_EQ(Shown(it), int(i % 2) + 1);
                auto* roomItem = Get(it.key).GetComponent<RoomItem>();
                EXPECT_FALSE(roomItem->levelButton->unCompleteIcon->activeSelf());
                EXPECT_TRUE(roomItem->levelButton->completeIcon->activeSelf());
                engine::ParticleSystem& effect = *roomItem->respawmEffect;
                EXPECT_EQ(effect.gameObject().activeSelf(), visit == 0);
                EXPECT_EQ(effect.particleCount() > 0, visit == 0);
                EXPECT_EQ(Key(std::string("FirstCompleted") + it.id), 1);
            }
        }
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(Rooms, EveryItemButtonFliesToItsItemAndOpensItsScene) {
    // With the first level stored as complete, boot has to land in Level2_Room.
    engine::Prefs::SetInt("LevelComplete_Level1_Room", 1);
    Boot("Level2_Room");
    if (HasFatalFailure()) return;
    for (const Item& it : kItems) {
        SCOPED_TRACE(it.id);
        // The loop ends by reopening the item's room, so this loads a room just when the next item
        // lives elsewhere: at the wall and at the pool.
        if (Active() != it.room) Open(it.room);
        engine::GameObject& button = Get(std::string(it.key) + "Button");
        h.touch(0).Tap(WorldPx(button.transform().position()));
        // Checked before any further frame is stepped here, while the room and its button are
        // still the active scene.
        EXPECT_TRUE(button.GetComponent<LevelButton>()->isClicked);
        ASSERT_TRUE(StepUntil([&] { return Active() == it.scene; })) << h.log().Dump();
        // Leaves the item scene without picking a look, so its finish button never runs.
        Open(it.room);
    }
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(Rooms, RestoringEveryItemOfTheSecondRoomCompletesItAcrossARestartAndLaterBootsOpenTheNextLevels) {
    engine::Prefs::SetInt("LevelComplete_Level1_Room", 1);
    Boot("Level2_Room");
    if (HasFatalFailure()) return;
    for (const Item& it : {kItems[0], kItems[1]}) {
        Restore(it);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Shown(it), 2) << it.id;
        EXPECT_EQ(Key(std::string("ItemComplete_") + it.id), 1);
    }
    // Two of the three items are done, which must not yet complete the level.
    EXPECT_EQ(Key("LevelComplete_Level2_Room"), 0);

    // A new run: the room's own manager reads the two finished items back,
    // so the third one completes the level.
    h.Restart();
    StubItemScenes();
    Boot("Level2_Room");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(kItems[0]), 2);
    EXPECT_EQ(Shown(kItems[1]), 2);
    EXPECT_EQ(Shown(kItems[2]), 0);
    Restore(kItems[2]);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(h.log().Contains("LEVEL COMPLETE: Level2_Room"));
    EXPECT_EQ(Key("LevelComplete_Level2_Room"), 1);
    EXPECT_EQ(Key("LevelComplete_Level3_Room"), 0);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();

    h.Restart();
    // Levels 1 and 2 are now stored as complete, the second by the game itself, so the first
    // unfinished one is the third.
    Boot("Level3_Room");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(kItems[3]), 0);
    EXPECT_EQ(Shown(kItems[4]), 0);

    // With the third level complete too, the yard opens.
    h.Restart();
    // Writes the level's key alone; the wall and the rug were never restored in this test. Boot
    // must therefore go by the level key to reach the yard.
    engine::Prefs::SetInt("LevelComplete_Level3_Room", 1);
    Boot("Level4_Room");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(kItems[5]), 0);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(Rooms, TheLevelListLocksALevelUntilTheOneBeforeIsComplete) {
    Boot("Level1_Room");
    if (HasFatalFailure()) return;
    struct Entry {
        bool locked, selected;
    };
    // Compares all four entries with the wanted states. A locked entry must both show its lock and
    // have a tile that is not interactable; selected marks the room now open, independently of the
    // locks.
    auto expectList = [&](std::array<Entry, 4> want) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("Level" + std::to_string(i + 1));
            engine::GameObject& entry = Get("Level" + std::to_string(i + 1));
            engine::GameObject& tile = Child(entry, "Tile");
            EXPECT_EQ(Child(tile, "Lock").activeSelf(), want[i].locked);
            EXPECT_EQ(tile.GetComponent<engine::Button>()->interactable, !want[i].locked);
            EXPECT_EQ(Child(entry, "Selected").activeSelf(), want[i].selected);
        }
    };
    TapUi("LevelsButton");
    ASSERT_TRUE(Get("LevelSelectPanel").activeSelf());
    expectList({{{false, true}, {true, false}, {true, false}, {true, false}}});
    TapUi("BackButton");

    // As the cat's finish button would.
    engine::Prefs::SetInt("LevelComplete_Level1_Room", 1);
    TapUi("LevelsButton");
    // The new key shows after the list is opened again: level 2 loses its lock, while the
    // selection stays on level 1 because the room has not changed.
    expectList({{{false, true}, {false, false}, {true, false}, {true, false}}});
    h.touch(0).Tap(UiCentre(Child(Get("Level2"), "Tile")));
    ASSERT_TRUE(StepUntil([] { return Active() == "Level2_Room"; }, 5)) << h.log().Dump();
    h.StepFrame();
    TapUi("LevelsButton");
    expectList({{{false, false}, {false, true}, {true, false}, {true, false}}});

    h.touch(0).Tap(UiCentre(Child(Get("Level3"), "Tile")));   // locked: nothing
    // Gives a wrongly accepted tap time to load the room before the check that nothing happened.
    h.StepFrames(3);
    EXPECT_EQ(Active(), "Level2_Room");
    TapUi("BackButton");
    EXPECT_FALSE(Get("LevelSelectPanel").activeSelf());

    // Once the second level is complete the list, opened again, lets the player in.
    engine::Prefs::SetInt("LevelComplete_Level2_Room", 1);
    TapUi("LevelsButton");
    expectList({{{false, false}, {false, true}, {false, false}, {true, false}}});
    h.touch(0).Tap(UiCentre(Child(Get("Level3"), "Tile")));
    ASSERT_TRUE(StepUntil([] { return Active() == "Level3_Room"; }, 5)) << h.log().Dump();
    h.StepFrame();
    TapUi("LevelsButton");
    expectList({{{false, false}, {false, false}, {false, true}, {true, false}}});
    h.touch(0).Tap(UiCentre(Child(Get("Level4"), "Tile")));   // locked: nothing
    h.StepFrames(3);
    EXPECT_EQ(Active(), "Level3_Room");
    TapUi("BackButton");

    // The third level complete: the yard's entry opens it.
    engine::Prefs::SetInt("LevelComplete_Level3_Room", 1);
    TapUi("LevelsButton");
    expectList({{{false, false}, {false, false}, {false, true}, {false, false}}});
    h.touch(0).Tap(UiCentre(Child(Get("Level4"), "Tile")));
    ASSERT_TRUE(StepUntil([] { return Active() == "Level4_Room"; }, 5)) << h.log().Dump();
    h.StepFrame();
    TapUi("LevelsButton");
    expectList({{{false, false}, {false, false}, {false, false}, {false, true}}});
    h.touch(0).Tap(UiCentre(Child(Get("Level1"), "Tile")));
    ASSERT_TRUE(StepUntil([] { return Active() == "Level1_Room"; }, 5)) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(Rooms, EveryRoomsSettingsSwitchesFlipTheirStoredFlags) {
    Boot("Level1_Room");
    if (HasFatalFailure()) return;
    const std::array<std::pair<const char*, const char*>, 3> switches = {
        {{"SoundToggle", "sound"}, {"MusicToggle", "music"}, {"VibrationToggle", "vibra"}}};
    for (const char* room : kRooms) {
        SCOPED_TRACE(room);
        // Boot has already opened the first room, so that one is tested without a reload.
        if (Active() != room) Open(room);
        TapUi("SettingsButton");
        ASSERT_TRUE(Get("SettingsPanel").activeSelf());
        h.AdvanceSeconds(0.3f);   // the popup's open animation
        for (auto [toggle, key] : switches) {
            SCOPED_TRACE(key);
            engine::GameObject& t = Get(toggle);
            // Holds in every room because the loop leaves each switch on again; a flag left off in
            // one room would fail here in the next.
            EXPECT_TRUE(Child(t, "On").activeSelf());
            TapUi(toggle);
            EXPECT_EQ(Key(key), 0) << "switched off";
            EXPECT_FALSE(Child(t, "On").activeSelf());
            EXPECT_TRUE(Child(t, "Off").activeSelf());
            TapUi(toggle);
            // The fallback of -1 lets a failure message tell an absent flag from one stored as 0.
            EXPECT_EQ(engine::Prefs::GetInt(key, -1), 1) << "switched on";
            EXPECT_TRUE(Child(t, "On").activeSelf());
        }
        TapUi("CloseButton");
        // The panel is still allowed to be active just after the tap, so time has to pass before
        // it is expected to be hidden.
        h.AdvanceSeconds(0.3f);
        EXPECT_FALSE(Get("SettingsPanel").activeSelf());
    }
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
