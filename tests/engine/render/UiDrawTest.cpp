// The UI part of the picture: canvases, images with fills and groups, text.
#include <gtest/gtest.h>

#include <set>

#include "engine/backend/render/BitmapFont.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace rendertest;
using engine::FillMethod;
using engine::ImageType;
using engine::render::BitmapFont;

TEST(FrameRendererUi, ImageFillShowsTheRightPartOfItsRectangle) {
    // One bit per quadrant, so a row's expectation is a union: LL | UL = 5 is the left half.
    enum Q { LL = 1, LR = 2, UL = 4, UR = 8, All = 15, None = 0 };
    struct Row {
        const char* name;
        ImageType type;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        int filled;   // quadrants of the image that show
    };
    // The origin's meaning depends on the method: 0 and 1 are left and right for Horizontal,
    // bottom and top for Vertical; for Radial360 0, 1 and 2 are bottom, right and top. A clockwise
    // sweep from the bottom passes the left side first, so half of it shows LL and UL. The 0.4 of
    // Radial90 keeps its edge off the probes: 36 degrees take in UL, about 19 degrees from the
    // left edge, and stop short of LL and UR at 45.
    const Row rows[] = {
        {"simple ignores the fill", ImageType::Simple, FillMethod::Horizontal, 0, true, 0.5f, All},
        {"horizontal from the left", ImageType::Filled, FillMethod::Horizontal, 0, true, 0.5f, LL | UL},
        {"horizontal from the right", ImageType::Filled, FillMethod::Horizontal, 1, true, 0.5f, LR | UR},
        {"vertical from the bottom", ImageType::Filled, FillMethod::Vertical, 0, true, 0.5f, LL | LR},
        {"vertical from the top", ImageType::Filled, FillMethod::Vertical, 1, true, 0.5f, UL | UR},
        {"radial from the top, clockwise", ImageType::Filled, FillMethod::Radial360, 2, true, 0.25f, UR},
        {"radial from the top, counter-clockwise", ImageType::Filled, FillMethod::Radial360, 2, false, 0.25f, UL},
        {"radial half from the bottom", ImageType::Filled, FillMethod::Radial360, 0, true, 0.5f, LL | UL},
        {"radial three quarters from the right", ImageType::Filled, FillMethod::Radial360, 1, true, 0.75f, LL | LR | UL},
        {"radial 90 from the lower-left corner", ImageType::Filled, FillMethod::Radial90, 0, true, 0.4f, UL},
        {"radial 180 from the bottom", ImageType::Filled, FillMethod::Radial180, 0, true, 0.5f, LL | UL},
        {"empty", ImageType::Filled, FillMethod::Radial360, 0, true, 0.0f, None},
        {"full radial", ImageType::Filled, FillMethod::Radial360, 0, true, 1.0f, All},
        {"over-full reads as full", ImageType::Filled, FillMethod::Horizontal, 0, true, 1.7f, All},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scene sc;
        auto& canvas = sc.AddCanvas();
        // 400 x 400 screen pixels at the centre: picture pixels 34…74 by 76…116.
        auto& rt = sc.AddRect(canvas.transform(), "Meter", {0, 0}, {400, 400});
        auto& img = rt.gameObject().AddComponent<engine::Image>();
        // No sprite is set: the image paints its plain colour, and the fill has to work without a
        // texture.
        img.color = {0, 1, 0, 1};
        img.type = r.type;
        img.fillMethod = r.method;
        img.fillOrigin = r.origin;
        img.fillClockwise = r.clockwise;
        img.fillAmount = r.amount;
        sc.fr.Render();
        const struct {
            int q, x, y;
        } probes[] = {{LL, 44, 86}, {LR, 64, 86}, {UL, 44, 106}, {UR, 64, 106}};
        for (auto p : probes)
            EXPECT_TRUE(Close(sc.At(p.x, p.y), (r.filled & p.q) ? kGreen : kBackground32)) << "quadrant " << p.q;
        EXPECT_TRUE(Close(sc.At(30, 96), kBackground32));
    }
}

