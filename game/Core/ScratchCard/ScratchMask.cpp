/*
 * Keeps sums of the mask's red channel per tile, so that measuring progress re-reads only the
 * tiles that changed. Writers call BeforeWrite, change the texels, then call the matching After
 * method, which marks tiles or, for a fill, computes the sums directly. RedSum and
 * RedSumWhereOpaque refresh marked tiles and return running totals, the second counting only
 * texels where a source picture is opaque. The version stored in synced_ ties this together: if it
 * differs from the current one, the texels changed outside this protocol and every tile is summed
 * again.
 */
#include "game/Core/ScratchCard/ScratchMask.h"

#include <emmintrin.h>

#include <algorithm>

namespace Vantrel {

namespace {

using engine::Color32;

// Loads four texels; the address needs no 16-byte alignment.
inline __m128i Load(const Color32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

inline uint64_t Horizontal(__m128i acc) {
    acc = _mm_add_epi64(acc, _mm_unpackhi_epi64(acc, acc));
    return static_cast<uint64_t>(_mm_cvtsi128_si64(acc));
}

// Sum of red over a w x h block (stride in texels). Sixteen texels' red
// bytes are packed into one register per step, then summed at once.
uint64_t SumRed(const Color32* p, int stride, int w, int h) {
    // Red is the lowest byte of each 32-bit texel, so this keeps red and clears the other three.
    const __m128i red = _mm_set1_epi32(0xFF);
    const __m128i z = _mm_setzero_si128();
    __m128i acc = z;
    uint64_t tail = 0;
    for (int y = 0; y < h; ++y) {
        const Color32* row = p + static_cast<ptrdiff_t>(y) * stride;
        int x = 0;
        for (; x + 16 <= w; x += 16) {
            // The values are at most 255, so the saturating packs narrow them without changing
            // any.
            const __m128i ab = _mm_packs_epi32(_mm_and_si128(Load(row + x), red), _mm_and_si128(Load(row + x + 4), red));
            const __m128i cd =
                _mm_packs_epi32(_mm_and_si128(Load(row + x + 8), red), _mm_and_si128(Load(row + x + 12), red));
            // Differences against zero are the bytes themselves, so each 64-bit half receives the
            // sum of its eight bytes.
            acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_packus_epi16(ab, cd), z));
        }
        for (; x + 4 <= w; x += 4) acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_and_si128(Load(row + x), red), z));
        for (; x < w; ++x) tail += row[x].r;
    }
    return Horizontal(acc) + tail;
}

// Sum of red over a block where the weight texel's red byte is 255.
uint64_t SumRedMasked(const Color32* p, const Color32* m, int stride, int w, int h) {
    const __m128i z = _mm_setzero_si128();
    __m128i acc = z;
    uint64_t tail = 0;
    for (int y = 0; y < h; ++y) {
        const Color32* row = p + static_cast<ptrdiff_t>(y) * stride;
        const Color32* mrow = m + static_cast<ptrdiff_t>(y) * stride;
        int x = 0;
        // Weight texels are either 255 in red or all zero, so a single AND both isolates red and
        // drops unwanted texels. Both blocks must share the same stride.
        for (; x + 4 <= w; x += 4) acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_and_si128(Load(row + x), Load(mrow + x)), z));
        for (; x < w; ++x) tail += row[x].r & mrow[x].r;
    }
    return Horizontal(acc) + tail;
}

}  // namespace

ScratchMask::ScratchMask(int width, int height) : engine::RenderTexture(width, height) {
    // Rounds up, so a remainder at the right or top edge gets a smaller tile of its own.
    tilesX_ = (width + kTile - 1) / kTile;
    tilesY_ = (height + kTile - 1) / kTile;
    const size_t n = static_cast<size_t>(tilesX_) * static_cast<size_t>(tilesY_);
    dirty_.assign(n, 0);
    sums_.assign(n, 0);
    maskedSums_.assign(n, 0);
    maskedCounts_.assign(n, 0);
}

void ScratchMask::MarkAll() { allDirty_ = true; }

void ScratchMask::MarkTile(size_t i) {
    // The flag keeps a tile from entering the list twice, which would sum it again for nothing.
    if (dirty_[i]) return;
    dirty_[i] = 1;
    dirtyList_.push_back(static_cast<uint32_t>(i));
}

void ScratchMask::BeforeWrite() {
    // This must happen before the new write: AfterWrite records the latest version and would
    // otherwise hide an earlier change made elsewhere.
    if (version() != synced_) MarkAll();
}

void ScratchMask::AfterWrite(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width());
    y1 = std::min(y1, height());
    if (x0 < x1 && y0 < y1)
        for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
            for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) MarkTile(static_cast<size_t>(ty) * tilesX_ + tx);
    synced_ = version();
}

