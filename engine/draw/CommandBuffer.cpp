/*
 * Records drawing calls as variant entries in call order; nothing is drawn here.
 */
#include "engine/draw/CommandBuffer.h"

#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTexture.h"

namespace engine {

// The identifier holds its texture weakly, so the caller must keep the render texture alive until
// the buffer runs.
void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target) { commands_.emplace_back(SetTarget{std::move(target)}); }

// Without clearColor no command is added, and commandCount() stays the same.
void CommandBuffer::ClearRenderTarget(bool, bool clearColor, Color backgroundColor, float) {
    if (clearColor) commands_.emplace_back(ClearColor{backgroundColor});
}

void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    commands_.emplace_back(SetMatrices{view, projection});
}

// The submesh index and shader pass are not stored, so they have no effect on the recorded
// command.
void CommandBuffer::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                             int, int) {
    commands_.emplace_back(Draw{std::move(mesh), matrix, std::move(material)});
}

void CommandBuffer::DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material) {
    DrawMesh(std::make_shared<const Mesh>(mesh), matrix, std::move(material));
}

void CommandBuffer::Blit(std::shared_ptr<Texture> source, RenderTargetIdentifier dest, std::shared_ptr<Material> material) {
    commands_.emplace_back(BlitCmd{std::move(source), std::move(dest), std::move(material)});
}

}  // namespace engine