TEST(FrameRendererUi, SlicedImagesKeepTheirBorderAndTiledImagesRepeat) {
    // 10 x 10 texels: a red frame two texels wide round a green centre.
    auto framed = std::make_shared<engine::Texture2D>(10, 10);
    std::vector<Color32> px(100, kGreen);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (x < 2 || x >= 8 || y < 2 || y >= 8) px[size_t(y * 10 + x)] = kRed;
    framed->SetPixels32(px);
    framed->filterMode = engine::FilterMode::Point;
    auto frame = engine::Sprite::Create(framed, {}, {0.5f, 0.5f}, 5);   // 20 screen pixels a texel
    // Border widths are in texels: 2 texels x 20 screen pixels make the 4-pixel frame expected
    // below, whatever the image's size.
    frame->border = {2, 2, 2, 2};

    for (bool centre : {true, false}) {
        SCOPED_TRACE(centre ? "with its centre" : "without its centre");
        Scene sc;
        auto& canvas = sc.AddCanvas();
        // 800 x 400 screen pixels: picture x 14…94, y 76…116; the border stays 4 picture pixels.
        auto& img = sc.AddRect(canvas.transform(), "Panel", {0, 0}, {800, 400}).gameObject().AddComponent<engine::Image>();
        img.sprite = frame;
        img.type = ImageType::Sliced;
        img.fillCenter = centre;
        sc.fr.Render();
        for (auto [x, y] : {std::pair{15, 96}, {92, 96}, {54, 77}, {54, 114}}) EXPECT_TRUE(Close(sc.At(x, y), kRed)) << x << "," << y;
        // These points tell slicing from stretching: a plainly stretched frame would be 16 pixels
        // wide at the sides and 8 at top and bottom, so (20, 96), (88, 96) and (54, 82) would be
        // red. Without its centre the image leaves a hole that shows the background.
        for (auto [x, y] : {std::pair{20, 96}, {54, 96}, {88, 96}, {54, 82}})
            EXPECT_TRUE(Close(sc.At(x, y), centre ? kGreen : kBackground32)) << x << "," << y;
    }

    // 2 x 1 texels, red then green, 100 screen pixels a texel: tiles of 20 x 10 picture pixels.
    auto stripes = std::make_shared<engine::Texture2D>(2, 1);
    stripes->SetPixels32({kRed, kGreen});
    stripes->filterMode = engine::FilterMode::Point;
    Scene sc;
    auto& canvas = sc.AddCanvas();
    auto& img = sc.AddRect(canvas.transform(), "Floor", {0, 0}, {500, 100}).gameObject().AddComponent<engine::Image>();
    img.sprite = engine::Sprite::Create(stripes, {}, {0.5f, 0.5f}, 1);
    img.type = ImageType::Tiled;
    sc.fr.Render();
    // Picture x 29…79: two and a half tiles, the last one cut to its red half.
    const Color32 want[] = {kRed, kGreen, kRed, kGreen, kRed};
    // Each probe is the middle of a 10-pixel stripe, x 34 to 74. The fifth tells cutting from
    // squeezing: a whole tile squeezed into the last 10 pixels would turn green at x 74, while a
    // cut one is still red.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Close(sc.At(34 + 10 * i, 96), want[i])) << "stripe " << i;
    EXPECT_TRUE(Close(sc.At(81, 96), kBackground32));
}

// The alpha sits on the parent's group and the image is its child, so the halving seen in the
// probes has to come down the hierarchy.
TEST(FrameRendererUi, GroupAlphaMultipliesAndPreserveAspectLetterboxesTheSprite) {
    Scene sc;
    auto& canvas = sc.AddCanvas();
    auto& group = sc.AddRect(canvas.transform(), "Group", {0, 0}, {1080, 1920});
    group.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& rt = sc.AddRect(group.transform(), "Picture", {0, 0}, {400, 200});
    auto& img = rt.gameObject().AddComponent<engine::Image>();
    img.sprite = engine::Sprite::Create(Quadrants());
    img.preserveAspect = true;   // a square picture in a 2:1 rectangle: 200 x 200 in the middle
    sc.fr.Render();
    EXPECT_TRUE(Close(sc.At(38, 96), kBackground32));                 // inside the rectangle, beside the picture
    // Half of red (255, 0, 0) over (51, 102, 153) is (153, 51, 76.5); the half may round either
    // way, hence the tolerance of 1. The point lies in the lower-left texel, x 44…54 by y 86…96.
    EXPECT_TRUE(Close(sc.At(49, 91), {153, 51, 76, 255}, 1));         // red half over the background
    EXPECT_TRUE(Close(sc.At(59, 101), {153, 179, 204, 255}, 1));      // white half over it
}

