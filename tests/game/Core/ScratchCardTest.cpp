// The scratch card: its mask, stamps, lines, fills, its own input and the
// mapping of world and screen points onto its picture.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ScratchRig.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/draw/Shader.h"
#include "game/Core/ScratchCard/MeshGenerator.h"
#include "game/Core/ScratchCard/ScratchShaders.h"
#include "game/Core/Triangle.h"
#include "game/GameCore/Helper.h"

using engine::Vector2;
using engine::Vector3;
using rig::Mode;
using rig::Quality;

namespace {

using Texels = std::set<std::pair<int, int>>;

// Exercises the scratch card from its mask up to touch input and compares results texel by texel.
// Most drawing tests build a card through CardTest, stamp it in image pixels and read back the set
// of texels whose red value is not zero, as gathered here. One image pixel is one texel at High,
// two pixels at Medium and four at Low share a texel side, so expected sets depend on the quality.
// The mapping tests check how world points become image pixels, and the last tests send touches
// through camera, surface and card together.
Texels MarkedTexels(const rig::Card& c) {
    Texels out;
    const engine::Texture& m = c.mask();
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.GetPixel32(x, y).r) out.insert({x, y});
    return out;
}

Texels Row(int x0, int x1, int y) {
    Texels t;
    for (int x = x0; x < x1; ++x) t.insert({x, y});
    return t;
}

// The members depend on each other in declaration order: the scene comes from the harness and the
// camera is placed in the scene, so they must not be reordered.
struct CardTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);

    rig::Card Make(rig::CardOptions o = {}) {
        rig::Card c = rig::MakeCard(s, o);
        h.StepFrame();   // the card starts and fills its mask
        return c;
    }
};

struct LineCase {
    const char* what;
    Quality quality;
    int eraser;
    Vector2 from, to;
    Texels expected;
};

TEST_F(CardTest, LinesStampEveryQPixelsFromTheStartAndNeverTheEnd) {
    // At Low the line from x = 2 to 10 stamps at 2 and 6; the 4 px eraser covers 0 to 4 and 4 to
    // 8, which are texels 0 and 1. At Medium the stamps at 4 and 6 cover 3 to 5 and 5 to 7, and
    // the texel centres inside belong to texels 1 and 2.
    const LineCase cases[] = {
        {"10 px at High: 0 ... 9 px from the start", Quality::High, 1, {10.5f, 20.5f}, {20.5f, 20.5f}, Row(10, 20, 20)},
        {"shorter than the quality value draws nothing", Quality::Low, 4, {2, 2}, {5, 2}, {}},
        {"8 px at Low: two stamps 4 px apart", Quality::Low, 4, {2, 2}, {10, 2}, Row(0, 2, 0)},
        {"4 px at Medium: two stamps 2 px apart", Quality::Medium, 2, {4, 4}, {8, 4}, Row(1, 3, 1)},
    };
    for (const LineCase& lc : cases) {
        SCOPED_TRACE(lc.what);
        rig::CardOptions o;
        o.quality = lc.quality;
        o.eraser = rig::Brush(lc.eraser, lc.eraser);
        rig::Card c = Make(o);
        // The start fill leaves the flag down, so the check after the line shows that the line
        // raised it.
        ASSERT_FALSE(c.card->IsScratched());
        c.card->ScratchLine(lc.from, lc.to);
        EXPECT_EQ(MarkedTexels(c), lc.expected);
        // Holds for the line too short to draw as well: the call raises the flag, not the stamps.
        EXPECT_TRUE(c.card->IsScratched());
        // The old card goes, with a frame to carry that out, before the next case builds its own.
        engine::Destroy(*c.root);
        h.StepFrame();
    }
}

