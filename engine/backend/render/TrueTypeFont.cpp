/*
 * Glyphs are rasterised through SDL_ttf on first use and kept in shared atlas textures. FaceAt
 * finds or opens the face for a pixel size and weight, Glyph renders a missing character and trims
 * it to its ink, and Pack finds it a place in the newest atlas. The faces of one font share its
 * atlases, and a glyph holds a reference to the one it lies in. Without ENGINE_HAVE_TTF, Open
 * fails and the measuring methods return plain fallbacks.
 */
#include "engine/backend/render/TrueTypeFont.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

#ifdef ENGINE_HAVE_TTF
#include <SDL2/SDL_ttf.h>
#endif

namespace engine::render {

namespace {
constexpr int kAtlasSize = 512;
constexpr int kPadding = 1;   // keeps bilinear sampling inside a glyph's cell
}  // namespace

// One font file opened at one pixel size and weight, together with the glyphs drawn from it so
// far. It owns the TTF_Font and closes it. An unordered_map does not move its elements when it
// grows, so references handed out by Glyph survive later insertions.
struct TrueTypeFont::Face {
#ifdef ENGINE_HAVE_TTF
    TTF_Font* font = nullptr;
#endif
    int ascent = 0, lineSkip = 0;
    std::unordered_map<char32_t, TtfGlyph> glyphs;
    ~Face() {
#ifdef ENGINE_HAVE_TTF
        if (font) TTF_CloseFont(font);
#endif
    }
};

// Defined here because destroying the owned faces needs the complete Face type.
TrueTypeFont::~TrueTypeFont() = default;

std::shared_ptr<TrueTypeFont> TrueTypeFont::Open(const std::string& regular, const std::string& bold, std::string& error) {
#ifdef ENGINE_HAVE_TTF
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = Format("the font library could not start: {0}", TTF_GetError());
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(regular, ec)) {
        error = Format("no font file at {0}", regular);
        return nullptr;
    }
    std::shared_ptr<TrueTypeFont> f(new TrueTypeFont());
    f->regular_ = regular;
    // A missing bold file is not an error: bold_ stays empty and FaceAt derives bold from the
    // regular file.
    if (!bold.empty() && std::filesystem::is_regular_file(bold, ec)) f->bold_ = bold;
    // Opening one face shows whether the file can be read as a font; the face stays cached for
    // later use.
    if (!f->FaceAt(16, false)) {
        error = Format("{0} is not a font the library can read: {1}", regular, TTF_GetError());
        return nullptr;
    }
    return f;
#else
    (void)regular;
    (void)bold;
    error = "the build has no TrueType support";
    return nullptr;
#endif
}

// The static is initialised once, so a failure is remembered too: later calls return the same null
// pointer and the warning is logged a single time.
std::shared_ptr<TrueTypeFont> TrueTypeFont::Default() {
    static const std::shared_ptr<TrueTypeFont> font = [] {
        std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        if (const char* e = std::getenv("GAME_FONT"); e && *e) {
            regular = e;
            const char* b = std::getenv("GAME_FONT_BOLD");
            // The bold path is cleared when only GAME_FONT is set, so bold text is derived from
            // the chosen font instead of mixing in DejaVu.
            bold = b ? b : "";
        }
        std::string error;
        auto f = Open(regular, bold, error);
        if (!f) Log::Warning(Format("Text falls back to the built-in font: {0}", error));
        return f;
    }();
    return font;
}

TrueTypeFont::Face* TrueTypeFont::FaceAt(int pixels, bool bold) {
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    // Every glyph of a text asks for the same face: skip the map for it.
    if (last_ && lastPixels_ == pixels && lastBold_ == bold) return last_;
    // The lookup inserts an empty slot, which is why the failure paths below erase it again. A
    // size that could not be opened is therefore tried anew at the next request.
    auto& slot = faces_[{pixels, bold}];
    if (slot) {
        last_ = slot.get(), lastPixels_ = pixels, lastBold_ = bold;
        return last_;
    }
#ifdef ENGINE_HAVE_TTF
    const bool own = bold && !bold_.empty();
    TTF_Font* font = TTF_OpenFont((own ? bold_ : regular_).c_str(), pixels);
    if (!font) {
        faces_.erase({pixels, bold});
        return nullptr;
    }
    if (bold && !own) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    slot = std::make_unique<Face>();
    slot->font = font;
    slot->ascent = TTF_FontAscent(font);
    // At least 1, so that successive lines always move on.
    slot->lineSkip = std::max(1, TTF_FontLineSkip(font));
    return slot.get();
#else
    faces_.erase({pixels, bold});
    return nullptr;
#endif
}

int TrueTypeFont::LineSkip(int pixels, bool bold) {
    Face* f = FaceAt(pixels, bold);
    return f ? f->lineSkip : pixels;
}

int TrueTypeFont::Ascent(int pixels, bool bold) {
    Face* f = FaceAt(pixels, bold);
    return f ? f->ascent : pixels;
}

