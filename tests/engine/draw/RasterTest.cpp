// The general path's coverage and sampling, and the fast path's agreement
// with it on the stamps it takes.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawTestUtil.h"

using namespace engine;
using drawtest::BrushMaterial;

namespace {

// ---------------------------------------------------------------- coverage --

// Draws `mesh` (pixel coordinates) adding 100 in red on a cleared target.
std::shared_ptr<RenderTexture> AddConstant(const Mesh& mesh, int w, int h) {
    auto rt = std::make_shared<RenderTexture>(w, h);
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->SetPixel32(0, 0, {100, 0, 0, 0});
    Matrix4x4 toPixels = Matrix4x4::Ortho(0, float(w), 0, float(h), -1, 1);
    Graphics::DrawMeshNow(*rt, mesh, Matrix4x4::identity(), *BrushMaterial(tex, 0), toPixels);
    return rt;
}

TEST(Coverage, AQuadFillsThePixelsWhoseCentresItCoversOnce) {
    // x 10.4…20.4 covers centres 10.5…19.5; y 3.6…9.6 covers 4.5…9.5.
    auto rt = AddConstant(MeshBuilder::Quad(Rect{10.4f, 3.6f, 10.0f, 6.0f}), 32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            bool in = x >= 10 && x <= 19 && y >= 4 && y <= 9;
            ASSERT_EQ(rt->GetPixel32(x, y).r, in ? 100 : 0) << x << "," << y;
        }
}

TEST(Coverage, TrianglesSharingEdgesLeaveNoGapAndNoOverlap) {
    // A fan of 7 triangles around a point off the pixel grid, so shared
    // edges cross pixel centres at many slopes.
    const Vector3 c{15.3f, 14.7f, 0};
    const float r = 11.0f;
    MeshBuilder b;
    for (int i = 0; i < 7; ++i) {
        float a0 = 2 * Mathf::PI * i / 7, a1 = 2 * Mathf::PI * (i + 1) / 7;
        b.AddTriangle(c, c + Vector3{r * std::cos(a0), r * std::sin(a0), 0}, c + Vector3{r * std::cos(a1), r * std::sin(a1), 0},
                      {}, {}, {});
    }
    // Plus a pixel-centred diagonal: the quad's own diagonal passes through centres.
    b.AddQuad(Rect{0, 0, 6, 6});
    auto rt = AddConstant(b.Build(), 32, 32);
    int covered = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t v = rt->GetPixel32(x, y).r;
            ASSERT_TRUE(v == 0 || v == 100) << x << "," << y << " drawn " << int(v) / 100.0 << " times";
            covered += v == 100;
        }
    const float heptagon = 0.5f * 7 * r * r * std::sin(2 * Mathf::PI / 7);
    EXPECT_NEAR(covered, heptagon + 36, 2 * Mathf::PI * r * 0.5f);   // within half a pixel of the rim
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(rt->GetPixel32(x, y).r, 100) << x << "," << y;
}

// ---------------------------------------------------------------- sampling --

// Red values of a 2x2 texture: (0,0)=0, (1,0)=100, (0,1)=200, (1,1)=50.
std::shared_ptr<Texture2D> Checker() {
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixel32(0, 0, {0, 0, 0, 255});
    t->SetPixel32(1, 0, {100, 0, 0, 255});
    t->SetPixel32(0, 1, {200, 0, 0, 255});
    t->SetPixel32(1, 1, {50, 0, 0, 255});
    return t;
}