TEST_F(CardTest, HoleDrawsWhenAnyCornerReachesTheMask) {
    rig::CardOptions o;
    o.eraser = rig::Brush(4, 4);
    rig::Card c = Make(o);

    c.card->ScratchHole({-2.5f, 10});   // x -4.5 ... -0.5: every corner outside
    EXPECT_TRUE(MarkedTexels(c).empty());
    EXPECT_TRUE(c.card->IsScratched()) << "flagged, drawn or not";

    // The stamp spans -3 to 1 on both axes, so a single texel of it falls on the mask.
    c.card->ScratchHole({-1, -1});   // only the upper-right corner (1, 1) lies on the mask
    EXPECT_EQ(MarkedTexels(c), (Texels{{0, 0}}));
    EXPECT_EQ(c.at(0, 0), 255);
}

TEST_F(CardTest, StampLargerThanTheMaskIsDroppedUnlessCentred) {
    rig::CardOptions o;
    o.eraser = rig::Brush(128, 128);
    rig::Card c = Make(o);
    // The bounds test looks at the corners alone, so a stamp that surrounds the mask counts as a
    // miss although it overlaps every texel.
    c.card->ScratchHole({32, 32});   // corners (-32, -32) and (96, 96): all outside
    EXPECT_EQ(c.Marked(), 0);
    c.card->ScratchHoleCenter();   // no bounds test
    EXPECT_EQ(c.Marked(), 64 * 64);
}

TEST_F(CardTest, ScaledStampCoversItsTexelsThroughTheVectorisedPath) {
    // 8 px eraser x 1.5 = 12 image px = 6 texels at Medium, centred on (32, 32).
    for (uint8_t alpha : {uint8_t(255), uint8_t(128)}) {
        SCOPED_TRACE(int(alpha));
        rig::CardOptions o;
        o.quality = Quality::Medium;
        o.eraser = rig::Brush(8, 8, alpha);
        rig::Card c = Make(o);
        c.card->BrushScale = {1.5f, 1.5f};
        // Resetting just before the stamp keeps earlier draws, such as the start fill, out of the
        // counts below.
        engine::Graphics::ResetStats();
        c.card->ScratchHole({32, 32});
        EXPECT_EQ(engine::Graphics::stats().fastQuads, 1);
        EXPECT_EQ(engine::Graphics::stats().generalTriangles, 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The centre 32 / 2 = 16 less and plus half of 6 texels gives 13 to 19, with the
                // upper edge left out.
                const bool inside = x >= 13 && x < 19 && y >= 13 && y < 19;
                ASSERT_EQ(c.mask().GetPixel32(x, y), (inside ? engine::Color32{alpha, alpha, alpha, alpha}
                                                             : engine::Color32{}))
                    << x << "," << y;
            }
        engine::Destroy(*c.root);
        h.StepFrame();
    }
}

TEST_F(CardTest, MaskResolutionFollowsQuality) {
    // The image's sides are divided by 1, 2 and 4, while GetTextureSize goes on reporting image
    // pixels at each quality.
    const std::pair<Quality, Vector2> cases[] = {{Quality::High, {64, 48}}, {Quality::Medium, {32, 24}}, {Quality::Low, {16, 12}}};
    for (auto [q, size] : cases) {
        rig::CardOptions o;
        o.imageW = 64;
        o.imageH = 48;
        o.quality = q;
        rig::Card c = Make(o);
        EXPECT_EQ(c.mask().width(), size.x);
        EXPECT_EQ(c.mask().height(), size.y);
        EXPECT_EQ(c.card->GetTextureSize(), (Vector2{64, 48}));
    }
}

