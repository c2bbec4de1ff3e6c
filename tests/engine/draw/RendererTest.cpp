// Renderers: world bounds, the list the backend walks, scene registration.
#include <gtest/gtest.h>

#include "DrawTestUtil.h"
#include "engine/core/Reflect.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct RendererFixture : ::testing::Test {
    // Must stay declared above scene: members are initialised in declaration order, and scene
    // binds to what h creates.
    engine::testing::Harness h;
    Scene& scene = h.NewScene("Draw");
    // 200 x 100 texels at 100 per unit: 2 x 1 units.
    std::shared_ptr<Sprite> Picture(Vector2 pivot) {
        return Sprite::Create(std::make_shared<Texture2D>(200, 100), {}, pivot, 100.0f);
    }
};

// The pivot is the sprite's local origin, so pivot (0, 0) puts the unscaled picture at x 0..2, y
// 0..1. Scaling x by 2 and moving by (3, 4) gives 3..7 by 4..5, hence centre (5, 4.5) and size (4,
// 1). A quarter turn maps (x, y) to (-y, x), giving 2..3 by 4..8. Flipping mirrors about the
// pivot, not the picture's middle: x becomes -2..0 and, once moved, 1..3.
TEST_F(RendererFixture, SpriteBoundsFollowPivotTransformAndFlip) {
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 position, scale;
        float angleZ;
        bool flipX;
        Vector3 centre, size;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 0, false, {0, 0, 0}, {2, 1, 0}},
        {"corner_pivot_moved_scaled", {0, 0}, {3, 4, 0}, {2, 1, 1}, 0, false, {5, 4.5f, 0}, {4, 1, 0}},
        {"rotated_quarter_turn", {0, 0}, {3, 4, 0}, {2, 1, 1}, 90, false, {2.5f, 6, 0}, {1, 4, 0}},
        {"flipped_around_pivot", {0, 0}, {3, 4, 0}, {1, 1, 1}, 0, true, {2, 4.5f, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = scene.CreateObject(c.name);
        o.transform().SetPosition(c.position);
        o.transform().SetLocalScale(c.scale);
        o.transform().SetRotation(Quaternion::Euler(0, 0, c.angleZ));
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = Picture(c.pivot);
        sr.flipX = c.flipX;
        Bounds b = sr.bounds();
        for (int i = 0; i < 3; ++i) {
            // Compared with a tolerance because the quarter turn goes through floating-point
            // rotation.
            EXPECT_NEAR(b.center[i], c.centre[i], 1e-5f) << "axis " << i;
            EXPECT_NEAR(b.size()[i], c.size[i], 1e-5f) << "axis " << i;
        }
    }
}

TEST_F(RendererFixture, SpriteMeshMirrorsThePictureWhenFlipped) {
    auto& o = scene.CreateObject("s");
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = Picture({0.5f, 0.5f});
    sr.color = Color{1, 0, 0, 0.5f};
    sr.flipX = true;
    Mesh m;
    // With a centred pivot the upper-left corner starts at x = -1, and flipX moves it to +1 while
    // its texture coordinate stays as it was. That mismatch is what mirrors the picture.
    ASSERT_TRUE(sr.BuildMesh(m));
    ASSERT_EQ(m.vertexCount(), 4);
    // The upper-left corner (u = 0) now sits on the right.
    EXPECT_EQ(m.vertices[0], (Vector3{1, 0.5f, 0}));
    EXPECT_EQ(m.uv[0], (Vector2{0, 1}));
    EXPECT_EQ(m.colors[2], sr.color);
    // Without a sprite there is nothing to draw, and BuildMesh reports that by returning false.
    sr.sprite.reset();
    EXPECT_FALSE(sr.BuildMesh(m));
}

TEST_F(RendererFixture, TheBackendListHoldsLiveRenderersAndVisibleSortsThem) {
    auto add = [&](const char* n, int order) -> SpriteRenderer& {
        auto& r = scene.CreateObject(n).AddComponent<SpriteRenderer>();
        r.sortingOrder = order;
        return r;
    };
    auto& a = add("a", 5);
    auto& b = add("b", -1);
    auto& c = add("c", 5);
    auto& line = scene.CreateObject("line").AddComponent<LineRenderer>();
    auto& hidden = add("hidden", 0);
    hidden.gameObject().SetActive(false);
    // Registration order is creation order, and an inactive object's renderer stays in this list.
    EXPECT_EQ(Renderer::All(), (std::vector<Renderer*>{&a, &b, &c, &line, &hidden}));
    // Sorted by sortingOrder: b (-1), line (its default), then a and c. The last two tie at 5 and
    // keep their creation order. The hidden one is left out.
    EXPECT_EQ(Renderer::Visible(), (std::vector<Renderer*>{&b, &line, &a, &c}));
    c.SetEnabled(false);
    Destroy(a.gameObject());
    // The frame lets the destruction of a's object take effect. Disabling c only removes it from
    // Visible, so All still holds b, c, line and hidden: four.
    h.StepFrame();
    EXPECT_EQ(Renderer::Visible(), (std::vector<Renderer*>{&b, &line}));
    EXPECT_EQ(Renderer::All().size(), 4u);
}