TEST(FrameRendererUi, CanvasesDrawOverTheSceneInTheirOrder) {
    Scene sc;
    sc.AddSprite("Behind", Solid(4, 4, kWhite), 0.5f);
    // A camera canvas filling the camera's view, then two overlays at the centre.
    auto& camCanvas = sc.AddCanvas("World UI");
    camCanvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    camCanvas.worldCamera = *sc.cam;
    auto& full = sc.s.CreateObject("Full", &camCanvas.transform()).AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size stretch the rectangle to its parent, so the
    // image fills the canvas whatever size that has.
    full.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    full.gameObject().AddComponent<engine::Image>().color = {1, 0, 0, 1};

    // Created before "Under" but given the higher sortingOrder, so it ends up in front only if
    // that order outranks creation.
    auto& top = sc.AddCanvas("Top");
    top.sortingOrder = 1;
    sc.AddRect(top.transform(), "Blue", {0, 0}, {200, 200}).gameObject().AddComponent<engine::Image>().color = {0, 0, 1, 1};
    auto& under = sc.AddCanvas("Under");
    sc.AddRect(under.transform(), "Green", {0, 0}, {400, 400}).gameObject().AddComponent<engine::Image>().color = {0, 1, 0, 1};

    sc.fr.Render();
    EXPECT_TRUE(Close(sc.At(2, 2), kRed));        // the camera canvas covers the scene
    EXPECT_TRUE(Close(sc.At(105, 189), kRed));
    EXPECT_TRUE(Close(sc.At(40, 96), kGreen));    // overlay 0 over the camera canvas
    EXPECT_TRUE(Close(sc.At(54, 96), kBlue));     // overlay 1 over overlay 0
    // Counts the three UI images; the sprite behind them isn't among them.
    EXPECT_EQ(sc.fr.stats().graphics, 3);
}

// Whether the 5 x 8 block with its upper-left pixel at (x0, yTop) shows the glyph.
testing::AssertionResult GlyphAt(const Scene& sc, int glyph, int x0, int yTop, Color32 ink) {
    const BitmapFont& f = BitmapFont::Get();
    for (int r = 0; r < BitmapFont::kGlyphHeight; ++r)
        for (int c = 0; c < BitmapFont::kGlyphWidth; ++c) {
            Color32 want = f.Ink(glyph, c, r) ? ink : kBackground32;
            // Glyph rows count down from the top while picture y grows upwards, hence yTop - r.
            Color32 got = sc.At(x0 + c, yTop - r);
            if (!(got == want)) {
                std::string picture;   // what is there, one line per row, '#' where anything but background
                // The dump goes one pixel beyond the block on every side, so a glyph shifted by
                // one can be recognised in the failure message.
                for (int y = yTop + 1; y >= yTop - BitmapFont::kGlyphHeight; --y) {
                    for (int x = x0 - 1; x <= x0 + BitmapFont::kGlyphWidth; ++x)
                        picture += sc.At(x, y) == kBackground32 ? '.' : '#';
                    picture += '\n';
                }
                return testing::AssertionFailure() << "font pixel (" << c << ", " << r << "): " << Str(got) << ", want "
                                                   << Str(want) << "\n" << picture;
            }
        }
    return testing::AssertionSuccess();
}