TEST_F(CardTest, FirstFrameFillsWithTheModesStartValueAndStampsWorkAgainstIt) {
    rig::CardOptions o;
    o.eraser = rig::Brush(2, 2);
    o.mode = Mode::Restore;
    rig::Card c = rig::MakeCard(s, o);
    h.StepFrame();
    EXPECT_EQ(c.Marked(), 64 * 64) << "Restore hides the surface until stamps take the mask away";
    EXPECT_FALSE(c.card->IsScratched()) << "the start fill is not a change to measure";
    // The 2 px eraser spans 9 to 11, so texels 9 and 10 are taken away and 11 stays.
    c.card->ScratchHole({10, 10});
    EXPECT_EQ(c.at(9, 9), 0);
    EXPECT_EQ(c.at(10, 10), 0);
    EXPECT_EQ(c.at(11, 11), 255);

    // The instant calls take effect without a frame and write 0 or 255 whatever the mode, here the
    // opposite of Restore's start value.
    c.card->ClearInstantly();
    EXPECT_EQ(c.Marked(), 0);
    c.card->FillInstantly();
    EXPECT_EQ(c.mask().GetPixel32(5, 40), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(c.Marked(), 64 * 64);

    // Unlike ClearInstantly this waits for a frame and goes by the mode, so a Restore card ends up
    // full, not empty.
    c.card->Clear();   // the next frame restores the start value
    h.StepFrame();
    EXPECT_EQ(c.Marked(), 64 * 64);
}

TEST_F(CardTest, ManagerWiresMaterialsModeAndSurface) {
    rig::CardOptions o;
    o.mode = Mode::Restore;
    o.pictureHasAlpha = true;
    rig::Card c = Make(o);
    Vantrel::ScratchCard& card = *c.card;
    EXPECT_EQ(card.Eraser->GetInt("_BlendOpValue"), 2);
    EXPECT_EQ(card.Eraser->shader->name, Vantrel::ScratchShaders::kBrush);
    // The picture was declared to have alpha, which selects the cut-off variant; that one also
    // needs the picture as _SourceTex to know where it is opaque.
    EXPECT_EQ(card.Progress->shader->name, Vantrel::ScratchShaders::kMaskProgressCutOff);
    EXPECT_EQ(card.Progress->GetTexture("_MainTex"), card.RenderTexture);
    EXPECT_EQ(card.Progress->GetTexture("_SourceTex"), c.manager->ScratchSurfaceSprite->texture);
    auto* sr = c.surface->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sr->sprite, c.manager->ScratchSurfaceSprite);
    EXPECT_EQ(sr->sharedMaterial, card.ScratchSurface);
    EXPECT_EQ(card.ScratchSurface->GetTexture("_MaskTex"), card.RenderTexture);
    EXPECT_EQ(card.Surface.get(), &c.surface->transform());
    EXPECT_EQ(card.MainCamera.get(), &cam);
    // A later mode change must reach the existing eraser material, taking the blend value from 2
    // to 0.
    card.SetMode(Mode::Erase);
    EXPECT_EQ(card.Eraser->GetInt("_BlendOpValue"), 0);
}

TEST_F(CardTest, SurfaceMaterialTheCardAlreadyCarriesIsHandedToTheSurface) {
    auto preset = std::make_shared<engine::Material>(engine::Shader::Find(Vantrel::ScratchShaders::kMask));
    auto& root = s.CreateObject("Dirt");
    // The object stays inactive while it is wired, so the manager does not run its setup before
    // its references are set.
    root.SetActive(false);
    auto& surface = s.CreateObject("Surface", &root.transform());
    surface.AddComponent<engine::SpriteRenderer>();
    auto& card = root.AddComponent<Vantrel::ScratchCard>();
    card.ScratchSurface = preset;
    auto& m = root.AddComponent<Vantrel::ScratchCardManager>();
    m.Card = card;
    m.RenderType = Vantrel::ScratchCardManager::ScratchCardRenderType::SpriteSurface;
    m.SpriteCard = surface;
    root.SetActive(true);
    // No frame is stepped: activation alone hands over the material, and it has to be the same
    // object, not a copy.
    EXPECT_EQ(surface.GetComponent<engine::SpriteRenderer>()->sharedMaterial, preset);
}

