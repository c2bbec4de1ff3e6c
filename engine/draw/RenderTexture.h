#pragma once
// A texture that draws go into. Its pixels are in memory from creation
// (Create() is implied by any use); Release() frees them.
#include <memory>

#include "engine/draw/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Default = 7, R8 = 16 };

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int depth = 0;   // kept for the game; there is no depth buffer
    RenderTextureFormat format() const { return format_; }

    bool Create();          // true; allocates (zeroed) when released
    void Release();
    bool IsCreated() const { return !pixels_.empty(); }

    // The target ReadPixels reads from. Held weakly: a destroyed texture
    // reads as none.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> rt);

private:
    RenderTextureFormat format_;
    int createdWidth_, createdHeight_;
};

}  // namespace engine
