#pragma once
// Runs drawing at once, on the pixels in memory: command buffers, blits,
// direct mesh draws. Triangles are filled where they cover pixel centres
// (shared edges once), texture coordinates and vertex colours interpolate
// linearly, textures are sampled by their filter and wrap modes, and the
// material's blend state combines each fragment with the target. With a
// one-one blend (add, reverse subtract) the fragment is rounded to 8 bits
// and added or subtracted with saturation.
//
// Paths: a quad of two triangles over an axis-aligned rectangle, whose u
// follows x and v follows y, in one vertex colour, is filled as a rectangle
// (the same pixels and values, without per-pixel triangle tests). When it
// also lands on whole pixels with one texel per pixel inside the texture,
// white and untinted, drawn by the built-in textured program with a one-one
// add or reverse subtract, it is stamped with saturating SSE2 byte
// arithmetic: the fast path, whose result equals the bilinear one.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Matrix4x4.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

struct DrawStats {
    int64_t drawCalls = 0;
    int64_t fastQuads = 0;          // quads stamped by the fast path
    int64_t generalQuads = 0;       // axis-aligned quads filled by the general path
    int64_t generalTriangles = 0;   // other triangles filled by the general path
    int64_t clears = 0;
    int64_t blits = 0;
};

class Graphics {
public:
    static void ExecuteCommandBuffer(const CommandBuffer& cb);
    // See CommandBuffer::Blit. A null dest is the screen target.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& dest,
                     const std::shared_ptr<Material>& material = nullptr);
    // Same-size copy of every pixel (std::invalid_argument otherwise).
    static void CopyTexture(const Texture& source, Texture& dest);

    // One mesh into a target: positions through viewProjection * matrix.
    static void DrawMeshNow(RenderTexture& target, const Mesh& mesh, const Matrix4x4& matrix, const Material& material,
                            const Matrix4x4& viewProjection = Matrix4x4::identity());
    static void ClearNow(RenderTexture& target, Color color);

    // Where commands aimed at the screen go; none (the default) drops them.
    static void SetScreenTarget(std::shared_ptr<RenderTexture> rt);
    static std::shared_ptr<RenderTexture> screenTarget();

    // For tests and benchmarks: the fast path can be turned off, and
    // counters show which path drew.
    static void SetFastPaths(bool on);
    static bool fastPaths();
    static DrawStats& stats();
    static void ResetStats() { stats() = {}; }
};

}  // namespace engine
