#pragma once
// A list of drawing commands, run at once by Graphics::ExecuteCommandBuffer.
// Meshes and materials are held until Clear() and read when the buffer
// runs, not when the command is added.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Matrix4x4.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

// A render texture, or the screen (the default; see Graphics::SetScreenTarget).
struct RenderTargetIdentifier {
    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(std::shared_ptr<RenderTexture> rt) : texture(rt), screen(!rt) {}
    std::weak_ptr<RenderTexture> texture;
    bool screen = true;
};

class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string n) : name(std::move(n)) {}

    std::string name;

    void Clear() { commands_.clear(); }
    int commandCount() const { return static_cast<int>(commands_.size()); }

    void SetRenderTarget(RenderTargetIdentifier target);
    // There is no depth buffer: clearDepth and depth are ignored.
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
    void ClearRenderTarget(Color backgroundColor) { ClearRenderTarget(true, true, backgroundColor); }
    // Positions are taken through projection * view * model to -1…1 over the target.
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    // View identity, projection mapping 0…1 onto the whole target.
    void SetViewProjectionOrtho01() { SetViewProjectionMatrices(Matrix4x4::identity(), Matrix4x4::Ortho01()); }
    void SetViewProjectionIdentity() { SetViewProjectionMatrices(Matrix4x4::identity(), Matrix4x4::identity()); }

    void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                  int submeshIndex = 0, int shaderPass = 0);
    void DrawMesh(std::shared_ptr<const Mesh> mesh, Vector3 position, Vector3 scale, std::shared_ptr<Material> material) {
        DrawMesh(std::move(mesh), Matrix4x4::TRS(position, Quaternion::identity(), scale), std::move(material));
    }
    // Draws a copy of the mesh as it is now.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material);

    // Runs the material's program over every pixel of dest with "_MainTex"
    // set to source; without a material, copies source (scaled, bilinear).
    void Blit(std::shared_ptr<Texture> source, RenderTargetIdentifier dest, std::shared_ptr<Material> material = nullptr);

    struct SetTarget { RenderTargetIdentifier target; };
    struct ClearColor { Color color; };
    struct SetMatrices { Matrix4x4 view, projection; };
    struct Draw { std::shared_ptr<const Mesh> mesh; Matrix4x4 matrix; std::shared_ptr<Material> material; };
    struct BlitCmd { std::shared_ptr<Texture> source; RenderTargetIdentifier dest; std::shared_ptr<Material> material; };
    using Command = std::variant<SetTarget, ClearColor, SetMatrices, Draw, BlitCmd>;
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

}  // namespace engine
