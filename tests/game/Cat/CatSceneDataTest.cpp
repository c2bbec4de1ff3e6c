// The cat's item scene as shipped: each grooming step's completion list
// starts the next one, played through as a player would, up to the
// finished looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/Cat/CatMud.h"
#include "game/Cat/CatShampo.h"
#include "game/Cat/CatSope.h"
#include "game/Cat/DragItem.h"
#include "game/Cat/ItemsDragAbleControler.h"
#include "game/UI/FinalButton.h"
#include "tests/game/Cat/CatPlay.h"

using engine::Vector2;
using engine::Vector3;

namespace {

engine::GameObject* Named(engine::Scene& s, const std::string& name) {
    for (auto& o : s.objects())
        if (o->name == name) return o.get();
    return nullptr;
}

struct CatScene : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Cat");

    void SetUp() override {
        engine::data::LoadSceneFile("scenes/Cat.json", s);
        h.StepFrame();
    }
    engine::GameObject& Get(const char* name) {
        engine::GameObject* o = Named(s, name);
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        return *o;
    }
    CatPlay play{h, [this](const char* n) -> engine::GameObject& { return Get(n); }};
};

TEST_F(CatScene, EveryStepStartsTheNextUpToTheFinishedLooks) {
    play.PlaySteps();
    if (HasFatalFailure()) return;

    // The looks: dress-up buttons and the two finish buttons of the item.
    Get("scarfBlue").GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(Get("Scarf").GetComponent<engine::SpriteRenderer>()->sprite);
    for (const char* name : {"look1", "look2"}) {
        FinalButton* b = Get(name).GetComponent<FinalButton>();
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->id, "cat");
        EXPECT_EQ(b->backTo, "Level1_Room");
    }
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
