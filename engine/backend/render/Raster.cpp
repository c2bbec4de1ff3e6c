/*
 * Drawing runs in two stages: float edges are snapped to 1/256 pixel and turned into a clipped
 * range of pixels, then the rows are filled four pixels at a time. For a textured rectangle the
 * texel columns and their weights are worked out once, into a per-thread scratch that the rows
 * then share, while the row taps are found as the rows are drawn. The tail of a row goes through a
 * four-pixel copy, so pixels beyond the rectangle are not written. Blending and tinting work in
 * 16-bit lanes, and the weights and tints are kept small enough for their products to fit.
 */
#include "engine/backend/render/Raster.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::render {

namespace {

constexpr int64_t kSub = 256;   // edges snap to 1/256 pixel, as in the engine rasteriser
constexpr int64_t kHalf = kSub / 2;

// C++ division truncates towards zero, which would round negative positions the wrong way. Here -1
// / 256 gives -((1 + 255) / 256) = -1 rather than 0. The divisor must be positive.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }
// The clamp holds the product to 2.56e9 in size, so a rectangle far off the target still converts
// within int64_t.
int64_t Snap(float v) {
    double d = std::clamp(static_cast<double>(v), -1e7, 1e7);
    return std::llround(d * kSub);
}
// The comparisons are written so that NaN, which fails both, becomes -1e7. The result can
// therefore be cast to int.
inline float Bound(float f) { return f > 1e7f ? 1e7f : (f >= -1e7f ? f : -1e7f); }
// The cast truncates, so a negative fraction is lowered by one: -0.25 casts to 0, is less than 0,
// and gives -1. The argument must fit an int, which is why TapOf passes it through Bound first.
inline int FloorInt(float f) {
    int i = static_cast<int>(f);
    return i - (f < static_cast<float>(i));
}

struct Span {
    int64_t X0, X1, Y0, Y1;   // snapped edges
    int x0, x1, y0, y1;       // pixels, x1 and y1 exclusive
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Pixel i has its centre at i * 256 + 128, so the first one covered is the ceiling of (edge - 128)
// / 256, and the same formula on the far edge gives the exclusive end. Edges 0.5 and 2.5 snap to
// 128 and 640 and cover pixels 0 and 1. Rectangles sharing an edge thus neither overlap nor leave
// a gap. X0 to Y1 stay unclipped, so clipping to the target does not shift the texture.
Span SpanOf(float x0, float x1, float y0, float y1, const PixelTarget& t) {
    Span s{};
    s.X0 = Snap(std::min(x0, x1));
    s.X1 = Snap(std::max(x0, x1));
    s.Y0 = Snap(std::min(y0, y1));
    s.Y1 = Snap(std::max(y0, y1));
    s.x0 = static_cast<int>(std::clamp<int64_t>(CeilDiv(s.X0 - kHalf, kSub), 0, t.width));
    s.x1 = static_cast<int>(std::clamp<int64_t>(CeilDiv(s.X1 - kHalf, kSub), 0, t.width));
    s.y0 = static_cast<int>(std::clamp<int64_t>(CeilDiv(s.Y0 - kHalf, kSub), 0, t.height));
    s.y1 = static_cast<int>(std::clamp<int64_t>(CeilDiv(s.Y1 - kHalf, kSub), 0, t.height));
    return s;
}

// Texture coordinate at the centre of pixel i, between the snapped edges.
inline float Along(int i, int64_t lo, int64_t hi, float a, float b) {
    // The divisor is not zero, because equal edges make an empty span and callers return on that
    // before taking a tap. With edges 0 and 1024 (four pixels), pixel 0 lies at 128 / 1024 =
    // 0.125.
    float s = static_cast<float>(static_cast<int64_t>(i) * kSub + kHalf - lo) / static_cast<float>(hi - lo);
    return a + (b - a) * s;
}

int Wrap(int i, int n, TextureWrapMode m) { return (i >= 0 && i < n) ? i : detail::WrapIndex(i, n, m); }

// Taps along one axis: the two texels and the 7-bit weight of the second.
struct Tap {
    int a, b;
    uint16_t w;
};
inline Tap TapOf(float coord, int n, TextureWrapMode wrap, bool point) {
    const float fn = static_cast<float>(n);
    if (point) {
        int i = Wrap(FloorInt(Bound(coord * fn)), n, wrap);
        return {i, i, 0};
    }
    // Texel centres lie at half-integers, hence the 0.5. With 4 texels and coordinate 0.5, tc is
    // 1.5, so texels 1 and 2 are taken with weight 64 of 128.
    float tc = Bound(coord * fn - 0.5f);
    int i = FloorInt(tc);
    int w = static_cast<int>((tc - static_cast<float>(i)) * 128.0f + 0.5f);
    // A weight that rounds up to 128 means the next texel alone, so it is carried into the index.
    // Weight 0 then marks an exact tap, which the shortcuts below test for.
    if (w >= 128) ++i, w = 0;
    return {Wrap(i, n, wrap), Wrap(i + 1, n, wrap), static_cast<uint16_t>(w)};
}

// Buffers are kept from call to call, so their storage is reused, and each thread has its own set.
// The column arrays are longer than the rectangle is wide, which lets the last group of four be
// read whole.
struct Scratch {
    // Columns of the texels each pixel reads, counted from colLo.
    std::vector<int> colA, colB;
    std::vector<uint16_t> colW;   // each weight four times: one 64-bit lane group per pixel
    std::vector<uint8_t> pairs;   // per group of four pixels: every colB is colA + 1
    int colLo = 0, colCount = 0;  // the texel columns read
    std::vector<uint32_t> blended;   // one source row blended between two, colCount texels
};
thread_local Scratch t_scratch;

inline uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// x / 255 rounded, for x in 0…65025, in 16-bit lanes.
inline __m128i Div255(__m128i x) {
    // The largest sum is 65025 + 128 + 254 = 65407, which fits an unsigned lane. For x = 128 * 255
    // = 32640, t is 32768, adding t >> 8 gives 32896, and the last shift gives 128.
    __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

inline __m128i AlphaLanes(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// src over dst for two pixels in 16-bit lanes.
inline __m128i Over(__m128i s, __m128i d) {
    // The two products add up to at most 255 * 255, so the unsigned lanes do not wrap. Alpha goes
    // through the same formula as colour: 128 over 255 leaves 191, so a blended target has to pass
    // through MakeOpaque to be 255 throughout again.
    __m128i a = AlphaLanes(s);
    __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return Div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

inline __m128i Lerp7(__m128i a, __m128i b, __m128i w) {
    // The difference is signed and at most 255 in size; times a weight of at most 127 that is
    // 32385, which a signed lane still holds. An 8-bit weight would overflow it. From 20 to 10 at
    // weight 64, -640 >> 7 is -5 and the result 15.
    return _mm_add_epi16(a, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, a), w), 7));
}

// The texels of row `a` and row `b` between them by a 7-bit weight, over
// the columns the rectangle reads.
void BlendRows(const uint32_t* r0, const uint32_t* r1, int count, uint16_t w, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wv = _mm_set1_epi16(static_cast<short>(w));
    auto four = [&](const uint32_t* a, const uint32_t* b, uint32_t* o) {
        __m128i A = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
        __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
        __m128i lo = Lerp7(_mm_unpacklo_epi8(A, zero), _mm_unpacklo_epi8(B, zero), wv);
        __m128i hi = Lerp7(_mm_unpackhi_epi8(A, zero), _mm_unpackhi_epi8(B, zero), wv);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(lo, hi));
    };
    int k = 0;
    for (; k + 4 <= count; k += 4) four(r0 + k, r1 + k, out + k);
    if (k < count) {
        // Only count texels may be read or written, so the last one to three go through
        // zero-filled copies.
        alignas(16) uint32_t ta[4] = {}, tb[4] = {}, to[4];
        std::memcpy(ta, r0 + k, static_cast<size_t>(count - k) * 4);
        std::memcpy(tb, r1 + k, static_cast<size_t>(count - k) * 4);
        four(ta, tb, to);
        std::memcpy(out + k, to, static_cast<size_t>(count - k) * 4);
    }
}

// Filter, tint and blend are template arguments, so the inner loop holds no run-time test for
// steps it does not need. The columns in sc must have been prepared for this same span. Without
// kBilinear the row weight is ignored, so src.point must be set for ty.a to be the nearest row.
template <bool kBilinear, bool kTint, RectBlend kBlend>
void TexturedRows(const PixelTarget& t, const TexelSource& src, const Span& sp, const TexturedRect& r, Scratch& sc,
                  __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const int n = sp.x1 - sp.x0;
    const int* ca = sc.colA.data();
    const int* cb = sc.colB.data();
    const uint16_t* cw = sc.colW.data();
    const uint8_t* pairs = sc.pairs.data();

    for (int y = sp.y0; y < sp.y1; ++y) {
        const Tap ty = TapOf(Along(y, sp.Y0, sp.Y1, r.vB, r.vT), src.height, src.wrap, src.point);
        // Where the picture shrinks the texture little, rows are blended
        // first (one pass over the columns read), then each pixel blends two
        // texels of that row; where it shrinks more, each pixel reads its
        // four texels from the two rows.
        const uint32_t* base = src.px + static_cast<size_t>(ty.a) * src.width + sc.colLo;
        const uint32_t* base1 = nullptr;
        const __m128i wy = _mm_set1_epi16(static_cast<short>(ty.w));
        // A weight of 0, or two taps on the same row as at a clamped edge, needs no vertical
        // blend; base1 then stays null.
        if (kBilinear && ty.w != 0 && ty.a != ty.b) {
            const uint32_t* other = src.px + static_cast<size_t>(ty.b) * src.width + sc.colLo;
            // For 100 pixels reading 150 columns the rows are blended first; at 300 columns they
            // stay apart. The blended row also starts at colLo, so the same column indices fit
            // either source.
            if (sc.colCount <= 2 * n) {
                BlendRows(base, other, sc.colCount, ty.w, sc.blended.data());
                base = sc.blended.data();
            } else {
                base1 = other;
            }
        }
        uint32_t* row = t.px + static_cast<size_t>(y) * t.width + sp.x0;

        // Four pixels; i may run past n into the padded columns (the tail
        // works on a copy).
        auto four = [&](int i, uint32_t* out) {
            __m128i lo, hi;
            if constexpr (kBilinear) {
                const __m128i wlo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cw + 4 * i));
                const __m128i whi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cw + 4 * i + 8));
                // One row's horizontal blend for four pixels.
                auto across = [&](const uint32_t* rowp, __m128i& l, __m128i& h) {
                    // The 64-bit load takes colA and the texel right after it, so it is correct
                    // only if that is the second tap. A single wrapped or clamped tap sends its
                    // whole group to the slower branch, which fetches both texels by index.
                    if (pairs[i / 4]) {
                        // Each pixel's two texels side by side: one 64-bit load.
                        auto pair = [&](int k) {
                            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rowp + ca[k]));
                        };
                        const __m128i q01 = _mm_unpacklo_epi32(pair(i), pair(i + 1));       // a0 a1 b0 b1
                        const __m128i q23 = _mm_unpacklo_epi32(pair(i + 2), pair(i + 3));   // a2 a3 b2 b3
                        l = Lerp7(_mm_unpacklo_epi8(q01, zero), _mm_unpackhi_epi8(q01, zero), wlo);
                        h = Lerp7(_mm_unpacklo_epi8(q23, zero), _mm_unpackhi_epi8(q23, zero), whi);
                    } else {
                        __m128i A = _mm_setr_epi32(static_cast<int>(rowp[ca[i]]), static_cast<int>(rowp[ca[i + 1]]),
                                                   static_cast<int>(rowp[ca[i + 2]]), static_cast<int>(rowp[ca[i + 3]]));
                        __m128i B = _mm_setr_epi32(static_cast<int>(rowp[cb[i]]), static_cast<int>(rowp[cb[i + 1]]),
                                                   static_cast<int>(rowp[cb[i + 2]]), static_cast<int>(rowp[cb[i + 3]]));
                        l = Lerp7(_mm_unpacklo_epi8(A, zero), _mm_unpacklo_epi8(B, zero), wlo);
                        h = Lerp7(_mm_unpackhi_epi8(A, zero), _mm_unpackhi_epi8(B, zero), whi);
                    }
                };
                across(base, lo, hi);
                if (base1) {
                    __m128i lo1, hi1;
                    across(base1, lo1, hi1);
                    lo = Lerp7(lo, lo1, wy);
                    hi = Lerp7(hi, hi1, wy);
                }
            } else {
                __m128i A = _mm_setr_epi32(static_cast<int>(base[ca[i]]), static_cast<int>(base[ca[i + 1]]),
                                           static_cast<int>(base[ca[i + 2]]), static_cast<int>(base[ca[i + 3]]));
                if constexpr (!kTint && kBlend == RectBlend::Opaque) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), A);
                    return;
                }
                lo = _mm_unpacklo_epi8(A, zero);
                hi = _mm_unpackhi_epi8(A, zero);
            }
            if constexpr (kTint) {
                // The largest product is 255 * 256 = 65280, which fits only an unsigned lane,
                // hence the logical shift. A texel of 200 under a tint of 128 becomes 25600 >> 8 =
                // 100.
                lo = _mm_srli_epi16(_mm_mullo_epi16(lo, tint), 8);
                hi = _mm_srli_epi16(_mm_mullo_epi16(hi, tint), 8);
            }
            __m128i P = _mm_packus_epi16(lo, hi);
            if constexpr (kBlend == RectBlend::Alpha) {
                __m128i alpha = _mm_and_si128(P, alphaMask);
                // Four clear pixels leave the destination as it is, and four opaque ones are
                // stored without reading it. A mixed group is blended from lo and hi, which still
                // hold the tinted texels in 16 bits.
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;   // all clear
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) != 0xFFFF) {
                    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
                    P = _mm_packus_epi16(Over(lo, _mm_unpacklo_epi8(d, zero)), Over(hi, _mm_unpackhi_epi8(d, zero)));
                }
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), P);
        };

        int i = 0;
        for (; i + 4 <= n; i += 4) four(i, row + i);
        if (i < n) {
            // The destination pixels are copied in first because the blend reads them, and because
            // an early return must hand them back unchanged. Storing four pixels directly would
            // overwrite those to the right of the rectangle or run past the buffer.
            alignas(16) uint32_t tmp[4] = {};
            const int left = n - i;
            std::memcpy(tmp, row + i, static_cast<size_t>(left) * 4);
            four(i, tmp);
            std::memcpy(row + i, tmp, static_cast<size_t>(left) * 4);
        }
    }
}

