// Room objects: the stored finished look, the item button's badge and the
// first-return effect.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/SelectLevel/CatItem.h"
#include "game/SelectLevel/LevelButton.h"
#include "game/SelectLevel/RoomItem.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// Picks the component the scene builder puts on the item holder. The same checks can then run
// against either class.
enum class Kind { Room, Cat };

// The room as a scene of the build list, so that each visit builds it anew.
// Look 1 starts shown, the others hidden; the badge starts "unfinished";
// the effect starts switched off.
struct Room {
    // Raw pointers into the scene built last. The next load replaces those objects, so read them
    // through the fixture after each Visit() and do not keep copies across visits.
    GameObject *old = nullptr, *uncomplete = nullptr, *complete = nullptr, *effectObj = nullptr;
    std::vector<GameObject*> looks;
    engine::ParticleSystem* effect = nullptr;
};

// Register() stores a recipe for the scene and Visit() runs it. A test therefore calls Register(),
// writes the stored look, and then visits. What carries over from one visit to the next is Prefs
// and the shared item data, not the scene objects.
class RoomObject : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Room room;
    // Held by the fixture, so both visits get the same item data although the scene around it is
    // rebuilt.
    std::shared_ptr<ItemData> item = std::make_shared<ItemData>();

    void Register(Kind kind) {
        item->id = "sofa";
        h.NewScene("Boot");
        // The lambda runs later, inside LoadScene(), when Register() has already returned. That is
        // why kind is captured by value; the fixture itself outlives the call.
        h.RegisterScene("RoomA", [this, kind](engine::Scene& s) {
            // Clears the pointers of the previous visit. Without this a second visit would append
            // to looks, giving six entries, and looks[1] would still point into the old scene.
            room = {};
            room.old = &s.CreateObject("Old");
            for (int i = 0; i < 3; ++i) {
                room.looks.push_back(&s.CreateObject("Look" + std::to_string(i + 1)));
                room.looks.back()->SetActive(i == 0);
            }
            GameObject& buttonObj = s.CreateObject("Button");
            room.uncomplete = &s.CreateObject("Uncomplete", &buttonObj.transform());
            room.complete = &s.CreateObject("Complete", &buttonObj.transform());
            room.complete->SetActive(false);
            LevelButton& button = buttonObj.AddComponent<LevelButton>();
            button.unCompleteIcon = room.uncomplete;
            button.completeIcon = room.complete;
            room.effectObj = &s.CreateObject("Effect");
            room.effect = &room.effectObj->AddComponent<engine::ParticleSystem>();
            room.effect->playOnAwake = false;
            // Both this and playOnAwake are off, so an effect seen playing was started by the item
            // and not by the scene.
            room.effectObj->SetActive(false);

            GameObject& holder = s.CreateObject("Item");
            std::vector<engine::Ref<GameObject>> refs(room.looks.begin(), room.looks.end());
            RoomItem* r = nullptr;
            // The two classes keep their old look and look list in differently named fields. The
            // cat gets no levelButton at all, while the item data and the effect are set below
            // through the common RoomItem pointer.
            if (kind == Kind::Cat) {
                CatItem& cat = holder.AddComponent<CatItem>();
                cat._oldVisual = room.old;
                cat._visualList = refs;
                r = &cat;
            } else {
                r = &holder.AddComponent<RoomItem>();
                r->oldVisual = room.old;
                r->_visual = refs;
                r->levelButton = button;
            }
            r->ItemData = item;
            r->respawmEffect = *room.effect;
        });
    }
    // Loads the room anew and runs one frame. The tests read the state after that frame.
    void Visit() {
        engine::SceneManager::LoadScene("RoomA");
        h.StepFrame();
    }
};

