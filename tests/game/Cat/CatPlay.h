#pragma once
// Plays the shipped cat scene's grooming steps with scripted touches, as a
// player would: the leaves, the shampoo, the soap, the rinse, up to the looks.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Cat/CatMud.h"
#include "game/Cat/CatShampo.h"
#include "game/Cat/CatSope.h"
#include "game/Cat/DragItem.h"

struct CatPlay {
    engine::testing::Harness& h;
    std::function<engine::GameObject&(const char*)> get;

    engine::Vector2 px(engine::Vector3 w) const {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(w);
        return {p.x, p.y};
    }
    // Back and forth over the cat's 4 x 4 card, `frames` a row, until `done`.
    void Scrub(int frames, const std::function<bool()>& done) {
        h.touch(0).Down(px({-1.6f, -1.6f, 0}));
        for (int pass = 0; pass < 3 && !done(); ++pass)
            for (float y = -1.6f; y <= 1.7f && !done(); y += 0.8f) {
                const float x = (static_cast<int>((y + 1.6f) / 0.8f + 0.5f) % 2 == 0) ? 1.6f : -1.6f;
                h.touch(0).MoveTo(px({x, y, 0}), frames);
                h.touch(0).MoveTo(px({x, y + 0.8f, 0}), frames / 4);
            }
        h.touch(0).Up();
    }
    // Each step must hand over to the next; ends with the looks shown.
    void PlaySteps() {
        using engine::Vector3;
        engine::GameObject& shampoo = get("Shampoo Step");
        engine::GameObject& soap = get("Soap Step");
        engine::GameObject& rinse = get("Rinse Step");
        engine::GameObject& looks = get("Final Looks");
        for (engine::GameObject* o : {&shampoo, &soap, &rinse, &looks}) EXPECT_FALSE(o->activeSelf()) << o->name;

        // Pull both leaves off.
        h.AdvanceSeconds(0.4f);
        std::vector<DragItem*> leaves;
        for (auto& o : engine::SceneManager::GetActiveScene().objects())
            if (o->name == "Leaf") leaves.push_back(o->GetComponent<DragItem>());
        ASSERT_EQ(leaves.size(), 2u);
        for (DragItem* leaf : leaves) {
            ASSERT_TRUE(leaf->dragAbleControler) << "joined";
            const Vector3 at = leaf->transform().position();
            h.touch(0).Down(px(at));
            h.touch(0).MoveTo(px(at + Vector3{0, -2, 0}), 10);
            h.touch(0).Up();
        }
        ASSERT_TRUE(shampoo.activeSelf());

        // Bring the bottle to the cat's head; it pours, then hands over to the soap.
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
        EXPECT_FALSE(shampoo.activeSelf());   // the step hides itself
        ASSERT_TRUE(soap.activeSelf());

        // Soap the cat.
        h.AdvanceSeconds(1.0f);
        CatSope& sponge = *soap.GetComponent<CatSope>();
        Scrub(40, [&] { return sponge.isCompleted; });
        ASSERT_TRUE(sponge.isCompleted);
        h.AdvanceSeconds(1.5f);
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
    }
};
