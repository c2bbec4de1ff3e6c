#pragma once
// Text glyphs rasterised from a TrueType font file (SDL_ttf over FreeType),
// one face per pixel size and weight, packed into white atlas textures whose
// alpha is the coverage. Without SDL_ttf in the build Open() always fails and
// the frame renderer keeps its built-in bitmap font.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Texture2D.h"

namespace engine::render {

struct TtfGlyph {
    std::shared_ptr<Texture2D> atlas;   // null for a glyph without ink (space)
    Rect uv;                      // its cell in atlas texture coordinates
    int width = 0, height = 0;    // ink box in pixels
    int left = 0;                 // ink box's left edge from the pen
    int top = 0;                  // ink box's top edge below the line's top
    int advance = 0;              // pen advance in pixels
};

class TrueTypeFont {
public:
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // A font from a regular and (optional, else a synthetic bold) bold file;
    // null with `error` set when neither SDL_ttf nor the file can serve.
    static std::shared_ptr<TrueTypeFont> Open(const std::string& regular, const std::string& bold, std::string& error);
    // The game's font: $GAME_FONT (and $GAME_FONT_BOLD) when set, otherwise
    // Debian's DejaVu Sans. Opened once; null (one warning) when missing.
    static std::shared_ptr<TrueTypeFont> Default();

    static constexpr int kMinPixels = 4, kMaxPixels = 256;

    // Metrics of the face at a pixel size (clamped to the range above).
    int LineSkip(int pixels, bool bold);
    int Ascent(int pixels, bool bold);
    // A glyph of the face, rasterised on first use; a code point the font
    // lacks comes out as the font's missing-glyph box.
    const TtfGlyph& Glyph(int pixels, bool bold, char32_t cp);
    // Extra space between a pair, in pixels (0 where the font has none).
    int Kerning(int pixels, bool bold, char32_t a, char32_t b);

    int atlasCount() const { return static_cast<int>(atlases_.size()); }

private:
    TrueTypeFont() = default;
    struct Face;
    Face* FaceAt(int pixels, bool bold);
    bool Pack(int w, int h, int& x, int& y);

    std::string regular_, bold_;
    std::map<std::pair<int, bool>, std::unique_ptr<Face>> faces_;
    Face* last_ = nullptr;   // faces are never dropped, so this stays valid
    int lastPixels_ = 0;
    bool lastBold_ = false;
    std::vector<std::shared_ptr<Texture2D>> atlases_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace engine::render