// The stored look counts from 1, so the value 2 means looks[1]. Look 1 starts shown, so its check
// proves that the item hides the other looks as well as showing the chosen one.
TEST_F(RoomObject, RoomItemShowsLookTwoAndPlaysTheEffectOnTheFirstReturnOnly) {
    Register(Kind::Room);
    Prefs::SetInt("Item_sofa", 2);
    Visit();

    EXPECT_FALSE(room.old->activeSelf());
    EXPECT_FALSE(room.looks[0]->activeSelf());
    EXPECT_TRUE(room.looks[1]->activeSelf());
    EXPECT_FALSE(room.looks[2]->activeSelf());
    EXPECT_FALSE(room.uncomplete->activeSelf());
    EXPECT_TRUE(room.complete->activeSelf());
    EXPECT_TRUE(room.effectObj->activeSelf());
    EXPECT_TRUE(room.effect->isPlaying());
    // This key is what makes the next visit differ: it is unset before the first return and 1
    // after it.
    EXPECT_EQ(Prefs::GetInt("FirstCompleted" + item->id, 0), 1);

    // The builder switches the effect object off again, so finding it off below means the second
    // return left it alone. The look and the badge are applied on every return and must come back.
    Visit();
    EXPECT_TRUE(room.looks[1]->activeSelf());
    EXPECT_TRUE(room.complete->activeSelf());
    EXPECT_FALSE(room.effectObj->activeSelf());
    EXPECT_FALSE(room.effect->isPlaying());
}

TEST_F(RoomObject, CatItemShowsLookTwoAndLeavesTheRestAsTheSceneHadIt) {
    Register(Kind::Cat);
    Prefs::SetInt("Item_sofa", 2);
    Visit();

    EXPECT_FALSE(room.old->activeSelf());
    EXPECT_TRUE(room.looks[0]->activeSelf());   // not hidden by the cat
    EXPECT_TRUE(room.looks[1]->activeSelf());
    EXPECT_FALSE(room.looks[2]->activeSelf());
    EXPECT_TRUE(room.uncomplete->activeSelf());   // badge untouched
    EXPECT_FALSE(room.complete->activeSelf());
    EXPECT_FALSE(room.effectObj->activeSelf());   // played where it is, not switched on
    // The cat marks the first return under the same key as a plain room item.
    EXPECT_EQ(Prefs::GetInt("FirstCompleted" + item->id, 0), 1);
}

struct NoLookCase {
    const char* name;
    Kind kind;
    // The marker lies far from -1, because -1 is itself a stored value under test.
    int stored;   // -1000: no key
    bool logged;
    friend void PrintTo(const NoLookCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the room and its helpers from the fixture and adds the table of cases, so each case starts
// with a fresh harness and item.
class NoLook : public RoomObject, public ::testing::WithParamInterface<NoLookCase> {};

// No look stored, or one the item does not have: the room as the scene made it.
TEST_P(NoLook, KeepsTheInitialState) {
    const NoLookCase& c = GetParam();
    Register(c.kind);
    if (c.stored != -1000) Prefs::SetInt("Item_sofa", c.stored);
    Visit();

    EXPECT_TRUE(room.old->activeSelf());
    EXPECT_TRUE(room.looks[0]->activeSelf());
    EXPECT_FALSE(room.looks[1]->activeSelf());
    EXPECT_FALSE(room.looks[2]->activeSelf());
    EXPECT_TRUE(room.uncomplete->activeSelf());
    EXPECT_FALSE(room.complete->activeSelf());
    EXPECT_FALSE(room.effect->isPlaying());
    // A look that cannot be shown must not use up the first return, or the effect would be missed
    // once a real look is stored.
    EXPECT_FALSE(Prefs::HasKey("FirstCompleted" + item->id));
    if (c.logged) {
        // The message carries the rejected value, the item id and the number of looks, here 3 from
        // the builder's loop.
        EXPECT_TRUE(h.log().Contains("Item: stored look " + std::to_string(c.stored) +
                                     " of item 'sofa' is not one of its 3 finished looks"))
            << h.log().Dump();
    } else {
        EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    }
}

// With three looks the valid values are 1 to 3. An absent key and 0 both mean nothing finished yet
// and stay silent, while 4 and -1 are bad data and must be logged. Both classes are tried with 4,
// since their look lists sit in different fields.
INSTANTIATE_TEST_SUITE_P(Looks, NoLook,
                         ::testing::Values(NoLookCase{"AbsentRoom", Kind::Room, -1000, false},
                                           NoLookCase{"ZeroCat", Kind::Cat, 0, false},
                                           NoLookCase{"BeyondRoom", Kind::Room, 4, true},
                                           NoLookCase{"BeyondCat", Kind::Cat, 4, true},
                                           NoLookCase{"NegativeRoom", Kind::Room, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
