/*
 * Keeps a texture's pixels in one row-major block and reads them back, one texel at a time or
 * blended between neighbours. A read turns its coordinate into whole texel indices, and WrapIndex
 * folds those into range before the block is indexed. The block may be empty, so the reads test
 * for that first.
 */
#include "engine/draw/Texture.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

#include "engine/draw/Kernels.h"

namespace engine {

namespace detail {
int WrapIndex(int i, int n, TextureWrapMode mode) {
    if (i >= 0 && i < n) return i;
    switch (mode) {
        case TextureWrapMode::Repeat: {
            int r = i % n;
            return r < 0 ? r + n : r;
        }
        case TextureWrapMode::Mirror: {
            // One period is the row forwards and then backwards, 2n texels. With n = 4, index 4
            // mirrors to 3, and -1 becomes p = 7 and mirrors to 0.
            int p = i % (2 * n);
            if (p < 0) p += 2 * n;
            return p < n ? p : 2 * n - 1 - p;
        }
        case TextureWrapMode::MirrorOnce: {
            // Reflects once about the left edge (-1 to 0, -2 to 1), then holds the last texel:
            // with n = 4, -6 gives 5 and so 3.
            int m = i < 0 ? -i - 1 : i;
            return m < n ? m : n - 1;
        }
        case TextureWrapMode::Clamp:
        default:
            return i < 0 ? 0 : n - 1;
    }
}
}  // namespace detail

Texture::Texture(int width, int height) { Allocate(width, height); }
Texture::~Texture() = default;

void Texture::Allocate(int width, int height) {
    // 16384 per side keeps every byte offset well inside int64 and memory sane.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::invalid_argument(Format("texture size out of range: {0} x {1}", width, height));
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{});
    MarkChanged();
}

// The size fields keep their values, so pixels_.empty(), not the size, tells whether there is
// anything to read.
void Texture::ReleasePixels() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    MarkChanged();
}

ChannelView Texture::channel(int c) {
    if (c < 0 || c > 3) throw std::out_of_range("channel index must be 0…3");
    if (pixels_.empty()) return {};
    // bytes() goes through pixels32(), so handing out the view already counts as a change, even
    // for a caller that merely reads.
    return {bytes() + c, width_, height_};
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (pixels_.empty()) return {};
    x = detail::WrapIndex(x, width_, wrapMode);
    y = detail::WrapIndex(y, height_, wrapMode);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (pixels_.empty() || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
    // Texel centres lie at half integers, hence the -0.5: with a width of 4, u = 0.5 gives tx =
    // 1.5, an even blend of texels 1 and 2.
    float tx = u * static_cast<float>(width_) - 0.5f, ty = v * static_cast<float>(height_) - 0.5f;
    // Far outside, every wrap mode lands on a whole texel; keep the cast in range.
    tx = Mathf::Clamp(tx, -1e7f, 1e7f);
    ty = Mathf::Clamp(ty, -1e7f, 1e7f);
    float fx0 = std::floor(tx), fy0 = std::floor(ty);
    float fx = tx - fx0, fy = ty - fy0;
    int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    int xa = detail::WrapIndex(x0, width_, wrapMode), xb = detail::WrapIndex(x0 + 1, width_, wrapMode);
    int ya = detail::WrapIndex(y0, height_, wrapMode), yb = detail::WrapIndex(y0 + 1, height_, wrapMode);
    const Color32* r0 = pixels_.data() + static_cast<size_t>(ya) * width_;
    const Color32* r1 = pixels_.data() + static_cast<size_t>(yb) * width_;
    const uint8_t* p00 = &r0[xa].r;
    const uint8_t* p10 = &r0[xb].r;
    const uint8_t* p01 = &r1[xa].r;
    const uint8_t* p11 = &r1[xb].r;
    float out[4];
    constexpr float k = 1.0f / 255.0f;
    for (int c = 0; c < 4; ++c) {
        float a = p00[c] * k, b = p10[c] * k, d = p01[c] * k, e = p11[c] * k;
        float top = a + (b - a) * fx, bottom = d + (e - d) * fx;
        out[c] = top + (bottom - top) * fy;
    }
    return {out[0], out[1], out[2], out[3]};
}

Color Texture::Sample(Vector2 uv) const {
    if (filterMode == FilterMode::Point) {
        if (pixels_.empty() || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return Color::clear();
        // Floor and not a plain cast, which would round towards zero: with a width of 4, u = -0.1
        // gives -0.4 and must become texel -1, not 0, before wrapping.
        float tx = Mathf::Clamp(std::floor(uv.x * static_cast<float>(width_)), -1e7f, 1e7f);
        float ty = Mathf::Clamp(std::floor(uv.y * static_cast<float>(height_)), -1e7f, 1e7f);
        return GetPixel(static_cast<int>(tx), static_cast<int>(ty));
    }
    return GetPixelBilinear(uv.x, uv.y);
}

void Texture::Fill(Color32 c) {
    if (pixels_.empty()) return;
    draw::FillPixels(pixels32(), pixels_.size(), c);
}

}  // namespace engine