int TrueTypeFont::Kerning(int pixels, bool bold, char32_t a, char32_t b) {
#ifdef ENGINE_HAVE_TTF
    Face* f = FaceAt(pixels, bold);
    if (!f) return 0;
    const int k = TTF_GetFontKerningSizeGlyphs32(f->font, a, b);
    // Kerning as large as the font size itself is taken as no kerning: at 20 pixels, -2 is kept
    // but -20 becomes 0.
    return k > -pixels && k < pixels ? k : 0;
#else
    (void)pixels, (void)bold, (void)a, (void)b;
    return 0;
#endif
}

// Glyphs are placed left to right on shelves, each as high as its tallest glyph. In an empty atlas
// a 10 x 12 glyph goes to (1, 1) and moves shelfX_ to 11 and shelfH_ to 13, so the next one starts
// at x = 12. False means the glyph is too large for any atlas.
bool TrueTypeFont::Pack(int w, int h, int& x, int& y) {
    if (w + kPadding > kAtlasSize || h + kPadding > kAtlasSize) return false;
    if (atlases_.empty() || shelfX_ + w + kPadding > kAtlasSize) {
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    // This covers both a new shelf and a taller glyph joining the current one. Older atlases are
    // not filled any further.
    if (atlases_.empty() || shelfY_ + h + kPadding > kAtlasSize) {
        auto tex = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize);
        tex->name = "FontAtlas";
        tex->filterMode = FilterMode::Bilinear;
        tex->wrapMode = TextureWrapMode::Clamp;
        // The gaps are transparent white, so filtering at a glyph's border changes only alpha and
        // does not darken the colour.
        tex->SetPixels32(std::vector<Color32>(static_cast<size_t>(kAtlasSize) * kAtlasSize, Color32{255, 255, 255, 0}));
        tex->Apply();
        atlases_.push_back(std::move(tex));
        shelfX_ = shelfY_ = shelfH_ = 0;
    }
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += w + kPadding;
    shelfH_ = std::max(shelfH_, h + kPadding);
    return true;
}

const TtfGlyph& TrueTypeFont::Glyph(int pixels, bool bold, char32_t cp) {
    static const TtfGlyph none{};
    Face* f = FaceAt(pixels, bold);
    if (!f) return none;
    auto it = f->glyphs.find(cp);
    if (it != f->glyphs.end()) return it->second;
    TtfGlyph g;
#ifdef ENGINE_HAVE_TTF
    const Uint32 ch = static_cast<Uint32>(cp);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(f->font, ch, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f->font, ch, SDL_Color{255, 255, 255, 255});
    // In ARGB8888 alpha is the top byte of the 32-bit value, which alphaAt relies on.
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (s) {
        // The rendered cell puts the pen at x = max(0, -minx) and the line's
        // top at y = max(0, maxy - ascent); keep only the ink.
        const int penX = std::max(0, -minx), lineTop = std::max(0, maxy - f->ascent);
        // The bounds start inverted, so a glyph without ink, such as a space, fails the c1 >= c0
        // test and gets no place in an atlas.
        int c0 = s->w, c1 = -1, r0 = s->h, r1 = -1;
        SDL_LockSurface(s);
        auto alphaAt = [&](int c, int r) {
            const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(r) * s->pitch;
            uint32_t px;
            std::memcpy(&px, row + static_cast<size_t>(c) * 4, 4);
            return static_cast<uint8_t>(px >> 24);
        };
        for (int r = 0; r < s->h; ++r)
            for (int c = 0; c < s->w; ++c)
                if (alphaAt(c, r)) c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
        int ax = 0, ay = 0;
        if (c1 >= c0 && Pack(c1 - c0 + 1, r1 - r0 + 1, ax, ay)) {
            g.width = c1 - c0 + 1;
            g.height = r1 - r0 + 1;
            // With minx = -2 the pen is at column 2; ink starting at column 0 gives left = -2, so
            // the glyph reaches back before the pen.
            g.left = c0 - penX;
            g.top = r0 - lineTop;
            Texture2D& atlas = *atlases_.back();
            g.atlas = atlases_.back();
            // Texture rows run bottom-up: glyph row 0 (its top) goes highest.
            for (int r = 0; r < g.height; ++r)
                for (int c = 0; c < g.width; ++c)
                    atlas.SetPixel32(ax + c, kAtlasSize - 1 - (ay + r), Color32{255, 255, 255, alphaAt(c0 + c, r0 + r)});
            atlas.Apply();
            const float inv = 1.0f / kAtlasSize;
            // The rectangle matches the flipped rows: with ay = 1 and height 10 the ink fills rows
            // 501 to 510, and 512 - 1 - 10 = 501 is its lower edge.
            g.uv = Rect(static_cast<float>(ax) * inv, static_cast<float>(kAtlasSize - ay - g.height) * inv,
                        static_cast<float>(g.width) * inv, static_cast<float>(g.height) * inv);
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
#else
    (void)cp;
#endif
    // Glyphs without ink are stored as well, so they are not rendered again at each request.
    return f->glyphs.emplace(cp, g).first->second;
}

}  // namespace engine::render