TEST_F(CardTest, ManagerWithoutCardLogsAndStops) {
    auto& root = s.CreateObject("Dirt");
    root.SetActive(false);
    root.AddComponent<Vantrel::ScratchCardManager>();
    // Activation makes the manager notice the missing card and log it.
    root.SetActive(true);
    EXPECT_TRUE(h.log().Contains("ScratchCard is null!"));
}

TEST_F(CardTest, ScratchTextureRoundTrip) {
    rig::Card c = Make();
    auto tex = std::make_shared<engine::Texture2D>(64, 64);
    tex->Fill({200, 0, 0, 255});
    c.card->SetScratchTexture(tex);
    // The texture's red value arrives in the mask unchanged, so a mask can hold partial values
    // from outside.
    EXPECT_EQ(c.at(3, 60), 200);
    EXPECT_TRUE(c.card->IsScratched());
    EXPECT_EQ(c.card->ScratchSurface->mainTexture(), tex);
    c.card->ScratchHole({0.5f, 0.5f});
    auto copy = c.card->GetScratchTexture();
    ASSERT_TRUE(copy);
    // The stamp covers just the first texel, so the texture read back must show both the stamp and
    // the 200 loaded before it.
    EXPECT_EQ(copy->GetPixel32(0, 0).r, 255);
    EXPECT_EQ(copy->GetPixel32(1, 0).r, 200);
}

// ------------------------------------------------------------- mapping --

