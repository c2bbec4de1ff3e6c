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
    Vector2 px(Vector3 w) const {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(w);
        return {p.x, p.y};
    }
    // Back and forth over the cat's 4 x 4 card, `frames` a row, until `done`.
    template <class F>
    void Scrub(int frames, F done) {
        h.touch(0).Down(px({-1.6f, -1.6f, 0}));
        for (int pass = 0; pass < 3 && !done(); ++pass)
            for (float y = -1.6f; y <= 1.7f && !done(); y += 0.8f) {
                const float x = (static_cast<int>((y + 1.6f) / 0.8f + 0.5f) % 2 == 0) ? 1.6f : -1.6f;
                h.touch(0).MoveTo(px({x, y, 0}), frames);
                h.touch(0).MoveTo(px({x, y + 0.8f, 0}), frames / 4);
            }
        h.touch(0).Up();
    }
};

TEST_F(CatScene, EveryStepStartsTheNextUpToTheFinishedLooks) {
    engine::GameObject& shampoo = Get("Shampoo Step");
    engine::GameObject& soap = Get("Soap Step");
    engine::GameObject& rinse = Get("Rinse Step");
    engine::GameObject& looks = Get("Final Looks");
    for (engine::GameObject* o : {&shampoo, &soap, &rinse, &looks}) EXPECT_FALSE(o->activeSelf()) << o->name;

    // Pull both leaves off.
    h.AdvanceSeconds(0.4f);
    std::vector<DragItem*> leaves;
    for (auto& o : s.objects())
        if (o->name == "Leaf") leaves.push_back(o->GetComponent<DragItem>());
    ASSERT_EQ(leaves.size(), 2u);
    for (DragItem* leaf : leaves) {
        ASSERT_TRUE(leaf->dragAbleControler) << "joined";
        const Vector3 at = leaf->transform().position();
        h.touch(0).Down(px(at));
        h.touch(0).MoveTo(px(at + Vector3{0, -2, 0}), 10);
        h.touch(0).Up();
    }
    EXPECT_TRUE(shampoo.activeSelf());

    // Bring the bottle to the cat's head (once the leaves have gone); it
    // pours and leaves.
    h.AdvanceSeconds(3.1f);
    for (DragItem* leaf : leaves) EXPECT_FALSE(leaf->gameObject().activeSelf());
    CatShampo& bottle = *shampoo.GetComponent<CatShampo>();
    const Vector3 start = bottle.shampo->position();
    const Vector3 goal = start + (bottle.PointArea->position() - bottle.Hint->transform().position());
    h.touch(0).Down(px(start));
    for (int i = 1; i <= 60 && !bottle.isWorking; ++i) h.touch(0).MoveTo(px(Vector3::Lerp(start, goal, i / 40.0f)));
    h.touch(0).Up();
    ASSERT_TRUE(bottle.isWorking);
    h.AdvanceSeconds(3.0f);
    ASSERT_TRUE(soap.activeSelf());

    // Soap the cat.
    h.AdvanceSeconds(1.0f);
    CatSope& sponge = *soap.GetComponent<CatSope>();
    Scrub(40, [&] { return sponge.isCompleted; });
    ASSERT_TRUE(sponge.isCompleted);
    h.AdvanceSeconds(1.5f);
    EXPECT_FALSE(shampoo.activeSelf());
    EXPECT_FALSE(soap.activeSelf());
    ASSERT_TRUE(rinse.activeSelf());

    // Rinse the mud off.
    h.AdvanceSeconds(1.0f);
    CatMud& mud = *rinse.GetComponent<CatMud>();
    Scrub(120, [&] { return mud._isCompleted; });
    ASSERT_TRUE(mud._isCompleted);
    h.AdvanceSeconds(1.0f);
    EXPECT_FALSE(rinse.activeSelf());
    ASSERT_TRUE(looks.activeSelf());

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
