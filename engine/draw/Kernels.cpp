/*
 * Handles texels four at a time with SSE2 and finishes the leftover pixels one by one, so both
 * loops must give the same result. StampBlock builds one Swizzler for the block and picks the add
 * or subtract StampRows, which passes source texels through it before combining. MeanChannel
 * scales the total from SumChannel. Nothing is kept between calls.
 */
#include "engine/draw/Kernels.h"

#include <emmintrin.h>

#include <cstring>

#include "engine/draw/Texture.h"

namespace engine::draw {

namespace {

inline __m128i Load(const Color32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(Color32* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Byte shuffle within each 32-bit texel, SSE2 only (no pshufb).
struct Swizzler {
    enum Kind { Identity, Broadcast, General } kind = Identity;
    int from = 0;               // Broadcast: the source channel
    Swizzle sw = kSwizzleRGBA;

    // Sorts the swizzle once per block: {0, 1, 2, 3} is Identity, {3, 3, 3, 3} is Broadcast from
    // channel 3, and {2, 1, 0, 3} is General.
    explicit Swizzler(Swizzle s) : sw(s) {
        if (s == kSwizzleRGBA) kind = Identity;
        else if (s[0] == s[1] && s[1] == s[2] && s[2] == s[3]) kind = Broadcast, from = s[0];
        else kind = General;
    }
    __m128i operator()(__m128i v) const {
        if (kind == Identity) return v;
        const __m128i low = _mm_set1_epi32(0xFF);
        if (kind == Broadcast) {
            // Moves the channel to the low byte, then doubles it twice: 0x80 becomes 0x8080, then
            // 0x80808080.
            __m128i t = _mm_and_si128(_mm_srl_epi32(v, _mm_cvtsi32_si128(8 * from)), low);
            t = _mm_or_si128(t, _mm_slli_epi32(t, 8));
            return _mm_or_si128(t, _mm_slli_epi32(t, 16));
        }
        __m128i out = _mm_setzero_si128();
        for (int c = 0; c < 4; ++c) {
            // Source byte sw[c] goes down to bit 0, loses its neighbours to the mask, then moves
            // up to byte c, so the four results never overlap in the OR.
            __m128i t = _mm_and_si128(_mm_srl_epi32(v, _mm_cvtsi32_si128(8 * sw[c])), low);
            out = _mm_or_si128(out, _mm_sll_epi32(t, _mm_cvtsi32_si128(8 * c)));
        }
        return out;
    }
    // One-texel form for row ends; it must pick the same bytes as the vector form.
    Color32 operator()(Color32 c) const {
        const uint8_t* b = &c.r;
        return {b[sw[0]], b[sw[1]], b[sw[2]], b[sw[3]]};
    }
};

template <bool kAdd>
void StampRows(Color32* dst, int dstStride, const Color32* src, int srcStride, int w, int h, const Swizzler& sz) {
    for (int y = 0; y < h; ++y) {
        Color32* d = dst + static_cast<ptrdiff_t>(y) * dstStride;
        const Color32* s = src + static_cast<ptrdiff_t>(y) * srcStride;
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            __m128i a = Load(d + x), b = sz(Load(s + x));
            Store(d + x, kAdd ? _mm_adds_epu8(a, b) : _mm_subs_epu8(a, b));
        }
        for (; x < w; ++x) {
            Color32 b = sz(s[x]);
            uint8_t* dp = &d[x].r;
            const uint8_t* bp = &b.r;
            for (int c = 0; c < 4; ++c) {
                // Worked out in int so it can leave the byte range before clamping: 200 + 100
                // gives 255, 50 - 80 gives 0.
                int v = kAdd ? dp[c] + bp[c] : dp[c] - bp[c];
                dp[c] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
            }
        }
    }
}

}  // namespace

void StampBlock(Color32* dst, int dstStride, const Color32* src, int srcStride, int w, int h, StampOp op,
                Swizzle swizzle) {
    if (w <= 0 || h <= 0) return;
    Swizzler sz(swizzle);
    if (op == StampOp::AddSaturate) StampRows<true>(dst, dstStride, src, srcStride, w, h, sz);
    else StampRows<false>(dst, dstStride, src, srcStride, w, h, sz);
}

void FillPixels(Color32* dst, size_t count, Color32 c) {
    uint32_t v;
    // Copies the bytes as they lie in memory, so both loops write the same pixel.
    std::memcpy(&v, &c, 4);
    __m128i q = _mm_set1_epi32(static_cast<int>(v));
    size_t i = 0;
    for (; i + 4 <= count; i += 4) Store(dst + i, q);
    for (; i < count; ++i) dst[i] = c;
}

uint64_t SumChannel(const Color32* px, size_t count, int channel) {
    if (channel < 0 || channel > 3 || count == 0) return 0;
    // Keeps one byte per texel. The byte sums against zero below then total that channel alone, in
    // two 64-bit halves per register.
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xFFu << (8 * channel)));
    const __m128i z = _mm_setzero_si128();
    __m128i a0 = z, a1 = z, a2 = z, a3 = z;
    size_t i = 0;
    // Four independent accumulators keep the adds off one dependency chain.
    for (; i + 16 <= count; i += 16) {
        a0 = _mm_add_epi64(a0, _mm_sad_epu8(_mm_and_si128(Load(px + i), mask), z));
        a1 = _mm_add_epi64(a1, _mm_sad_epu8(_mm_and_si128(Load(px + i + 4), mask), z));
        a2 = _mm_add_epi64(a2, _mm_sad_epu8(_mm_and_si128(Load(px + i + 8), mask), z));
        a3 = _mm_add_epi64(a3, _mm_sad_epu8(_mm_and_si128(Load(px + i + 12), mask), z));
    }
    for (; i + 4 <= count; i += 4) a0 = _mm_add_epi64(a0, _mm_sad_epu8(_mm_and_si128(Load(px + i), mask), z));
    __m128i acc = _mm_add_epi64(_mm_add_epi64(a0, a1), _mm_add_epi64(a2, a3));
    // Folds the upper half onto the lower, the one read out next.
    acc = _mm_add_epi64(acc, _mm_unpackhi_epi64(acc, acc));
    uint64_t sum = static_cast<uint64_t>(_mm_cvtsi128_si64(acc));
    for (; i < count; ++i) sum += (&px[i].r)[channel];
    return sum;
}

double MeanChannel(const Texture& t, int channel) {
    size_t n = t.pixelCount();
    if (n == 0) return 0.0;
    // Two pixels at 255 and two at 0 give 510 / (4 * 255) = 0.5.
    return static_cast<double>(SumChannel(t.pixels32(), n, channel)) / (static_cast<double>(n) * 255.0);
}

}  // namespace engine::draw