TEST(Sampling, BilinearBetweenTexelCentresByWrapMode) {
    struct Case { float u, v; TextureWrapMode wrap; float red; };
    const Case cases[] = {
        {0.25f, 0.25f, TextureWrapMode::Clamp, 0},     {0.75f, 0.25f, TextureWrapMode::Clamp, 100},
        {0.25f, 0.75f, TextureWrapMode::Clamp, 200},   {0.75f, 0.75f, TextureWrapMode::Clamp, 50},
        {0.5f, 0.5f, TextureWrapMode::Clamp, 87.5f},   {0.5f, 0.25f, TextureWrapMode::Clamp, 50},
        {0.375f, 0.375f, TextureWrapMode::Clamp, 59.375f},
        {0.0f, 0.25f, TextureWrapMode::Clamp, 0},      {0.0f, 0.25f, TextureWrapMode::Repeat, 50},
        {0.0f, 0.25f, TextureWrapMode::Mirror, 0},     {1.0f, 0.25f, TextureWrapMode::Clamp, 100},
        {1.0f, 0.25f, TextureWrapMode::Repeat, 50},    {1.25f, 0.25f, TextureWrapMode::Repeat, 0},
        {-0.75f, 0.25f, TextureWrapMode::Repeat, 0},   {1.25f, 0.25f, TextureWrapMode::Mirror, 100},
    };
    auto t = Checker();
    for (const Case& c : cases) {
        t->wrapMode = c.wrap;
        EXPECT_NEAR(t->GetPixelBilinear(c.u, c.v).r * 255.0f, c.red, 1e-3f)
            << "uv " << c.u << "," << c.v << " wrap " << int(c.wrap);
    }
    t->wrapMode = TextureWrapMode::Clamp;
    t->filterMode = FilterMode::Point;
    EXPECT_EQ(Color32::From(t->Sample({0.49f, 0.74f})).r, 200);
}

TEST(Sampling, AMagnifiedDrawSamplesBilinearAtPixelCentresOnBothPaths) {
    // As one quad (filled as a rectangle) and as two triangles sharing no
    // vertices (filled by the triangle path): the same values.
    Mesh quad = MeshBuilder::Quad(Rect{0, 0, 1, 1});
    Mesh split;
    for (int i : quad.triangles) {
        split.vertices.push_back(quad.vertices[size_t(i)]);
        split.uv.push_back(quad.uv[size_t(i)]);
        split.triangles.push_back(int(split.triangles.size()));
    }
    Material m(Shader::Find(Shader::kUnlit));
    m.SetMainTexture(Checker());
    for (const Mesh* mesh : {&quad, &split}) {
        SCOPED_TRACE(mesh == &quad ? "quad" : "triangles");
        auto rt = std::make_shared<RenderTexture>(4, 4);
        Graphics::ResetStats();
        Graphics::DrawMeshNow(*rt, *mesh, Matrix4x4::identity(), m, Matrix4x4::Ortho01());
        EXPECT_EQ(Graphics::stats().generalQuads, mesh == &quad ? 1 : 0);
        EXPECT_EQ(Graphics::stats().generalTriangles, mesh == &quad ? 0 : 2);
        struct Case { int x, y; int red; };
        // Pixel centre (x + 0.5) / 4 is texel coordinate (x + 0.5) / 2 - 0.5.
        const Case cases[] = {{0, 0, 0}, {1, 0, 25}, {2, 0, 75}, {3, 0, 100}, {1, 1, 59}, {2, 2, 84}, {3, 3, 50}, {0, 3, 200}};
        for (const Case& c : cases) EXPECT_EQ(rt->GetPixel32(c.x, c.y).r, c.red) << c.x << "," << c.y;
    }
}

// ------------------------------------------------------- fast path agrees --

struct StampCase {
    const char* name;
    float x, y, w, h;          // stamp rectangle in mask pixels
    Rect uv;                   // of the brush
    int op;                    // 0 add, 2 reverse subtract
    draw::Swizzle swizzle;
    bool fast;                 // the fast path must take it
};

void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

class FastAgrees : public ::testing::TestWithParam<StampCase> {};