// Turns the run-time blend mode into a template argument. Together with the branches at the end of
// DrawTexturedRect it selects one of eight versions of TexturedRows.
template <bool kBilinear, bool kTint>
void TexturedBlend(RectBlend blend, const PixelTarget& t, const TexelSource& src, const Span& sp,
                   const TexturedRect& r, Scratch& sc, __m128i tint) {
    if (blend == RectBlend::Alpha) TexturedRows<kBilinear, kTint, RectBlend::Alpha>(t, src, sp, r, sc, tint);
    else TexturedRows<kBilinear, kTint, RectBlend::Opaque>(t, src, sp, r, sc, tint);
}

}  // namespace

void DrawTexturedRect(const PixelTarget& t, const TexelSource& src, const TexturedRect& rIn, Color tint,
                      RectBlend blend) {
    if (!t.px || !src.px || src.width <= 0 || src.height <= 0) return;
    // A rectangle with x0 = 10 and x1 = 2 is drawn from 2 to 10 with uL and uR exchanged. SpanOf
    // orders the edges by itself, so without that exchange the mirroring would be lost.
    TexturedRect r = rIn;
    // Edges in increasing order, coordinates following them.
    if (r.x0 > r.x1) std::swap(r.x0, r.x1), std::swap(r.uL, r.uR);
    if (r.y0 > r.y1) std::swap(r.y0, r.y1), std::swap(r.vB, r.vT);
    const Span sp = SpanOf(r.x0, r.x1, r.y0, r.y1, t);
    if (sp.empty()) return;
    const uint8_t tr = To8(tint.r), tg = To8(tint.g), tb = To8(tint.b), ta = To8(tint.a);
    // Blending at alpha 0 changes nothing, but an opaque draw goes on, since it stores its texels
    // whatever their alpha.
    if (ta == 0 && blend == RectBlend::Alpha) return;

    Scratch& sc = t_scratch;
    const int n = sp.x1 - sp.x0;
    // The last group may start at pixel n - 1 and reads up to column n + 2, so four extra entries
    // are enough.
    const size_t padded = static_cast<size_t>(n) + 4;
    sc.colA.resize(padded);
    sc.colB.resize(padded);
    sc.colW.resize(padded * 4);
    bool anyWeight = false;
    for (int i = 0; i < n; ++i) {
        Tap c = TapOf(Along(sp.x0 + i, sp.X0, sp.X1, r.uL, r.uR), src.width, src.wrap, src.point);
        sc.colA[static_cast<size_t>(i)] = c.a;
        sc.colB[static_cast<size_t>(i)] = c.b;
        for (int k = 0; k < 4; ++k) sc.colW[static_cast<size_t>(i) * 4 + static_cast<size_t>(k)] = c.w;
        anyWeight |= c.w != 0;
    }
    // Repeating the last column keeps the padding's reads inside the texture and leaves the column
    // range unchanged. The span is not empty here, so entry n - 1 exists.
    for (size_t i = static_cast<size_t>(n); i < padded; ++i) {
        sc.colA[i] = sc.colA[static_cast<size_t>(n - 1)];
        sc.colB[i] = sc.colB[static_cast<size_t>(n - 1)];
        for (size_t k = 0; k < 4; ++k) sc.colW[i * 4 + k] = 0;
    }
    // Columns relative to the first one read; groups whose texels come in pairs.
    const auto [loIt, hiIt] = std::minmax_element(sc.colA.begin(), sc.colA.end());
    const auto [loB, hiB] = std::minmax_element(sc.colB.begin(), sc.colB.end());
    // Wrapping can widen the range to the whole row: in a texture 8 wide, a pixel between columns
    // 7 and 0 gives colLo 0 and colCount 8.
    sc.colLo = std::min(*loIt, *loB);
    sc.colCount = std::max(*hiIt, *hiB) - sc.colLo + 1;
    sc.pairs.assign(padded / 4 + 1, 1);
    for (size_t i = 0; i < padded; ++i) {
        if (sc.colB[i] != sc.colA[i] + 1) sc.pairs[i / 4] = 0;
        sc.colA[i] -= sc.colLo;
        sc.colB[i] -= sc.colLo;
    }
    sc.blended.resize(static_cast<size_t>(sc.colCount));
    // Bilinear unless every tap lands on a texel centre (then the second row
    // may still differ; that is checked per row).
    bool bilinear = !src.point;
    // This is the case of a picture drawn at its own size on whole pixels. The columns already
    // name the right texels, so only the rows need checking, and the scan stops at the first one
    // with a weight.
    if (bilinear && !anyWeight) {
        bool rowsExact = true;
        for (int y = sp.y0; y < sp.y1 && rowsExact; ++y)
            rowsExact = TapOf(Along(y, sp.Y0, sp.Y1, r.vB, r.vT), src.height, src.wrap, false).w == 0;
        if (rowsExact) bilinear = false;
    }
    const bool tinted = tr != 255 || tg != 255 || tb != 255 || ta != 255;
    // 255 becomes 256 so that the shift by 8 in TexturedRows leaves an untinted channel exactly as
    // it was.
    auto q = [](uint8_t v) { return static_cast<short>(v == 255 ? 256 : v); };
    const __m128i tintv = _mm_setr_epi16(q(tr), q(tg), q(tb), q(ta), q(tr), q(tg), q(tb), q(ta));
    // With every tap exact, the nearest texel is the bilinear result.
    TexelSource s = src;
    if (!bilinear) s.point = true;
    if (bilinear) {
        if (tinted) TexturedBlend<true, true>(blend, t, s, sp, r, sc, tintv);
        else TexturedBlend<true, false>(blend, t, s, sp, r, sc, tintv);
    } else {
        if (tinted) TexturedBlend<false, true>(blend, t, s, sp, r, sc, tintv);
        else TexturedBlend<false, false>(blend, t, s, sp, r, sc, tintv);
    }
}

