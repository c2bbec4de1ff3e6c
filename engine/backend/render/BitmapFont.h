#pragma once
// The frame renderer's built-in font: 5 x 8 pixel glyphs (the last row for
// descenders) for printable ASCII, and a box for every other character.
// Its atlas is a white texture whose alpha is the ink, sampled by nearest
// texel so that glyphs stay sharp at any size.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Texture2D.h"

namespace engine::render {

class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 8;
    // A character advances 6 font pixels; a line is 9 tall.
    static constexpr int kAdvance = 6;
    static constexpr int kLineHeight = 9;

    static const BitmapFont& Get();

    const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }
    // The glyph drawn for a code point (the box outside printable ASCII).
    int GlyphIndex(char32_t cp) const;
    int boxGlyph() const { return boxIndex_; }
    // The glyph's cell in atlas texture coordinates.
    Rect GlyphUV(int glyph) const;
    // Whether font pixel (col, row) of the glyph is ink; row 0 is the top.
    bool Ink(int glyph, int col, int row) const;

private:
    BitmapFont();
    std::vector<uint8_t> rows_;   // kGlyphHeight rows of 5-bit masks per glyph, bit 4 leftmost
    int boxIndex_ = 0;
    std::shared_ptr<Texture2D> atlas_;
};

// Decodes UTF-8; malformed bytes come out as U+FFFD.
std::u32string DecodeUtf8(std::string_view s);

}  // namespace engine::render
