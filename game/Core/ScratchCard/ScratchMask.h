#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/RenderTexture.h"

namespace Vantrel {

// The mask render texture of a scratch card. It keeps the sum of its red
// channel in tiles of 32 x 32 texels, brought up to date when read, so that
// measuring a card costs only the tiles its stamps touched since the last
// measurement. The card brackets each of its own writes with BeforeWrite /
// AfterWrite; a write by anyone else shows as a version the mask did not
// expect, and every tile is summed again. Sums are exact at all times.
class ScratchMask : public engine::RenderTexture {
public:
    static constexpr int kTile = 32;

    ScratchMask(int width, int height);

    // Before a write of the card's own.
    void BeforeWrite();
    // After it: texels [x0, x1) x [y0, y1) may have changed (clipped here).
    void AfterWrite(int x0, int y0, int x1, int y1);
    void AfterWriteAll();
    // After every texel was set to one colour whose red is `red`.
    void AfterFill(uint8_t red);

    // Sum of the red channel over every texel.
    uint64_t RedSum();
    // Sum of red and number of texels over the texels where `source`, laid
    // over the whole mask, is opaque at the texel's centre (alpha >= 1/2).
    struct Masked {
        uint64_t sum = 0;
        uint64_t count = 0;
    };
    Masked RedSumWhereOpaque(const std::shared_ptr<engine::Texture>& source);

    // Whether `source` counts as opaque at mask texel (x, y) of a w x h mask.
    static bool OpaqueAt(const engine::Texture& source, int x, int y, int w, int h);

private:
    void MarkAll();
    void MarkTile(size_t i);
    void SumTile(size_t i, const engine::Color32* px);
    void Refresh();
    void BuildWeights(const engine::Texture& source);
    int tilesX_ = 0, tilesY_ = 0;
    uint64_t synced_ = 0;                  // version after the last write we know of
    bool allDirty_ = true;
    std::vector<uint8_t> dirty_;           // per tile, and the same tiles listed
    std::vector<uint32_t> dirtyList_;
    uint64_t total_ = 0, maskedTotal_ = 0, maskedCount_ = 0;
    std::vector<uint32_t> sums_;           // red per tile
    std::vector<uint32_t> maskedSums_;     // red per tile where the source is opaque
    std::vector<uint32_t> maskedCounts_;   // opaque texels per tile
    std::vector<engine::Color32> weights_; // red byte 255 where opaque, else 0
    std::weak_ptr<engine::Texture> weightSource_;
    uint64_t weightVersion_ = 0;
    bool haveWeights_ = false;
};

}  // namespace Vantrel
