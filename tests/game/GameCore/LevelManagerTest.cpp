// Level and item progress: the persisted keys, the in-memory item flags and
// their loading when a manager is created in a room scene.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/LevelManager.h"

namespace {

using engine::Prefs;

// Builds levels in memory, creates a LevelManager over them in a named scene, and checks what it
// writes to Prefs and to the log. Progress lives in two places: the isCompleted flags on shared
// ItemData objects, and the Prefs keys, which outlive a restart. The tests keep the two apart,
// either by restarting with a fresh list or by setting flags and keys that disagree. The scene
// name passed at creation matters, because it decides which level's item flags are read back from
// Prefs.
std::shared_ptr<ItemData> Item(const std::string& id) {
    auto i = std::make_shared<ItemData>();
    i->id = id;
    return i;
}

// The items keep the order of ids, so tests can address them by index, as in levels[0]->items[1]
// for "sofa".
std::shared_ptr<LevelData> Level(const std::string& scene, std::vector<std::string> ids) {
    auto l = std::make_shared<LevelData>();
    l->sceneName = scene;
    for (auto& id : ids) l->items.push_back(Item(id));
    return l;
}

// A fresh list each time, as a new process would load it.
std::vector<std::shared_ptr<LevelData>> Levels() {
    return {Level("RoomA", {"lamp", "sofa", "rug"}), Level("RoomB", {"cat"}), Level("RoomC", {"pool"})};
}

// Pass a copied list to share its LevelData objects between managers, since the vector holds
// shared pointers; pass Levels() for flags that start out unset.
LevelManager& MakeManager(engine::testing::Harness& h, const std::string& sceneName,
                          std::vector<std::shared_ptr<LevelData>> levels) {
    engine::Scene& s = h.NewScene(sceneName);
    engine::GameObject& obj = s.CreateObject("LevelManager");
    // Awake runs as the component is added; the levels must be there first.
    s.BeginLoad();
    LevelManager& m = obj.AddComponent<LevelManager>();
    m.allLevels = std::move(levels);
    // Ending the load is what lets Awake run, now with allLevels filled in.
    s.EndLoad();
    return m;
}

struct RestartCase {
    const char* name;
    const char* sceneAfterRestart;   // where the new process creates its manager
    bool levelCompletes;
    // gtest calls this when it prints the parameter, so a failure shows the case name and not the
    // raw bytes of the struct.
    friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }
};

class LevelCompletionAfterRestart : public ::testing::TestWithParam<RestartCase> {};