TEST_F(RendererFixture, LinePositionsWidthsAndMesh) {
    auto& o = scene.CreateObject("line");
    o.transform().SetPosition({10, 0, 0});
    auto& l = o.AddComponent<LineRenderer>();
    // Point 0 is not set below and is expected at the origin, so the line runs (0, 0), (4, 0), (4,
    // 3).
    l.SetPositionCount(3);
    // Valid indices are 0 to 2; the count itself is already out of range.
    EXPECT_THROW(l.SetPosition(3, {}), std::out_of_range);
    l.SetPosition(1, {4, 0, 0});
    l.SetPosition(2, {4, 3, 0});
    l.startWidth = 2;
    l.endWidth = 0;
    // World-space points ignore the object's position (10, 0, 0). The points span 0..4 by 0..3 and
    // grow by half the larger width, 1, on every side in the plane.
    Bounds b = l.bounds();
    EXPECT_EQ(b.min(), (Vector3{-1, -1, 0}));
    EXPECT_EQ(b.max(), (Vector3{5, 4, 0}));
    l.useWorldSpace = false;
    // Local points are moved by the transform, so the centre goes from x = 2 to 12.
    EXPECT_EQ(l.bounds().center.x, 12.0f);

    Mesh m;
    l.useWorldSpace = true;
    ASSERT_TRUE(l.BuildMesh(m));
    // Three points make two segments, each with two triangles of three indices.
    ASSERT_EQ(m.triangles.size(), 12u);
    // Width 2 at the start, 2 * (1 - 4/7) at the corner, across the segment.
    EXPECT_EQ(m.vertices[0], (Vector3{0, 1, 0}));
    // The taper follows length along the line: the corner lies 4 of 7 units in, so the width is
    // 6/7 and this vertex sits half of that, 3/7, from the centre line.
    EXPECT_NEAR(m.vertices[1].y, 3.0f / 7.0f, 1e-6f);
}

TEST_F(RendererFixture, MeshRendererBoundsAndOwnCopies) {
    auto& o = scene.CreateObject("mesh");
    o.transform().SetPosition({1, 2, 0});
    o.transform().SetLocalScale({2, 2, 1});
    auto& f = o.AddComponent<MeshFilter>();
    auto shared = std::make_shared<Mesh>(MeshBuilder::Quad(Vector3{1, 1, 0}, Vector3{0.5f, 0.5f, 0}));
    f.sharedMesh = shared;
    auto& r = o.AddComponent<MeshRenderer>();
    r.sharedMaterial = std::make_shared<Material>(Shader::Find(Shader::kUnlit));
    EXPECT_EQ(r.bounds().center, (Vector3{1, 2, 0}));
    EXPECT_EQ(r.bounds().size(), (Vector3{2, 2, 0}));
    // Own copies: changing them leaves what others share alone.
    auto before = r.sharedMaterial;
    r.material()->SetColor(Color::red());
    EXPECT_EQ(before->color(), Color::white());
    // A second call returns the copy already made instead of making another.
    EXPECT_EQ(r.material(), r.sharedMaterial);
    // The filter follows the same pattern: mesh() hands out a private copy, so the shared quad
    // keeps its first corner at (-0.5, 0.5).
    f.mesh()->vertices[0] = {9, 9, 9};
    EXPECT_EQ(shared->vertices[0], (Vector3{-0.5f, 0.5f, 0}));
}

TEST(Registration, RenderersAreCreatableByNameWithTheirFields) {
    struct Case { const char* type; const char* field; };
    // These strings are the names looked up in the type registry, so renaming a registered type or
    // field breaks this test even where the C++ code still compiles.
    const Case cases[] = {{"SpriteRenderer", "sprite"}, {"SpriteRenderer", "sortingOrder"},
                          {"SpriteRenderer", "flipY"},  {"LineRenderer", "positions"},
                          {"LineRenderer", "material"}, {"MeshFilter", "mesh"},
                          {"MeshRenderer", "sortingLayerName"}};
    for (const Case& c : cases) {
        const TypeDesc* d = TypeRegistry::Find(c.type);
        // Stops the test here, because the checks below dereference d.
        ASSERT_NE(d, nullptr) << c.type;
        EXPECT_TRUE(d->createComponent) << c.type;
        EXPECT_NE(d->FindField(c.field), nullptr) << c.type << "." << c.field;
    }
}

}  // namespace
