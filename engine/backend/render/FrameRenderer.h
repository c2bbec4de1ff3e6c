#pragma once
// Draws the current world's picture into an RGBA8 render texture with the
// engine's software rasteriser, so every backend (and the headless player)
// gets the same pixels:
//
//   1. clear to the main camera's background colour (opaque);
//   2. scene renderers (SpriteRenderer, MeshRenderer, LineRenderer) and
//      particle systems, by sortingOrder then scene order, through the main
//      camera (orthographic or perspective; layers outside its culling mask
//      are skipped). A sprite's texture is its material's "_MainTex", so a
//      material with a pixel program draws the sprite through that program;
//      particles are small squares of their current colour;
//   3. UI canvases in their drawing order: overlays in screen pixels, camera
//      and world canvases through their camera. Images (sprite or plain
//      colour, CanvasGroup alpha, preserveAspect, horizontal / vertical /
//      radial fills; sliced and tiled ones draw as simple) and Text in a
//      TrueType font rasterised at its size on screen (or, without one, a
//      built-in bitmap font of printable ASCII with boxes for the rest);
//      wrapped at spaces; rich-text <b> and <color> honoured, other tags
//      and italics dropped.
//
// Axis-aligned quads drawn with the built-in textured shaders (alpha or
// opaque blend), tinted or not, take a vectorised fast path, which reads a
// cached halved copy of a texture drawn at half its size or less; everything
// else goes through engine::Graphics. The picture is opaque: alpha is 255
// everywhere once drawn.
//
// The picture may be smaller or larger than the screen (Screen::width x
// height): it shows the same view, scaled.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Matrix4x4.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTexture.h"

namespace engine {
namespace render {
class TrueTypeFont;
}

class Camera;
class Canvas;
class Graphic;
class Image;
class Material;
class ParticleSystem;
class Renderer;
class Text;
class Texture;

struct FrameStats {
    int fastQuads = 0;       // quads drawn by the fast path
    int meshDraws = 0;       // draws handed to engine::Graphics
    int particles = 0;
    int glyphs = 0;
    int graphics = 0;        // UI graphics drawn
};

class FrameRenderer {
public:
    // A size of 0 follows the screen's size at every Render().
    explicit FrameRenderer(int width = 0, int height = 0);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void SetSize(int width, int height);
    // Draws the current world now (outside World::Step).
    void Render();

    // The last picture (bottom row first, as every texture).
    const std::shared_ptr<RenderTexture>& texture() const { return target_; }
    int width() const;
    int height() const;
    Color32 GetPixel(int x, int y) const;   // (0, 0) is the lower-left pixel
    // A PNG of the last picture, top row first; false (and a logged error)
    // when the file cannot be written.
    bool WritePNG(const std::string& path) const;

    const FrameStats& stats() const { return stats_; }
    // Text is drawn in TrueTypeFont::Default() unless told otherwise (the
    // built-in bitmap font when that is missing).
    void UseBuiltInFont();
    void SetFont(std::shared_ptr<render::TrueTypeFont> font);

    // Tests compare both paths; on by default.
    void SetFastPaths(bool on) { fast_ = on; }

private:
    struct View {
        Matrix4x4 vp;   // world to clip space over the whole picture
    };
    void EnsureTarget();
    void DrawScene(Camera& cam);
    void DrawRenderer(Renderer& r, const View& v);
    void DrawParticles(const ParticleSystem& ps, const View& v, const Camera& cam);
    void DrawCanvas(Canvas& c);
    void DrawImage(Image& img, const View& v);
    void DrawText(Text& t, const View& v);
    // One textured quad, corners in quad order (upper-left, upper-right,
    // lower-right, lower-left) with their uv: the fast path when it can.
    void DrawQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color,
                  const std::shared_ptr<Material>& material, const View& v);
    bool TryFastQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color, const Material& material,
                     const View& v);
    void DrawMesh(const Mesh& mesh, const Material& material, const View& v);
    // The material drawn with `tex` as its "_MainTex" (a cached copy when
    // `base` has another).
    std::shared_ptr<Material> WithTexture(const std::shared_ptr<Material>& base, const std::shared_ptr<Texture>& tex);
    std::shared_ptr<Material> UiMaterial(const std::shared_ptr<Texture>& tex);
    void PruneCaches();

    int requestedW_ = 0, requestedH_ = 0;
    std::shared_ptr<RenderTexture> target_;
    bool fast_ = true;
    std::shared_ptr<render::TrueTypeFont> font_;
    bool fontChosen_ = false;
    FrameStats stats_;
    Mesh mesh_;
    uint64_t renders_ = 0;

    struct CachedMaterial {
        std::weak_ptr<Material> base;
        std::weak_ptr<Texture> texture;
        uint64_t baseVersion = 0;
        std::shared_ptr<Material> material;
        uint64_t lastUsed = 0;
    };
    std::map<std::pair<const void*, const void*>, CachedMaterial> materials_;

    // Halved copies of textures drawn much smaller than they are.
    struct MipLevel {
        int width = 0, height = 0;
        std::vector<uint32_t> texels;
    };
    struct MipChain {
        std::weak_ptr<Texture> texture;
        uint64_t version = 0;
        int width = 0, height = 0;
        std::vector<MipLevel> levels;   // halved once, twice, ...
        uint64_t lastUsed = 0;
    };
    const MipLevel* Halved(const std::shared_ptr<Texture>& tex, int level);
    std::map<const void*, MipChain> mips_;
};

namespace render {
// World to clip space of a camera, over the whole picture (its viewport
// rect folded in), matching Camera::WorldToScreenPoint.
Matrix4x4 CameraViewProjection(const Camera& cam);
// Screen pixels to clip space, for overlay canvases.
Matrix4x4 ScreenPixelsProjection();
}  // namespace render

}  // namespace engine
