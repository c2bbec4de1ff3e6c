#pragma once
// Vectorised pixel kernels (SSE2) for masks: stamps with saturating add or
// subtract, fills, and the sum of one channel.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace engine::draw {

// Output channel c of a source texel takes source channel swizzle[c].
using Swizzle = std::array<uint8_t, 4>;
inline constexpr Swizzle kSwizzleRGBA{0, 1, 2, 3};

enum class StampOp { AddSaturate, SubtractSaturate };

// dst[x, y] := saturate(dst ± swizzle(src[x, y])) per byte over a w x h
// block. Strides are in pixels.
void StampBlock(Color32* dst, int dstStride, const Color32* src, int srcStride, int w, int h, StampOp op,
                Swizzle swizzle = kSwizzleRGBA);

void FillPixels(Color32* dst, size_t count, Color32 c);

// Sum of channel c (0…3) over count pixels.
uint64_t SumChannel(const Color32* px, size_t count, int channel);
// Mean of channel c over the whole texture, 0…1 (0 for an empty texture).
double MeanChannel(const Texture& t, int channel);

}  // namespace engine::draw