// Two items restored in an earlier run; the third restored after a restart.
TEST_P(LevelCompletionAfterRestart, ThirdItemCompletesOnlyWhenFlagsWereLoaded) {
    const RestartCase& c = GetParam();
    engine::testing::Harness h;
    MakeManager(h, "Boot", Levels());
    LevelManager::Instance->CompleteItem("lamp");
    LevelManager::Instance->CompleteItem("sofa");
    h.StepFrame();
    // Two of RoomA's three items are done, so the level key must not be written yet.
    EXPECT_EQ(Prefs::GetInt("LevelComplete_RoomA", 0), 0);

    // The restart drops the in-memory flags, and the new Levels() list starts with them unset; the
    // Prefs keys for lamp and sofa remain.
    h.Restart();
    MakeManager(h, c.sceneAfterRestart, Levels());
    // In RoomA the manager has reloaded lamp and sofa, so rug is the third of three. In RoomB or
    // Boot those two flags are still false, so rug is saved but the level stays open.
    LevelManager::Instance->CompleteItem("rug");

    EXPECT_EQ(Prefs::GetInt("ItemComplete_rug", 0), 1);
    EXPECT_EQ(Prefs::GetInt("LevelComplete_RoomA", 0), c.levelCompletes ? 1 : 0);
    EXPECT_EQ(h.log().Count("LEVEL COMPLETE: RoomA"), c.levelCompletes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LevelCompletionAfterRestart,
                         ::testing::Values(RestartCase{"InItsRoom", "RoomA", true},
                                           RestartCase{"InAnotherRoom", "RoomB", false},
                                           RestartCase{"InNoRoom", "Boot", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An id found in no level must leave Prefs untouched: neither an item key nor a key for the
// current room appears, and exactly one error is logged.
TEST(LevelManager, UnknownItemLogsAndWritesNothing) {
    engine::testing::Harness h;
    MakeManager(h, "RoomB", Levels());
    LevelManager::Instance->CompleteItem("piano");
    h.StepFrame();

    EXPECT_TRUE(h.log().Contains("Không tìm thấy level chứa item id: piano"));
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(Prefs::HasKey("ItemComplete_piano"));
    EXPECT_FALSE(Prefs::HasKey("LevelComplete_RoomB"));
}

// "cat" is RoomB's sole item, so the level counts as complete on both calls. The second call logs
// again and leaves the key at 1.
TEST(LevelManager, RepeatedCompletionRepeatsTheLevelStep) {
    engine::testing::Harness h;
    MakeManager(h, "Boot", Levels());
    LevelManager::Instance->CompleteItem("cat");
    LevelManager::Instance->CompleteItem("cat");
    EXPECT_EQ(h.log().Count("LEVEL COMPLETE: RoomB"), 2);
    EXPECT_EQ(Prefs::GetInt("LevelComplete_RoomB"), 1);
}

// Has to differ from the values the cases really store; -5 is one of them, so a plain negative
// check would not do.
constexpr int kAbsent = -1000;

struct FirstUncompletedCase {
    const char* name;
    std::vector<int> levelKeys;   // kAbsent: no key
    const char* expected;         // nullptr: none
    friend void PrintTo(const FirstUncompletedCase& c, std::ostream* os) { *os << c.name; }
};

class FirstUncompleted : public ::testing::TestWithParam<FirstUncompletedCase> {};

// The flags and the keys are made to disagree on purpose. With every flag true, an answer taken
// from the flags would be "no level left", which is right for just the AllDone case.
TEST_P(FirstUncompleted, ReadsOnlyTheLevelKeys) {
    const auto& c = GetParam();
    engine::testing::Harness h;
    // In-memory flags say every item is done: the answer must not care.
    auto levels = Levels();
    for (auto& l : levels)
        for (auto& i : l->items) i->isCompleted = true;
    const char* scenes[] = {"RoomA", "RoomB", "RoomC"};
    // levelKeys[i] belongs to scenes[i], in the same order as Levels(), so {1, 0, 1} stores 1 for
    // RoomA, 0 for RoomB and 1 for RoomC.
    for (size_t i = 0; i < c.levelKeys.size(); ++i)
        if (c.levelKeys[i] != kAbsent) Prefs::SetInt(std::string("LevelComplete_") + scenes[i], c.levelKeys[i]);
    LevelManager& m = MakeManager(h, "Boot", std::move(levels));

    auto got = m.GetFirstUncompletedLevelScene();
    if (c.expected) {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected);
    } else {
        EXPECT_FALSE(got.has_value());
    }
}

// The first level in list order whose key is missing or 0 wins. For {2, -5, 0} the first two
// values are non-zero and count as done, which leaves RoomC.
INSTANTIATE_TEST_SUITE_P(
    KeyPatterns, FirstUncompleted,
    ::testing::Values(FirstUncompletedCase{"NoKeys", {kAbsent, kAbsent, kAbsent}, "RoomA"},
                      FirstUncompletedCase{"FirstDone", {1, kAbsent, kAbsent}, "RoomB"},
                      FirstUncompletedCase{"GapWinsOverLaterDone", {1, 0, 1}, "RoomB"},
                      FirstUncompletedCase{"LaterDoneFirstOpen", {0, 1, 1}, "RoomA"},
                      FirstUncompletedCase{"AnyNonZeroIsDone", {2, -5, 0}, "RoomC"},
                      FirstUncompletedCase{"AllDone", {1, 1, 1}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelManager, LaterManagerTakesInstanceAndReloadsItsRoomOnly) {
    engine::testing::Harness h;
    auto levels = Levels();
    LevelManager& first = MakeManager(h, "Boot", levels);
    first.CompleteItem("cat");   // RoomB's flag, in memory
    Prefs::SetInt("ItemComplete_lamp", 1);
    Prefs::SetInt("ItemComplete_sofa", 7);   // only exactly 1 counts
    // Both managers hold the same LevelData objects, so loading RoomA's flags here changes what
    // the first manager sees too. The stored 1 sets lamp, the stored 7 leaves sofa false, and cat
    // in RoomB is not touched.
    LevelManager& second = MakeManager(h, "RoomA", levels);

    EXPECT_EQ(LevelManager::Instance.get(), &second);
    EXPECT_TRUE(engine::Ref<LevelManager>(first));
    // The first manager loses the Instance slot but is not destroyed; it lives on in the
    // persistent scene.
    EXPECT_EQ(&first.gameObject().scene(), &h.world().persistentScene());
    EXPECT_TRUE(levels[0]->items[0]->isCompleted);
    EXPECT_FALSE(levels[0]->items[1]->isCompleted);
    EXPECT_TRUE(levels[1]->items[0]->isCompleted);   // another level keeps its flag
}

// Checks the defaults before anything is stored, then the raw key names after a restart. One key
// has an underscore before the id and the other has none, so changing either spelling would lose
// saved progress. "sofa" shows that the first-completion mark is kept per id.
TEST(Helper, SavedStateKeysSurviveARestart) {
    engine::testing::Harness h;
    EXPECT_EQ(Helper::GetCompleteVisualSelect("cat"), 0);
    EXPECT_TRUE(Helper::IsFirstComplete("cat"));
    Helper::SetCompleteItem("cat", 3);
    Helper::SetCompleteItem("cat", 2);   // a later choice overwrites
    Helper::FirstCompleted("cat");
    h.StepFrame();
    h.Restart();

    EXPECT_EQ(Prefs::GetInt("Item_cat"), 2);
    EXPECT_EQ(Prefs::GetInt("FirstCompletedcat"), 1);
    EXPECT_EQ(Helper::GetCompleteVisualSelect("cat"), 2);
    EXPECT_FALSE(Helper::IsFirstComplete("cat"));
    EXPECT_TRUE(Helper::IsFirstComplete("sofa"));
}

}  // namespace
