#pragma once
// Kernels of the frame renderer's fast paths: axis-aligned textured
// rectangles (scaled, bilinear or point, tinted, alpha blended or opaque)
// and alpha-blended solid rectangles, in SSE2 integer arithmetic.
//
// Coverage and texture coordinates follow the engine rasteriser: a pixel is
// drawn when its centre lies in [x0, x1) x [y0, y1) (edges snapped to 1/256
// pixel), and u, v are taken at the pixel centre. Bilinear weights are 7-bit
// and blending rounds once, so a pixel may differ from the general path's
// by a step or two of 255.
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/draw/Texture.h"

namespace engine::render {

struct PixelTarget {
    uint32_t* px = nullptr;   // RGBA8, bottom row first
    int width = 0, height = 0;
};

struct TexelSource {
    const uint32_t* px = nullptr;   // RGBA8, bottom row first
    int width = 0, height = 0;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool point = false;
};

// A rectangle in target pixels (y up) and the texture coordinates at its
// left, right, bottom and top edges (left may exceed right: a mirrored picture).
struct TexturedRect {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    float uL = 0, uR = 1, vB = 0, vT = 1;
};

enum class RectBlend { Alpha, Opaque };

// Draws the texture over the rectangle, times `tint` (0…1 per channel).
void DrawTexturedRect(const PixelTarget& t, const TexelSource& src, const TexturedRect& r, Color tint,
                      RectBlend blend);

// Alpha-blends one colour over [x0, x1) x [y0, y1).
void FillRectBlended(const PixelTarget& t, float x0, float x1, float y0, float y1, Color c);

// A texture at half the size (each texel the mean of a 2 x 2 block; an odd
// last row or column is dropped), for drawing it much smaller than it is.
// dst holds (width / 2) * (height / 2) texels.
void HalveTexels(const uint32_t* src, int width, int height, uint32_t* dst);

// Sets every pixel's alpha to 255.
void MakeOpaque(uint32_t* px, size_t count);

}  // namespace engine::render
