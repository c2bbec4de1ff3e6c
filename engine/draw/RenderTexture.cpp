/*
 * Creates and frees the pixels of a texture that can be drawn into, and keeps the one active
 * target.
 */
#include "engine/draw/RenderTexture.h"

namespace engine {

namespace {
std::weak_ptr<RenderTexture>& Active() {
    static std::weak_ptr<RenderTexture> a;
    return a;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height), depth(depthBits), format_(format), createdWidth_(width), createdHeight_(height) {}

bool RenderTexture::Create() {
    // Uses the size given at construction, so a released texture comes back with its first
    // dimensions.
    if (!IsCreated()) Allocate(createdWidth_, createdHeight_);
    return true;
}

void RenderTexture::Release() { ReleasePixels(); }

std::shared_ptr<RenderTexture> RenderTexture::active() { return Active().lock(); }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> rt) { Active() = rt; }

}  // namespace engine