TEST_P(FastAgrees, SameBytesAsTheGeneralPath) {
    const StampCase& c = GetParam();
    const int W = 64, H = 48;
    auto brush = std::make_shared<Texture2D>(16, 16);
    drawtest::FillRandom(*brush, 3);
    auto general = std::make_shared<RenderTexture>(W, H), fast = std::make_shared<RenderTexture>(W, H);
    drawtest::FillRandom(*general, 4);
    Graphics::CopyTexture(*general, *fast);
    auto mat = BrushMaterial(brush, c.op, c.swizzle);
    // Three stamps in one mesh, like a line: overlapping, in order.
    MeshBuilder b;
    for (int k = 0; k < 3; ++k) b.AddQuad(Rect{(c.x + 2 * k) / W, (c.y + k) / H, c.w / W, c.h / H}, c.uv);
    Mesh mesh = b.Build();

    Graphics::SetFastPaths(false);
    Graphics::ResetStats();
    Graphics::DrawMeshNow(*general, mesh, Matrix4x4::identity(), *mat, Matrix4x4::Ortho01());
    EXPECT_EQ(Graphics::stats().fastQuads, 0);
    Graphics::SetFastPaths(true);
    Graphics::ResetStats();
    Graphics::DrawMeshNow(*fast, mesh, Matrix4x4::identity(), *mat, Matrix4x4::Ortho01());
    EXPECT_EQ(Graphics::stats().fastQuads, c.fast ? 3 : 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(fast->GetPixel32(x, y), general->GetPixel32(x, y)) << x << "," << y;
}

const Rect kAll{0, 0, 1, 1};
const draw::Swizzle kRGBA = draw::kSwizzleRGBA, kAAAA{3, 3, 3, 3}, kBGRA{2, 1, 0, 3};
INSTANTIATE_TEST_SUITE_P(
    Stamps, FastAgrees,
    ::testing::Values(StampCase{"inside_add", 10, 9, 16, 16, kAll, 0, kRGBA, true},
                      StampCase{"inside_sub", 10, 9, 16, 16, kAll, 2, kRGBA, true},
                      StampCase{"lower_left_corner", -7, -5, 16, 16, kAll, 0, kRGBA, true},
                      StampCase{"upper_right_corner", 55, 40, 16, 16, kAll, 2, kRGBA, true},
                      StampCase{"left_edge", -9, 20, 16, 16, kAll, 0, kAAAA, true},
                      StampCase{"top_edge", 20, 41, 16, 16, kAll, 2, kAAAA, true},
                      StampCase{"outside", 80, 60, 16, 16, kAll, 0, kRGBA, true},
                      StampCase{"sub_rect_of_brush", 5, 5, 8, 4, Rect{0.25f, 0.5f, 0.5f, 0.25f}, 0, kBGRA, true},
                      StampCase{"odd_width_tail", 3, 3, 7, 5, Rect{0, 0, 7 / 16.0f, 5 / 16.0f}, 0, kRGBA, true},
                      // Not one texel per pixel or not on whole pixels: the general path's.
                      StampCase{"fractional_position", 10.5f, 9, 16, 16, kAll, 0, kRGBA, false},
                      StampCase{"scaled", 10, 9, 32, 32, kAll, 0, kRGBA, false},
                      StampCase{"flipped", 10, 9, 16, 16, Rect{1, 0, -1, 1}, 0, kRGBA, false},
                      StampCase{"half_texel_offset", 10, 9, 16, 16, Rect{0.5f / 16, 0, 1, 1}, 2, kRGBA, false}),
    [](const ::testing::TestParamInfo<StampCase>& i) { return std::string(i.param.name); });

TEST(FastPath, RefusesTintsAndOtherBlends) {
    auto brush = std::make_shared<Texture2D>(4, 4);
    brush->Fill({10, 20, 30, 40});
    auto rt = std::make_shared<RenderTexture>(8, 8);
    Mesh quad = MeshBuilder::Quad(Rect{0, 0, 0.5f, 0.5f});
    auto tinted = BrushMaterial(brush, 0);
    tinted->SetColor(Color{1, 1, 1, 0.5f});
    auto minOp = BrushMaterial(brush, 3);
    Mesh coloured = quad;
    coloured.colors.assign(4, Color{0.5f, 1, 1, 1});
    auto plain = BrushMaterial(brush, 0);
    Graphics::ResetStats();
    Graphics::DrawMeshNow(*rt, quad, Matrix4x4::identity(), *tinted, Matrix4x4::Ortho01());
    Graphics::DrawMeshNow(*rt, quad, Matrix4x4::identity(), *minOp, Matrix4x4::Ortho01());
    Graphics::DrawMeshNow(*rt, coloured, Matrix4x4::identity(), *plain, Matrix4x4::Ortho01());
    EXPECT_EQ(Graphics::stats().fastQuads, 0);
    EXPECT_EQ(Graphics::stats().generalQuads, 3);
    // The tint halves alpha: (10, 20, 30, 20); Min with (10, 20, 30, 40)
    // keeps that; the vertex colour halves red: + (5, 20, 30, 40).
    EXPECT_EQ(rt->GetPixel32(1, 1), (Color32{15, 40, 60, 60}));
}

}  // namespace