void FillRectBlended(const PixelTarget& t, float x0, float x1, float y0, float y1, Color c) {
    if (!t.px) return;
    const Span sp = SpanOf(x0, x1, y0, y1, t);
    if (sp.empty()) return;
    const uint8_t r = To8(c.r), g = To8(c.g), b = To8(c.b), a = To8(c.a);
    if (a == 0) return;
    const int n = sp.x1 - sp.x0;
    if (a == 255) {
        const uint32_t v = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
        for (int y = sp.y0; y < sp.y1; ++y) {
            uint32_t* row = t.px + static_cast<size_t>(y) * t.width + sp.x0;
            std::fill(row, row + n, v);
        }
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    // The source's share is the same for each pixel, so it is multiplied out once. A product such
    // as 255 * 254 = 64770 does not fit a signed short, but its bits are later treated as
    // unsigned, and with the destination's share added the sum is at most 65025.
    const short sa[4] = {static_cast<short>(r * a), static_cast<short>(g * a), static_cast<short>(b * a),
                         static_cast<short>(a * a)};
    const __m128i srcA = _mm_setr_epi16(sa[0], sa[1], sa[2], sa[3], sa[0], sa[1], sa[2], sa[3]);
    const __m128i ia = _mm_set1_epi16(static_cast<short>(255 - a));
    for (int y = sp.y0; y < sp.y1; ++y) {
        uint32_t* row = t.px + static_cast<size_t>(y) * t.width + sp.x0;
        auto four = [&](uint32_t* p) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i lo = Div255(_mm_add_epi16(srcA, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), ia)));
            __m128i hi = Div255(_mm_add_epi16(srcA, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ia)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
        };
        int i = 0;
        for (; i + 4 <= n; i += 4) four(row + i);
        if (i < n) {
            alignas(16) uint32_t tmp[4] = {};
            std::memcpy(tmp, row + i, static_cast<size_t>(n - i) * 4);
            four(tmp);
            std::memcpy(row + i, tmp, static_cast<size_t>(n - i) * 4);
        }
    }
}

