/*
 * Maps the held pointer from the world to the mask's 0 to 1 space and draws one textured quad
 * there each frame. The mesh and command buffer are kept between frames and refilled for every
 * stamp.
 */
#include "game/Core/DirtCleaner.h"

#include "engine/core/Input.h"
#include "engine/draw/Graphics.h"

using engine::Mathf;
using engine::Vector3;

void DirtCleaner::Update() {
    if (!engine::Input::GetMouseButton(0)) return;
    if (!mainCamera || !dirtMask || !brushMaterial) return;
    const Vector3 world = mainCamera->ScreenToWorldPoint(engine::Input::mousePosition());
    // World (0, 0) gives u = v = 0.5. Points outside the rectangle clamp to its rim, so the brush
    // keeps painting along the edge.
    const float u = Mathf::Clamp01((world.x + 5.0f) / 10.0f), v = Mathf::Clamp01((world.y + 3.0f) / 6.0f);
    const float w = static_cast<float>(dirtMask->width()), h = static_cast<float>(dirtMask->height());
    // 64 x 64 pixels centred on the point, the picture upright.
    const engine::Rect r{(u * w - 32.0f) / w, (v * h - 32.0f) / h, 64.0f / w, 64.0f / h};
    // Made on the first stamp and rebuilt in place after that.
    if (!quad_) quad_ = std::make_shared<engine::Mesh>();
    engine::MeshBuilder b;
    b.AddQuad(r);
    b.BuildInto(*quad_);
    brushMaterial->SetMainTexture(brushTexture);
    commands_.Clear();
    commands_.SetViewProjectionOrtho01();
    commands_.SetRenderTarget(dirtMask);
    commands_.DrawMesh(quad_, engine::Matrix4x4::identity(), brushMaterial);
    engine::Graphics::ExecuteCommandBuffer(commands_);
    commands_.Clear();
    // Unbinds the mask so that later drawing does not land in it.
    engine::RenderTexture::SetActive(nullptr);
}

void DirtCleaner::Reflect(engine::TypeInfo<DirtCleaner>& t) {
    t.Base<engine::Component>();
    t.Field("mainCamera", &DirtCleaner::mainCamera);
    t.Field("dirtMask", &DirtCleaner::dirtMask);
    t.Field("brushMaterial", &DirtCleaner::brushMaterial);
    t.Field("brushTexture", &DirtCleaner::brushTexture);
}

ENGINE_REGISTER_TYPE(DirtCleaner, "DirtCleaner")
