/*
 * Asks colliders and the physics world what lies at a point, along a ray or inside an area, mostly
 * without running a step first. Changes to transforms, offsets and flags must therefore show up in
 * the next query. Expected values are worked out from shape size, offset and scale. Settings such
 * as SetQueriesHitTriggers affect every later query, so the tests change them only after the
 * checks that need the defaults.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

enum class Shape { Box, Circle, Polygon };

// An L: the square (0..2, 0..2) without its upper right quarter.
const std::vector<Vector2> kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// Adds the collider to g, which keeps it; the caller gets only a reference. The circle stays at
// its default radius, which the cases below take as 0.5.
Collider2D& Make(GameObject& g, Shape shape) {
    switch (shape) {
        case Shape::Box: {
            auto& b = g.AddComponent<BoxCollider2D>();
            b.size = {2, 1};
            return b;
        }
        case Shape::Circle: return g.AddComponent<CircleCollider2D>();
        case Shape::Polygon: {
            auto& p = g.AddComponent<PolygonCollider2D>();
            p.SetPoints(kL);
            return p;
        }
    }
    // Reached only if shape holds a value outside the enum.
    throw std::logic_error("shape");
}

}  // namespace

// For the circle, the centre is (0, 1) and the radius 1.5. The point (1.1, 2.1) is 1.1 off on both
// axes, a distance of 1.56: within the bounding square but outside the circle. For the mirrored
// polygon, x scale -2 moves the notch from the upper right to the upper left, so (1, 1) changes
// from outside to inside.
TEST(Queries, OverlapPointFollowsOffsetScaleAndRotation) {
    struct Case {
        const char* what;
        Shape shape;
        Vector2 offset;
        Vector3 parentScale, scale;
        float angle;
        Vector2 point;
        bool inside;
    } cases[] = {
        // Box 2 x 1 at offset (1, 0), lossy scale (2, 1): x in [0, 4], y in [-0.5, 0.5].
        {"box far corner", Shape::Box, {1, 0}, {2, 2, 1}, {1, 0.5f, 1}, 0, {3.9f, 0.45f}, true},
        {"box past its end", Shape::Box, {1, 0}, {2, 2, 1}, {1, 0.5f, 1}, 0, {4.1f, 0}, false},
        {"box before its start", Shape::Box, {1, 0}, {2, 2, 1}, {1, 0.5f, 1}, 0, {-0.1f, 0}, false},
        {"box above", Shape::Box, {1, 0}, {2, 2, 1}, {1, 0.5f, 1}, 0, {2, 0.55f}, false},
        // Turned a quarter: the long side runs along y.
        {"turned box along y", Shape::Box, {0, 0}, {1, 1, 1}, {1, 1, 1}, 90, {0, 0.9f}, true},
        {"turned box along x", Shape::Box, {0, 0}, {1, 1, 1}, {1, 1, 1}, 90, {0.9f, 0}, false},
        // Radius 0.5 scaled by the larger axis (3); the offset (0, 1) scales by y (1).
        {"circle rim on x", Shape::Circle, {0, 1}, {1, 1, 1}, {3, 1, 1}, 0, {1.45f, 1}, true},
        {"circle rim on y", Shape::Circle, {0, 1}, {1, 1, 1}, {3, 1, 1}, 0, {0, 2.45f}, true},
        {"circle outside", Shape::Circle, {0, 1}, {1, 1, 1}, {3, 1, 1}, 0, {1.1f, 2.1f}, false},
        // The L moved by (-1, -1) and scaled by 2: (-2..2, -2..2) without (0..2, 0..2).
        {"polygon notch", Shape::Polygon, {-1, -1}, {1, 1, 1}, {2, 2, 1}, 0, {1, 1}, false},
        {"polygon upper arm", Shape::Polygon, {-1, -1}, {1, 1, 1}, {2, 2, 1}, 0, {-1, 1.9f}, true},
        {"polygon right arm", Shape::Polygon, {-1, -1}, {1, 1, 1}, {2, 2, 1}, 0, {1.9f, -0.1f}, true},
        {"polygon mirrored notch", Shape::Polygon, {-1, -1}, {1, 1, 1}, {-2, 2, 1}, 0, {-1, 1}, false},
        {"polygon mirrored arm", Shape::Polygon, {-1, -1}, {1, 1, 1}, {-2, 2, 1}, 0, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so a shape from an earlier case cannot answer the query.
        engine::testing::Harness h;
        auto& s = h.NewScene("Query");
        GameObject& parent = s.CreateObject("Parent");
        parent.transform().SetLocalScale(c.parentScale);
        GameObject& g = s.CreateObject("Shape", &parent.transform());
        g.transform().SetLocalScale(c.scale);
        g.transform().SetLocalEulerAngles({0, 0, c.angle});
        Collider2D& col = Make(g, c.shape);
        // Set after the collider exists and with no step before the queries, so the change has to
        // be picked up on demand.
        col.offset = c.offset;
        EXPECT_EQ(col.OverlapPoint(c.point), c.inside);
        // The world query must agree with the collider's own answer and give null on a miss.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.inside ? &col : nullptr);
    }
}

TEST(Queries, BoundsFollowTheTransformAtOnce) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Bounds");
    GameObject& g = s.CreateObject("Box");
    g.transform().SetPosition({1, 1, 3});
    g.transform().SetLocalScale({2, 1, 1});
    auto& box = g.AddComponent<BoxCollider2D>();
    box.size = {2, 1};
    box.offset = {1, 0};
    Bounds b = box.bounds();
    // The offset is scaled with the object: 1 + 1 * 2 = 3. The width is 2 * 2 = 4.
    EXPECT_NEAR(b.center.x, 3, 1e-5f);
    EXPECT_NEAR(b.center.y, 1, 1e-5f);
    EXPECT_NEAR(b.size().x, 4, 1e-5f);
    EXPECT_NEAR(b.size().y, 1, 1e-5f);
    g.transform().SetPosition({3, 1, 3});   // no step in between
    EXPECT_NEAR(box.bounds().center.x, 5, 1e-5f);
    box.SetEnabled(false);
    // A disabled collider has empty bounds and contains no point, not even its former centre,
    // tested next.
    EXPECT_EQ(box.bounds().size(), Vector3(0, 0, 0));
    EXPECT_FALSE(box.OverlapPoint({5, 1}));
}

TEST(Queries, RaycastFindsTheNearestSurface) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Ray");
    GameObject& near = s.CreateObject("Near");
    near.transform().SetPosition({3, 0});
    auto& a = near.AddComponent<BoxCollider2D>();
    GameObject& far = s.CreateObject("Far");
    far.transform().SetPosition({6, 0});
    auto& b = far.AddComponent<CircleCollider2D>();

    // The direction has length 2, yet the hit is reported at 2.5 units, so distance does not
    // depend on the length of the vector.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &a);
    EXPECT_EQ(hit.transform(), &near.transform());
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    // The box's near face is at 3 - 0.5 = 2.5, just beyond this limit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));
    // The fraction is the share of the maximum distance: 2.5 / 5.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 5).fraction, 0.5f, 1e-4f);

    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    // One hit per collider, nearest first: the ray also leaves the box on its far side, but that
    // adds no entry. The circle's near edge is at 6 - 0.5 = 5.5.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider.get(), &b);
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-4f);

    RaycastHit2D inside = Physics2D::Raycast({3, 0}, {1, 0});
    EXPECT_EQ(inside.collider.get(), &a);
    // A ray starting inside a collider hits it at once, at distance zero.
    EXPECT_EQ(inside.distance, 0.0f);
    Physics2D::SetQueriesStartInColliders(false);
    // With the setting off, the box around the start is skipped and the ray goes on to the circle.
    EXPECT_EQ(Physics2D::Raycast({3, 0}, {1, 0}).collider.get(), &b);

    // A camera ray down the z axis meets the shape under the pointer.
    RaycastHit2D picked = Physics2D::GetRayIntersection(Ray{{6.2f, 0.1f, -10}, {0, 0, 1}});
    EXPECT_EQ(picked.collider.get(), &b);
    EXPECT_NEAR(picked.distance, 10, 1e-4f);
}

TEST(Queries, SeveralHitsComeByDepthThenCreationAndObeyFilters) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Stack");
    auto make = [&](const char* name, float z) -> Collider2D& {
        GameObject& g = s.CreateObject(name);
        g.transform().SetPosition({0, 0, z});
        return g.AddComponent<CircleCollider2D>();
    };
    // Creation order is deliberately different from depth order, so the expected list can only
    // come from sorting by z, smallest first. First and Second share z = 0 and fall back to
    // creation order.
    Collider2D& back = make("Back", 1);
    Collider2D& first = make("First", 0);
    Collider2D& front = make("Front", -1);
    Collider2D& second = make("Second", 0);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}), (std::vector<Collider2D*>{&front, &first, &second, &back}));
    // The single query returns the head of that list.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), &front);

    // The circle query counts touching and uses the exact outline.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.4f, 0}, 0.9f).size(), 4u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1.5f, 0}, 0.49f).empty());
    // Turned by 45 degrees, the box shows a flat side to the origin. Its centre is 1.27 away and
    // that side 1.17, well beyond the radius of 0.5.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.9f, 0.9f}, {0.2f, 0.2f}, 45).size(), 0u);
    // This box starts at x = 0.6 - 0.2 = 0.4, inside the circles.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.6f, 0}, {0.4f, 0.1f}, 0).size(), 4u);

    front.isTrigger = true;
    second.gameObject().layer = 2;   // "Ignore Raycast"
    // The trigger is still found, while layer 2 drops out because the default mask excludes it.
    // Passing AllLayers brings it back.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}), (std::vector<Collider2D*>{&front, &first, &back}));
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}, Physics2D::AllLayers).size(), 4u);
    Physics2D::SetQueriesHitTriggers(false);
    // Front is now passed over as a trigger, so the next in depth order answers.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), &first);
}
