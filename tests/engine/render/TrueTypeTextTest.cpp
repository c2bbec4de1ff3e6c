// Text in the TrueType font: letters outside ASCII get their own glyphs,
// alignment and wrapping place the ink where the rectangle says.
#include <gtest/gtest.h>

#include "engine/backend/render/TrueTypeFont.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace rendertest;
using engine::render::TrueTypeFont;

struct Ink {
    int count = 0, x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
    std::vector<bool> at;
};

// Renders one text in a 100-pixel-wide box at the picture's centre
// (canvas units are ten to a pixel) and collects its ink.
struct TextShot {
    Scene sc;
    engine::Text* text = nullptr;
    explicit TextShot(const std::string& s, engine::TextAnchor a = engine::TextAnchor::UpperLeft, Vector2 size = {1000, 1200},
                      int fontSize = 200) {
        auto& canvas = sc.AddCanvas();
        auto& rt = sc.AddRect(canvas.transform(), "Label", {0, 0}, size);
        text = &rt.gameObject().AddComponent<engine::Text>();
        text->text = s;
        text->fontSize = fontSize;
        text->alignment = a;
        text->color = {1, 1, 1, 1};
    }
    Ink Render() {
        sc.fr.Render();
        Ink k;
        k.at.assign(108 * 192, false);
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x)
                if (!(sc.At(x, y) == kBackground32)) {
                    k.at[static_cast<size_t>(y) * 108 + x] = true;
                    ++k.count;
                    k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x), k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y);
                }
        return k;
    }
};

TEST(TrueTypeText, TheDefaultFontOpensAndAMissingFileIsRefused) {
    ASSERT_TRUE(TrueTypeFont::Default()) << "the game's font (fonts-dejavu-core) is missing";
    std::string err;
    EXPECT_FALSE(TrueTypeFont::Open("/nonexistent/font.ttf", "", err));
    EXPECT_NE(err.find("/nonexistent/font.ttf"), std::string::npos) << err;
}

TEST(TrueTypeText, VietnameseLettersHaveTheirOwnGlyphs) {
    ASSERT_TRUE(TrueTypeFont::Default());
    const Ink plain = TextShot("e").Render();
    const Ink hat = TextShot("\xE1\xBB\x85").Render();        // U+1EC5, e with circumflex and tilde
    const Ink dong = TextShot("\xC4\x91").Render();           // U+0111, d with stroke
    const Ink missing = TextShot("\xEE\x80\x80").Render();    // U+E000, in no font
    ASSERT_GT(plain.count, 0);
    EXPECT_GT(hat.count, plain.count);
    EXPECT_GT(hat.y1, plain.y1 + 2) << "the marks stand above the e";
    EXPECT_EQ(hat.y0, plain.y0) << "on the same baseline";
    EXPECT_NE(dong.at, missing.at);
    EXPECT_NE(hat.at, missing.at);
}

TEST(TrueTypeText, AlignmentPutsTheInkAtItsSideOfTheRectangle) {
    ASSERT_TRUE(TrueTypeFont::Default());
    // The 1000 x 1200 box spans picture pixels 4…104 by 36…156.
    struct Row {
        engine::TextAnchor a;
        int left, right, top, bottom;   // expected ink edges, -1 where not checked
    };
    const Row rows[] = {
        {engine::TextAnchor::UpperLeft, 4, -1, 156, -1},
        {engine::TextAnchor::MiddleCenter, -1, -1, -1, -1},
        {engine::TextAnchor::LowerRight, -1, 104, -1, 36},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.a));
        const Ink k = TextShot("HH", r.a).Render();
        ASSERT_GT(k.count, 0);
        if (r.left >= 0) { EXPECT_NEAR(k.x0, r.left, 3); }
        if (r.right >= 0) { EXPECT_NEAR(k.x1, r.right, 3); }
        if (r.top >= 0) { EXPECT_NEAR(k.y1, r.top, 8); }      // a line's top sits above its capitals
        if (r.bottom >= 0) { EXPECT_NEAR(k.y0, r.bottom, 8); }
        if (r.a == engine::TextAnchor::MiddleCenter) {
            EXPECT_NEAR((k.x0 + k.x1) / 2.0, 54, 1.5);
            EXPECT_NEAR((k.y0 + k.y1) / 2.0, 96, 4);
        }
    }
}

TEST(TrueTypeText, LongTextWrapsAtSpacesAndRichColourShows) {
    ASSERT_TRUE(TrueTypeFont::Default());
    // One world at a time: the renderer draws the current one.
    const Ink a = TextShot("HHH HHH", engine::TextAnchor::UpperLeft, {1000, 1200}, 100).Render();
    const Ink b = TextShot("HHH HHH", engine::TextAnchor::UpperLeft, {400, 1200}, 100).Render();
    EXPECT_GT(a.x1 - a.x0, b.x1 - b.x0 + 10) << "the narrow box wraps";
    EXPECT_GT(b.y1 - b.y0, 2 * (a.y1 - a.y0)) << "onto a second line";
    EXPECT_NEAR(a.count, b.count, a.count / 10);

    TextShot red("<color=#FF0000>H</color>H");
    red.Render();
    int reds = 0, whites = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 108; ++x) {
            const Color32 c = red.sc.At(x, y);
            reds += c.r > 200 && c.g < 60;
            whites += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(reds, 20);
    EXPECT_GT(whites, 20);
}

}  // namespace
