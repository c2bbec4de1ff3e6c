#pragma once
// Pixels in memory, 8-bit RGBA whatever the declared format. Row 0 is the
// bottom row and (0, 0) the lower-left texel, as texture coordinates are:
// u = 0…1 left to right, v = 0…1 bottom to top.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };   // trilinear samples as bilinear
// Declared formats; every one is stored as RGBA8.
enum class TextureFormat { RGBA32 = 4, ARGB32 = 5, RGB24 = 3, Alpha8 = 1, R8 = 63 };

// One channel of an RGBA8 texture, for kernels that use only one.
struct ChannelView {
    uint8_t* data = nullptr;   // first texel's byte of the channel
    int width = 0, height = 0;
    static constexpr int stride = 4;   // bytes between neighbouring texels
    uint8_t& at(int x, int y) const { return data[(static_cast<size_t>(y) * width + x) * stride]; }
};

class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height);
    ~Texture() override;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const { return {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)}; }

    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;

    // Raw pixels, width * height, bottom row first. The mutable forms count
    // as a change (version()); call MarkChanged() after writing through a
    // pointer kept from earlier.
    Color32* pixels32() { MarkChanged(); return pixels_.data(); }
    const Color32* pixels32() const { return pixels_.data(); }
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(pixels32()); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    size_t pixelCount() const { return pixels_.size(); }
    ChannelView channel(int c);

    // Bumped by every write; backends re-upload when it moves.
    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    // Texel reads follow wrapMode outside the texture.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    // Bilinear between the four nearest texel centres, whatever filterMode.
    Color GetPixelBilinear(float u, float v) const;
    // As the draw path samples: by filterMode.
    Color Sample(Vector2 uv) const;

    // Every texel := c.
    void Fill(Color32 c);

protected:
    void Allocate(int width, int height);   // zeroed; throws std::invalid_argument on a bad size
    void ReleasePixels();
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t version_ = 0;
};

namespace detail {
// Texel index for wrap mode; n > 0.
int WrapIndex(int i, int n, TextureWrapMode mode);
}

}  // namespace engine