void ScratchMask::AfterFill(uint8_t red) {
    const int w = width(), h = height();
    total_ = maskedTotal_ = 0;
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_; ++tx) {
            const size_t i = static_cast<size_t>(ty) * tilesX_ + tx;
            // Edge tiles hold fewer texels, so the count is clipped to the mask before it is
            // multiplied by red.
            const uint32_t n = static_cast<uint32_t>(std::min(kTile, w - tx * kTile) * std::min(kTile, h - ty * kTile));
            sums_[i] = n * red;
            total_ += sums_[i];
            if (haveWeights_) {
                maskedSums_[i] = maskedCounts_[i] * red;
                maskedTotal_ += maskedSums_[i];
            }
            dirty_[i] = 0;
        }
    dirtyList_.clear();
    allDirty_ = false;
    synced_ = version();
}

void ScratchMask::AfterWriteAll() {
    MarkAll();
    synced_ = version();
}

// Swaps a tile's old share of the totals for its new one. With a total of 900 and a tile going
// from 300 to 120, the total passes through 1020 and ends at 720.
void ScratchMask::SumTile(size_t i, const engine::Color32* px) {
    const int w = width(), h = height();
    const int tx = static_cast<int>(i % static_cast<size_t>(tilesX_)), ty = static_cast<int>(i / static_cast<size_t>(tilesX_));
    const int x0 = tx * kTile, y0 = ty * kTile;
    const int bw = std::min(kTile, w - x0), bh = std::min(kTile, h - y0);
    const size_t off = static_cast<size_t>(y0) * w + x0;
    const uint32_t s = static_cast<uint32_t>(SumRed(px + off, w, bw, bh));
    total_ += s;
    total_ -= sums_[i];
    sums_[i] = s;
    if (haveWeights_) {
        const uint32_t m = static_cast<uint32_t>(SumRedMasked(px + off, weights_.data() + off, w, bw, bh));
        maskedTotal_ += m;
        maskedTotal_ -= maskedSums_[i];
        maskedSums_[i] = m;
    }
}

// Brings the sums of every changed tile up to date; the totals follow.
void ScratchMask::Refresh() {
    // Catches writes made without the Before and After calls.
    if (version() != synced_) MarkAll();
    const engine::Color32* px = static_cast<const ScratchMask&>(*this).pixels32();
    if (allDirty_) {
        for (size_t i = 0; i < sums_.size(); ++i) SumTile(i, px);
        std::fill(dirty_.begin(), dirty_.end(), 0);
        allDirty_ = false;
    } else {
        for (uint32_t i : dirtyList_) {
            SumTile(i, px);
            dirty_[i] = 0;
        }
    }
    // Cleared on both paths, since tiles may have been listed before everything was marked.
    dirtyList_.clear();
    synced_ = version();
}

uint64_t ScratchMask::RedSum() {
    if (pixelCount() == 0) return 0;
    Refresh();
    return total_;
}

bool ScratchMask::OpaqueAt(const engine::Texture& source, int x, int y, int w, int h) {
    // Samples at the texel's centre in 0 to 1 coordinates, so picture and mask may differ in size.
    // In a mask 4 texels wide, x = 0 reads at u = 0.125.
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
    return source.GetPixelBilinear(u, v).a >= 0.5f;
}

void ScratchMask::BuildWeights(const engine::Texture& source) {
    const int w = width(), h = height();
    weights_.assign(static_cast<size_t>(w) * h, Color32{});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (OpaqueAt(source, x, y, w, h)) weights_[static_cast<size_t>(y) * w + x] = Color32{255, 0, 0, 0};
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_; ++tx) {
            uint32_t n = 0;
            for (int y = ty * kTile; y < std::min(h, (ty + 1) * kTile); ++y)
                for (int x = tx * kTile; x < std::min(w, (tx + 1) * kTile); ++x)
                    n += weights_[static_cast<size_t>(y) * w + x].r != 0;
            maskedCounts_[static_cast<size_t>(ty) * tilesX_ + tx] = n;
        }
    maskedCount_ = 0;
    for (uint32_t n : maskedCounts_) maskedCount_ += n;
    // The tile sums and their total are zeroed together, so the subtraction in SumTile starts from
    // matching values.
    std::fill(maskedSums_.begin(), maskedSums_.end(), 0);
    maskedTotal_ = 0;
    haveWeights_ = true;
    MarkAll();   // every masked sum is stale
}

ScratchMask::Masked ScratchMask::RedSumWhereOpaque(const std::shared_ptr<engine::Texture>& source) {
    Masked m;
    if (pixelCount() == 0 || !source || source->pixelCount() == 0) return m;
    // Rebuilding samples the picture for every mask texel, so it is done only for another picture
    // or a new version. It must come before Refresh, which then sums with the new weights.
    if (!haveWeights_ || weightSource_.lock() != source || weightVersion_ != source->version()) {
        BuildWeights(*source);
        weightSource_ = source;
        weightVersion_ = source->version();
    }
    Refresh();
    m.sum = maskedTotal_;
    // The count is 0 for a picture without opaque texels, so a caller that divides by it has to
    // check first.
    m.count = maskedCount_;
    return m;
}

}  // namespace Vantrel