void HalveTexels(const uint32_t* src, int width, int height, uint32_t* dst) {
    // A side of 1 halves to 0, and then nothing is written.
    const int w = width / 2, h = height / 2;
    for (int y = 0; y < h; ++y) {
        const uint32_t* r0 = src + static_cast<size_t>(2 * y) * width;
        const uint32_t* r1 = r0 + width;
        uint32_t* out = dst + static_cast<size_t>(y) * w;
        int x = 0;
        // Four results use eight texels of each row; since x + 4 <= w, the last one read, 2 * x +
        // 7, is still inside the row.
        for (; x + 4 <= w; x += 4) {
            // Eight texels of each row: the mean of the rows, then of even and odd neighbours.
            __m128 a = _mm_castsi128_ps(_mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * x)),
                                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 2 * x))));
            __m128 b = _mm_castsi128_ps(_mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * x + 4)),
                                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 2 * x + 4))));
            __m128i even = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            __m128i odd = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_avg_epu8(even, odd));
        }
        for (; x < w; ++x) {
            const uint8_t* p00 = reinterpret_cast<const uint8_t*>(r0 + 2 * x);
            const uint8_t* p10 = reinterpret_cast<const uint8_t*>(r1 + 2 * x);
            uint8_t o[4];
            for (int c = 0; c < 4; ++c) {
                // The same rounding as the vector path: means of means, rounded up.
                int even = (p00[c] + p10[c] + 1) >> 1, odd = (p00[c + 4] + p10[c + 4] + 1) >> 1;
                // Rounding up twice can lift the result above the true mean: 0 and 0 in the even
                // column and 0 and 1 in the odd give 0 and 1, then 1. Both paths must agree, or
                // the last columns would differ from the rest.
                o[c] = static_cast<uint8_t>((even + odd + 1) >> 1);
            }
            std::memcpy(out + x, o, 4);
        }
    }
}

// Alpha is the top byte of a texel, so the OR sets it to 255 and leaves the colour bits alone.
void MakeOpaque(uint32_t* px, size_t count) {
    const __m128i a = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(px + i);
        _mm_storeu_si128(p, _mm_or_si128(_mm_loadu_si128(p), a));
    }
    for (; i < count; ++i) px[i] |= 0xFF000000u;
}

}  // namespace engine::render
