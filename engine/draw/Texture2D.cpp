/*
 * Moves pixels in and out of a texture: single texels, blocks and whole images, copies from the
 * active render target or another texture, and encoded image files. Writes go straight into the
 * base class's pixel block and then mark the change, so that the backends notice. Rows run bottom
 * first in memory but top first in image files, so decoding and encoding both flip them.
 */
#include "engine/draw/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"

namespace engine {

// The two unnamed flags have no effect. The base constructor checks the size, so a bad one throws
// from here.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool, bool) : Texture(width, height), format_(format) {}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
    MarkChanged();
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // A wrong count throws before the first write, so the pixels are then untouched.
    if (colors.size() != pixels_.size())
        throw std::invalid_argument(Format("SetPixels: {0} colours for {1} pixels", colors.size(), pixels_.size()));
    for (size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32::From(colors[i]);
    MarkChanged();
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size())
        throw std::invalid_argument(Format("SetPixels32: {0} colours for {1} pixels", colors.size(), pixels_.size()));
    std::copy(colors.begin(), colors.end(), pixels_.begin());
    MarkChanged();
}

void Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
    if (w < 0 || h < 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_ ||
        colors.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
        throw std::invalid_argument("SetPixels: block outside the texture or of the wrong size");
    // colors is packed w wide while the texture is width_ wide. For a 2 by 2 block at (3, 1) in a
    // texture 8 wide, entry 2 lands at pixel 2 * 8 + 3 = 19.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            pixels_[static_cast<size_t>(y + j) * width_ + (x + i)] = Color32::From(colors[static_cast<size_t>(j) * w + i]);
    MarkChanged();
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) out[i] = pixels_[i].ToColor();
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const { return pixels_; }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
    if (w < 0 || h < 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_)
        throw std::invalid_argument("GetPixels: block outside the texture");
    std::vector<Color> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out[static_cast<size_t>(j) * w + i] = pixels_[static_cast<size_t>(y + j) * width_ + (x + i)].ToColor();
    return out;
}

void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    // Turning reads off changes just this flag; the pixels stay in memory.
    if (makeNoLongerReadable) isReadable = false;
    MarkChanged();
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool) {
    auto src = RenderTexture::active();
    if (!src || !src->IsCreated()) {
        Log::Warning("ReadPixels: there is no active render target to read from");
        return;
    }
    int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // Clip against the source, then the destination.
    if (sx < 0) { w += sx; destX -= sx; sx = 0; }
    // Cutting off the part below the source moves the destination up by the same amount: sy = -3
    // with h = 10 and destY = 0 gives h = 7, destY = 3 and sy = 0. The next two lines do the
    // reverse for a negative destination.
    if (sy < 0) { h += sy; destY -= sy; sy = 0; }
    if (destX < 0) { w += destX; sx -= destX; destX = 0; }
    if (destY < 0) { h += destY; sy -= destY; destY = 0; }
    // Must follow the shifts above: both offsets are final and not negative by now.
    w = std::min({w, src->width() - sx, width_ - destX});
    h = std::min({h, src->height() - sy, height_ - destY});
    if (w <= 0 || h <= 0) return;
    const Color32* sp = src->pixels32();
    // Both sides store the bottom row first, so rows are copied without a flip.
    for (int j = 0; j < h; ++j)
        std::memcpy(&pixels_[static_cast<size_t>(destY + j) * width_ + destX],
                    sp + static_cast<size_t>(sy + j) * src->width() + sx, static_cast<size_t>(w) * 4);
    MarkChanged();
}

void Texture2D::CopyFrom(const Texture& source) {
    if (source.pixelCount() == 0) throw std::invalid_argument("CopyFrom: the source has no pixels");
    // Same-sized textures keep their block. Wrap mode, filter mode and format are not taken over
    // from the source.
    if (source.width() != width_ || source.height() != height_) Allocate(source.width(), source.height());
    // Through the const reference this is the const pixels32(), which does not count as a change
    // to the source.
    std::memcpy(pixels_.data(), source.pixels32(), pixels_.size() * 4);
    MarkChanged();
}

void Texture2D::Reinitialize(int width, int height) { Allocate(width, height); }

bool Texture2D::LoadImage(const std::vector<uint8_t>& data) {
    if (data.empty() || data.size() > static_cast<size_t>(INT32_MAX)) return false;
    int w = 0, h = 0, n = 0;
    // The final 4 asks stb for RGBA whatever the file holds, so a decoded row is w * 4 bytes; n
    // merely receives the file's own channel count.
    stbi_uc* img = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, 4);
    if (!img) return false;
    // The same limit as in Allocate, tested first so that an oversized image returns false instead
    // of throwing, with the old pixels still in place.
    bool ok = w > 0 && h > 0 && w <= 16384 && h <= 16384;
    if (ok) {
        Allocate(w, h);
        // Files store the top row first.
        for (int y = 0; y < h; ++y)
            std::memcpy(&pixels_[static_cast<size_t>(h - 1 - y) * w], img + static_cast<size_t>(y) * w * 4,
                        static_cast<size_t>(w) * 4);
    }
    stbi_image_free(img);
    return ok;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> flipped(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&flipped[static_cast<size_t>(height_ - 1 - y) * width_ * 4], &pixels_[static_cast<size_t>(y) * width_],
                    static_cast<size_t>(width_) * 4);
    std::vector<uint8_t> out;
    // stb may hand over the file in several pieces, so each call appends to the vector passed as
    // ctx.
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        auto* b = static_cast<const uint8_t*>(data);
        v->insert(v->end(), b, b + size);
    };
    if (!stbi_write_png_to_func(sink, &out, width_, height_, 4, flipped.data(), width_ * 4))
        throw std::runtime_error("PNG encoding failed");
    return out;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot open image " + path);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The 1 by 1 size is a placeholder; LoadImage allocates the real one.
    auto tex = std::make_shared<Texture2D>(1, 1);
    if (!tex->LoadImage(data)) {
        const char* why = stbi_failure_reason();
        throw std::runtime_error("cannot decode image " + path + (why ? std::string(": ") + why : std::string()));
    }
    return tex;
}

void Texture2D::SaveToPNG(const std::string& path) const {
    // Encoding comes before the file is opened, because opening truncates it: when encoding
    // throws, an existing file is still intact.
    auto png = EncodeToPNG();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!f) throw std::runtime_error("cannot write image " + path);
}

}  // namespace engine
