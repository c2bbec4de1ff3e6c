/*
 * Splits outlines with ConvexPieces and checks the result geometrically instead of expecting
 * particular pieces. Helpers generate test shapes and measure signed area. Each piece must be
 * convex and small, and the areas must add up to the outline's.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonCollider2D.h"

using engine::PolygonCollider2D;
using engine::Vector2;

namespace {

// Shoelace formula with the last point joined to the first. The sign gives the winding: the unit
// square yields 1 counter-clockwise and -1 clockwise.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

// Alternates outer and inner radius over 2 * tips points, so Star(6, 2, 0.7f) has 12 points 30
// degrees apart and a reflex corner at each inner one.
std::vector<Vector2> Star(int tips, float outer, float inner) {
    std::vector<Vector2> p;
    for (int i = 0; i < 2 * tips; ++i) {
        float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
        float r = i % 2 ? inner : outer;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

std::vector<Vector2> Circle(int n) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
        float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({std::cos(a), std::sin(a)});
    }
    return p;
}

}  // namespace

// The pieces are convex, small enough for Box2D, wound counter-clockwise,
// and cover exactly the outline's area.
TEST(PolygonPieces, CoverTheOutlineWithSmallConvexPieces) {
    // With at most 8 corners, a piece covers up to 6 triangles. A 20-gon needs 18, so 3 pieces is
    // the fewest possible.
    struct Case {
        const char* what;
        std::vector<Vector2> path;
        size_t maxPieces;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise square", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1},
        {"20-gon", Circle(20), 3},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"star", Star(6, 2, 0.7f), 8},   // 10 triangles unmerged
        {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},
        {"collinear points and a repeated closing point",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 0}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pieces = PolygonCollider2D::ConvexPieces(c.path);
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(pieces.size(), c.maxPieces);
        float total = 0;
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            // Box2D's default limit on polygon vertices.
            ASSERT_LE(piece.size(), 8u);
            for (size_t i = 0; i < piece.size(); ++i) {
                Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
                // The cross product of a-b and a-d is negative for a right turn, so this rejects
                // dents and clockwise pieces alike. The small margin admits straight corners.
                EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), -1e-5f) << "not convex";
            }
            total += Area(piece);
        }
        // The sum is signed, so a clockwise piece would lower it. fabs is needed on the outline
        // only, because one of the cases runs clockwise.
        EXPECT_NEAR(total, std::fabs(Area(c.path)), 1e-4f);
    }
}

TEST(PolygonPieces, OutlinesWithoutAreaGiveNothing) {
    EXPECT_TRUE(PolygonCollider2D::ConvexPieces({}).empty());
    EXPECT_TRUE(PolygonCollider2D::ConvexPieces({{0, 0}, {1, 1}}).empty());
    // Enough points, but all on one line; the next case has four that coincide.
    EXPECT_TRUE(PolygonCollider2D::ConvexPieces({{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(PolygonCollider2D::ConvexPieces({{1, 1}, {1, 1}, {1, 1}, {1, 1}}).empty());
}
