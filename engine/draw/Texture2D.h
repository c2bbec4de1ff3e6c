#pragma once
// A readable texture: set and read pixels, copy back from a render target,
// load and write PNG files.
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Texture.h"

namespace engine {

class RenderTexture;

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
              bool linear = false);

    TextureFormat format() const { return format_; }
    bool isReadable = true;

    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, Color c);
    void SetPixel32(int x, int y, Color32 c);
    // Row by row from the bottom; the size must match (std::invalid_argument).
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;

    // Pixels are always current; this marks a change for the backends.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Copies `source` (pixels of the active render target, lower-left
    // origin) to (destX, destY) here, clipped to both. Without an active
    // target nothing is copied and a warning is logged.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);
    // Takes size and pixels of another texture.
    void CopyFrom(const Texture& source);
    void Reinitialize(int width, int height);

    // Decodes PNG (or JPEG, BMP, TGA) bytes; on failure returns false and
    // leaves the texture as it was.
    bool LoadImage(const std::vector<uint8_t>& data);
    std::vector<uint8_t> EncodeToPNG() const;
    // Throws std::runtime_error naming the file.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
    void SaveToPNG(const std::string& path) const;

private:
    TextureFormat format_;
};

}  // namespace engine