TEST(TriangleTest, MapsTheSurfaceRectangleLinearlyAndDegenerateToZero) {
    // These corners give u = (x + 1) / 2 and v = y + 0.5. Points past the edges are not clamped: x
    // = 2 gives u = 1.5.
    const Triangle t({-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {0, 0}, {0, 1}, {1, 1});
    EXPECT_EQ(t.GetUV({-1, -0.5f, 0}), (Vector2{0, 0}));
    EXPECT_EQ(t.GetUV({0, 0, 0}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(t.GetUV({1, -0.5f, 0}), (Vector2{1, 0})) << "outside the triangle, same plane map";
    EXPECT_EQ(t.GetUV({2, 0, 0}), (Vector2{1.5f, 0.5f}));
    // Three corners on one line span no area, so no map exists and the result is zero rather than
    // a division by nothing.
    const Triangle flat({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {0, 0}, {0, 1}, {1, 1});
    EXPECT_EQ(flat.GetUV({0.5f, 0.5f, 0}), (Vector2{0, 0}));
}

TEST_F(CardTest, WorldPointsMapToImagePixelsOrthographic) {
    rig::Card c = Make();   // 1 x 1 world units at the origin, 64 x 64 image px
    const Triangle tri;     // unused on this path
    const engine::Ref<Vantrel::ScratchCardManager> m = c.manager;
    const Vector2 bounds = rig::BoundsOf(c);
    // On each axis the pixel is (w / size + 0.5) * 64: 0.25 gives 48, and 1 gives 96, past the
    // edge and not clamped. The depth of 3 in the third case has no effect.
    const std::pair<Vector3, Vector2> cases[] = {
        {{0, 0, 0}, {32, 32}}, {{-0.5f, -0.5f, 0}, {0, 0}}, {{0.25f, 0.5f, 3}, {48, 64}}, {{1, 0, 0}, {96, 32}}};
    for (auto [w, px] : cases) EXPECT_EQ(Helper::WorldToScratchPixel(w, m, false, bounds, {64, 64}, tri), px) << w;

    // The bounds are read again after scaling. The surface is now 2 units wide, so 0.5 / 2 + 0.5 =
    // 0.75 and the pixel is 48.
    c.surface->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Helper::WorldToScratchPixel({0.5f, 0, 0}, m, false, rig::BoundsOf(c), {64, 64}, tri), (Vector2{48, 32}));

    // An empty reference gives zero, the same result as a point on the lower-left corner, so
    // callers cannot tell the two apart.
    EXPECT_EQ(Helper::WorldToScratchPixel({0.25f, 0, 0}, engine::Ref<Vantrel::ScratchCardManager>{}, false, bounds,
                                          {64, 64}, tri),
              (Vector2{0, 0}));
}

TEST_F(CardTest, PerspectiveMappingMeetsThePlaneOrGivesZero) {
    cam.orthographic = false;
    rig::Card c = Make();
    const engine::Ref<Vantrel::ScratchCard> card = c.card;
    // The corners match the 1 x 1 surface at the origin: lower left, upper left, upper right, with
    // their picture coordinates.
    const Triangle tri({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0}, {0, 1}, {1, 1});
    auto map = [&](Vector3 w) { return Helper::WorldToScratchPixel(w, card, false, {1, 1}, {64, 64}, tri); };

    // The point already lies on the plane, so the line of sight meets it there: (0.25 + 0.5) * 64
    // = 48. Intersecting costs some precision, hence the tolerance.
    const Vector2 hit = map({0.25f, 0, 0});
    EXPECT_NEAR(hit.x, 48, 1e-3);
    EXPECT_NEAR(hit.y, 32, 1e-3);
    // The camera in the surface's plane: every line of sight runs along it.
    cam.transform().SetPosition({-10, 0, 0});
    EXPECT_EQ(map({0.25f, 0, 0}), (Vector2{0, 0}));
    EXPECT_EQ(map({-0.3f, 0.1f, 0}), (Vector2{0, 0}));
    // The plane behind the camera.
    cam.transform().SetPosition({0, 0, -10});
    c.surface->transform().SetPosition({0, 0, -20});
    EXPECT_EQ(map({0.25f, 0, 0}), (Vector2{0, 0}));
}

// A finger on the screen scratches the card under it: a hole on its first
// moving frame, then a line from its previous position each frame.
TEST_F(CardTest, OwnInputScratchesUnderTheFinger) {
    rig::CardOptions o;
    o.input = true;
    rig::Card c = Make(o);
    // 192 screen px per world unit, 64 image px per unit: image x = 32 + (sx - 540) / 3.
    h.touch(0).Down({541.5f, 961.5f});   // image (32.5, 32.5)
    // The press alone draws nothing; a stamp needs a moving frame.
    EXPECT_EQ(c.Marked(), 0);
    h.touch(0).MoveTo({571.5f, 961.5f});   // image (42.5, 32.5)
    // The hole lands where the finger is now, at 42.5, and nothing is drawn back to the press at
    // 32.5.
    EXPECT_EQ(MarkedTexels(c), (Texels{{42, 32}}));
    h.touch(0).MoveTo({601.5f, 961.5f});   // line 42.5 -> 52.5
    // Stamps run from 42.5 to 51.5, because a line leaves out its end. A following line would
    // start at 52.5 and stamp it then.
    EXPECT_EQ(MarkedTexels(c), Row(42, 52, 32));
    EXPECT_TRUE(c.card->IsScratching());
    h.touch(0).Up();
    EXPECT_FALSE(c.card->IsScratching());
    EXPECT_EQ(MarkedTexels(c), Row(42, 52, 32));

    c.card->InputEnabled = false;
    h.touch(0).Down({541.5f, 1000});
    h.touch(0).MoveTo({600, 1000}, 3);
    h.touch(0).Up();
    EXPECT_EQ(MarkedTexels(c), Row(42, 52, 32));
}

// The other two surface kinds, each scratched by the card's own input: a
// UI image on an overlay canvas (screen pixels are its world units) and a
// mesh seen through a perspective camera (the ray meets its plane).
Vantrel::ScratchCard& SurfaceCard(engine::Scene& s, Vantrel::ScratchCardManager::ScratchCardRenderType type,
                                  engine::GameObject& surface) {
    auto& root = s.CreateObject("Dirt");
    // Inactive until the references below are set, since the manager does its setup on activation.
    root.SetActive(false);
    auto& card = root.AddComponent<Vantrel::ScratchCard>();
    auto& m = root.AddComponent<Vantrel::ScratchCardManager>();
    m.Card = card;
    m.RenderType = type;
    (type == Vantrel::ScratchCardManager::ScratchCardRenderType::ImageSurface ? m.ImageCard : m.MeshCard) = surface;
    // The sprite is 128 x 64 px, a size different from the image's rectangle, so the tests can
    // tell which of them sets the card's image size.
    m.ScratchSurfaceSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(128, 64));
    // A 1 px eraser marks a single texel, so a mapping that is off by one shows up.
    m.EraseTexture = rig::Brush(1, 1);
    root.SetActive(true);
    return card;
}

TEST_F(CardTest, ImageSurfaceOnAnOverlayCanvas) {
    auto& canvasObject = s.CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    auto& imageObject = s.CreateObject("Dirt image", &canvasObject.transform());
    imageObject.AddComponent<engine::RectTransform>().SetSizeDelta({200, 100});
    auto& image = imageObject.AddComponent<engine::Image>();
    auto& card = SurfaceCard(s, Vantrel::ScratchCardManager::ScratchCardRenderType::ImageSurface, imageObject);
    // Already true before the first frame, because activating the root ran the manager.
    EXPECT_EQ(image.material, card.ScratchSurface);
    h.StepFrame();
    ASSERT_TRUE(card.RenderTexture);
    // The size comes from the UI rectangle, not from the 128 x 64 sprite.
    EXPECT_EQ(card.imageSize, (Vector2{200, 100}));
    EXPECT_EQ(card.RenderTexture->width(), 200);
    h.touch(0).Down({540, 960});
    // The picture's centre is (100, 50), so the finger ends at image (130.5, 30.5), inside texel
    // (130, 30).
    h.touch(0).MoveTo({570.5f, 940.5f});   // 30.5 right, 19.5 down of the centre
    EXPECT_EQ(card.RenderTexture->GetPixel32(130, 30).r, 255);
    // This is where the finger went down, and it stays unmarked because a press does not stamp.
    EXPECT_EQ(card.RenderTexture->GetPixel32(100, 50).r, 0);
}

TEST_F(CardTest, MeshSurfaceThroughAPerspectiveCamera) {
    cam.orthographic = false;
    auto& meshObject = s.CreateObject("Dirt mesh");
    auto& filter = meshObject.AddComponent<engine::MeshFilter>();
    // The second argument is half the size, which centres the quad on the origin as the world
    // point below assumes.
    filter.sharedMesh = Vantrel::MeshGenerator::GenerateQuad({2, 1, 0}, {1, 0.5f, 0});
    meshObject.AddComponent<engine::MeshRenderer>();
    auto& card = SurfaceCard(s, Vantrel::ScratchCardManager::ScratchCardRenderType::MeshSurface, meshObject);
    EXPECT_EQ(meshObject.GetComponent<engine::MeshRenderer>()->sharedMaterial, card.ScratchSurface);
    h.StepFrame();
    ASSERT_TRUE(card.RenderTexture);
    // For a mesh the size is the sprite's, 128 x 64, and not the quad's 2 x 1 units.
    EXPECT_EQ(card.imageSize, (Vector2{128, 64}));
    // Image (80.5, 40.5) lies at world (0.2578125, 0.1328125) on the 2 x 1 quad.
    const Vector3 p = cam.WorldToScreenPoint({0.2578125f, 0.1328125f, 0});
    // Pressing 20 px to the side makes the next call a real move; the first moving frame stamps a
    // hole, not a line, so one texel is marked.
    h.touch(0).Down({p.x - 20, p.y});
    h.touch(0).MoveTo({p.x, p.y});
    EXPECT_EQ(card.RenderTexture->GetPixel32(80, 40).r, 255);
    // A rig card with just its card pointer set, used here for its Marked helper.
    rig::Card view;
    view.card = &card;
    EXPECT_EQ(view.Marked(), 1);
}

}  // namespace
