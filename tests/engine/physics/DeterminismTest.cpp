/*
 * Checks that physics callbacks arrive in a reproducible order. One test runs the same pile
 * several times, with and without unrelated objects and allocations, and compares the full text
 * logs. The other places two triggers so that a tool enters both in one step, and pins the exact
 * lines. Both depend on ContactLog appending in callback order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/physics/ContactJournal.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::Journal;

namespace {

// A pile of boxes and balls dropped on a floor, with a kinematic trigger
// sweeping through it. `noise` changes what else lives in memory and which
// ids objects get, none of which may change the outcome.
std::vector<std::string> RunPile(int noise) {
    engine::testing::Harness h({.frameStep = 0.02f});
    auto& s = h.NewScene("Pile");
    Journal journal;
    // Holds the blocks until the run ends, so later allocations land at other addresses instead of
    // reusing freed ones.
    std::vector<std::unique_ptr<char[]>> junk;
    for (int i = 0; i < noise; ++i) {
        // Disabled colliders take part in creation but cannot touch the pile.
        s.CreateObject("Unrelated").AddComponent<BoxCollider2D>().SetEnabled(false);
        junk.push_back(std::make_unique<char[]>(static_cast<size_t>(64 + 48 * i)));
    }
    GameObject& floor = s.CreateObject("Floor");
    floor.AddComponent<BoxCollider2D>().size = {12, 1};
    floor.AddComponent<ContactLog>().journal = &journal;
    for (int i = 0; i < 12; ++i) {
        GameObject& g = s.CreateObject("Piece" + std::to_string(i));
        // Pieces spread from x = -3 to 3.05 at four repeating heights, 2.0 to 4.1, so they land at
        // different times and on one another.
        g.transform().SetPosition({-3.0f + 0.55f * static_cast<float>(i), 2.0f + 0.7f * static_cast<float>(i % 4)});
        g.transform().SetLocalEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
        g.AddComponent<Rigidbody2D>();
        // Odd pieces are balls and even ones boxes, six of each.
        if (i % 2) g.AddComponent<CircleCollider2D>().radius = 0.3f;
        else g.AddComponent<BoxCollider2D>().size = {0.6f, 0.4f};
        g.AddComponent<ContactLog>().journal = &journal;
        // Puts allocations of varying size between the pieces; with noise 0 the loop does nothing.
        for (int k = 0; k < noise; ++k) junk.push_back(std::make_unique<char[]>(static_cast<size_t>(24 * (k + i + 1))));
    }
    GameObject& sweeper = s.CreateObject("Sweeper");
    sweeper.transform().SetPosition({-6, 1});
    sweeper.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    sweeper.AddComponent<BoxCollider2D>().isTrigger = true;
    sweeper.AddComponent<ContactLog>().journal = &journal;
    for (int frame = 0; frame < 150; ++frame) {
        // Moves the trigger before each step, from x = -6 to 5.92 over the 150 frames, so it
        // crosses the whole pile.
        sweeper.transform().SetPosition({-6.0f + 0.08f * static_cast<float>(frame), 1});
        h.StepFrame();
    }
    for (int i = 0; i < 12; ++i) {
        Vector3 p = GameObject::Find("Piece" + std::to_string(i))->transform().position();
        // Final positions join the log, so a drift that changes no contact still fails the
        // comparison. std::to_string prints six decimals, which sets how small a difference can be
        // noticed.
        journal.lines.push_back("end " + std::to_string(i) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    return journal.lines;
}

}  // namespace

TEST(Determinism, SameSceneGivesTheSameContactsInTheSameOrder) {
    std::vector<std::string> first = RunPile(0);
    std::vector<std::string> again = RunPile(0);
    std::vector<std::string> shuffled = RunPile(5);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, shuffled);
    Journal j{first, {}};
    // Equal logs prove little if nothing touched, so these counts require a busy run. The text
    // matches lines from pieces hitting the floor; the floor's own lines end in the piece's name
    // instead.
    EXPECT_GT(j.Count("collision-enter Floor"), 6);
    EXPECT_GT(j.Count("Sweeper trigger-enter Piece"), 6);
    EXPECT_GT(j.Count("Sweeper trigger-exit Piece"), 0);
}

// Callbacks of one step come in the creation order of the colliders, not in
// the order of their objects, names or addresses.
TEST(Determinism, EntersOfOneStepFollowColliderCreationOrder) {
    engine::testing::Harness h({.frameStep = 0.02f});
    auto& s = h.NewScene("Order");
    Journal journal;
    GameObject& early = s.CreateObject("Early");
    GameObject& late = s.CreateObject("Late");
    late.AddComponent<BoxCollider2D>().isTrigger = true;   // the older collider
    early.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& tool = s.CreateObject("Tool");
    tool.transform().SetPosition({5, 0});
    tool.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    tool.AddComponent<CircleCollider2D>();
    tool.AddComponent<ContactLog>().journal = &journal;
    // Step 1 runs with the tool out of reach, so both contacts begin together in step 2 and end
    // together in step 3.
    h.StepFrame();
    tool.transform().SetPosition({0, 0});
    h.StepFrame();
    tool.transform().SetPosition({5, 0});
    h.StepFrame();
    // Comparing the whole list also shows that the step of an enter reports no stay. Late comes
    // first although its object was created second.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "2 Tool trigger-enter Late/Untagged",
                                 "2 Tool trigger-enter Early/Untagged",
                                 "3 Tool trigger-exit Late/Untagged",
                                 "3 Tool trigger-exit Early/Untagged",
                             }));
}