TEST(FrameRendererUi, TextIsDrawnInTheBuiltInFontWhereItsAlignmentPutsIt) {
    const BitmapFont& f = BitmapFont::Get();
    const Color32 yellow{255, 255, 0, 255};
    struct Glyph {
        int glyph, x0, yTop;
        Color32 ink;
    };
    struct Row {
        const char* name;
        std::string text;
        engine::TextAnchor alignment;
        Vector2 pos, size;
        std::vector<Glyph> glyphs;
    };
    // fontSize 90: ten canvas units per font pixel, one picture pixel; a
    // line is 90 units with the glyph's 80 in its middle. The 500 x 210 box
    // at the centre spans picture pixels 29…79 by 85.5…106.5.
    const int A = f.GlyphIndex(U'A'), I = f.GlyphIndex(U'I'), box = f.boxGlyph();
    // Upper left: the line's top is 106.5 and half a pixel of spacing puts the glyph at 98…106, so
    // its top pixel row is 105; the next glyph starts 6 pixels on, at 35. The centred label's 5
    // units move the middle to 54.5, which is also the middle of the 5-wide block starting at 52.
    // In the wrapped row "AA AA" needs 29 pixels and the box has 20, so the second word drops one
    // 9-pixel line, from 105 to 96.
    const Row rows[] = {
        {"upper left, a letter outside the font as a box", "A\xC3\xA9", engine::TextAnchor::UpperLeft, {0, 0}, {500, 210},
         {{A, 29, 105, yellow}, {box, 35, 105, yellow}}},
        {"centred, rich-text colour", "<color=#FF0000>I</color>", engine::TextAnchor::MiddleCenter, {5, 0}, {500, 210},
         {{I, 52, 99, kRed}}},
        {"lower right, bold", "<b>I</b>", engine::TextAnchor::LowerRight, {0, 0}, {500, 210},
         {{I, 73, 93, yellow}, {I, 74, 93, yellow}}},
        {"wrapped at the space", "AA AA", engine::TextAnchor::UpperLeft, {0, 0}, {200, 210},
         {{A, 44, 105, yellow}, {A, 50, 105, yellow}, {A, 44, 96, yellow}, {A, 50, 96, yellow}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scene sc;
        // The expected positions hold for the 5 x 8 bitmap font, so it has to be chosen before
        // Render. Each Scene has its own renderer, so each row chooses it again.
        sc.fr.UseBuiltInFont();
        auto& canvas = sc.AddCanvas();
        auto& rt = sc.AddRect(canvas.transform(), "Label", r.pos, r.size);
        auto& t = rt.gameObject().AddComponent<engine::Text>();
        t.text = r.text;
        t.fontSize = 90;
        t.alignment = r.alignment;
        t.color = {1, 1, 0, 1};
        sc.fr.Render();
        // Bold glyphs overlap their second pass: check the union by hand.
        if (r.glyphs.size() == 2 && r.glyphs[0].x0 + 1 == r.glyphs[1].x0) {
            // Two glyphs one pixel apart stand for bold. GlyphAt would fail on either of them, as
            // it takes the other pass's ink for a wrong pixel.
            const Glyph& g = r.glyphs[0];
            for (int row = 0; row < BitmapFont::kGlyphHeight; ++row)
                for (int c = -1; c <= BitmapFont::kGlyphWidth; ++c) {
                    // c looks up the first pass and c - 1 the second. The loop runs from -1 to 5,
                    // so Ink is also asked for columns outside the glyph and must report no ink
                    // there.
                    bool ink = f.Ink(g.glyph, c, row) || f.Ink(g.glyph, c - 1, row);
                    EXPECT_TRUE(Close(sc.At(g.x0 + c, g.yTop - row), ink ? g.ink : kBackground32)) << c << ", " << row;
                }
            continue;
        }
        for (const Glyph& g : r.glyphs) EXPECT_TRUE(GlyphAt(sc, g.glyph, g.x0, g.yTop, g.ink)) << "at " << g.x0;
    }
}

TEST(FrameRendererUi, BuiltInFontHasADistinctGlyphForEveryPrintableCharacter) {
    const BitmapFont& f = BitmapFont::Get();
    std::set<std::vector<bool>> seen;
    // These are the 94 visible ASCII characters; the space is left out and looked up separately
    // below.
    for (char32_t cp = 0x21; cp <= 0x7E; ++cp) {
        const int g = f.GlyphIndex(cp);
        // A character the font lacks maps to the box, so equality here would mean a missing glyph.
        ASSERT_NE(g, f.boxGlyph());
        std::vector<bool> bits;
        for (int r = 0; r < BitmapFont::kGlyphHeight; ++r)
            for (int c = 0; c < BitmapFont::kGlyphWidth; ++c) bits.push_back(f.Ink(g, c, r));
        EXPECT_TRUE(seen.insert(bits).second) << "glyph of U+" << std::hex << unsigned(cp) << " repeats another";
    }
    EXPECT_EQ(f.GlyphIndex(U'\u00E9'), f.boxGlyph());
    EXPECT_EQ(f.GlyphIndex(U' '), f.GlyphIndex(U'\u00A0'));

    struct Row {
        std::string utf8;
        std::u32string want;
    };
    // Broken input becomes U+FFFD: a cut-off E2 82 gives one for each byte, and after a stray 80
    // decoding goes on with the z. A whole sequence joins its payload bits: E2 82 AC is 0x2000 +
    // 0x80 + 0x2C = 0x20AC. A hex escape swallows any hex digits that follow it, so the character
    // after one has to be something else, such as ! or z.
    const Row rows[] = {{"Ab", U"Ab"},
                        {"\xC3\xA9", U"\u00E9"},
                        {"\xE2\x82\xAC!", U"\u20AC!"},
                        {"\xF0\x9F\x98\x80", U"\U0001F600"},
                        {"\xC3", U"\uFFFD"},
                        {"\xE2\x82", U"\uFFFD\uFFFD"},
                        {"a\x80z", U"a\uFFFDz"}};
    for (const Row& r : rows) EXPECT_EQ(engine::render::DecodeUtf8(r.utf8), r.want) << r.utf8;
}

}  // namespace
