#pragma once
// Small helpers shared by the drawing tests.
#include <cstdint>
#include <memory>
#include <random>

#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Texture2D.h"

namespace drawtest {

// A brush as the game registers one: textured, one-one blend, op from "_BlendOpValue".
inline std::shared_ptr<engine::Material> BrushMaterial(std::shared_ptr<engine::Texture> brush, int blendOp,
                                                       engine::draw::Swizzle swizzle = engine::draw::kSwizzleRGBA) {
    std::string name = "Test/Brush" + std::to_string(swizzle[0]) + std::to_string(swizzle[1]) +
                       std::to_string(swizzle[2]) + std::to_string(swizzle[3]);
    auto shader = engine::Shader::Find(name);
    if (!shader) {
        auto d = engine::ShaderDesc::Textured(swizzle).Int("_BlendOpValue", 0);
        d.blend = engine::BlendState::Additive("_BlendOpValue");
        shader = engine::Shader::Register(name, d);
    }
    auto m = std::make_shared<engine::Material>(shader);
    m->SetMainTexture(std::move(brush));
    m->SetInt("_BlendOpValue", blendOp);
    return m;
}

// One stamp over (x, y)–(x + w, y + h) in 0…1 target coordinates, as the
// game draws it: orthographic 0…1, identity model, quad UL, UR, LR, LL.
inline void Stamp(const std::shared_ptr<engine::RenderTexture>& target, const std::shared_ptr<engine::Material>& mat,
                  float x, float y, float w, float h) {
    engine::MeshBuilder b;
    b.AddQuad(engine::Rect{x, y, w, h});
    engine::CommandBuffer cb("Stamp");
    cb.SetViewProjectionOrtho01();
    cb.SetRenderTarget(target);
    cb.DrawMesh(b.Build(), engine::Matrix4x4::identity(), mat);
    engine::Graphics::ExecuteCommandBuffer(cb);
}

inline void FillRandom(engine::Texture& t, uint32_t seed) {
    std::mt19937 rng(seed);
    engine::Color32* p = t.pixels32();
    for (size_t i = 0; i < t.pixelCount(); ++i)
        p[i] = {uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
}

inline uint8_t SatAdd(int a, int b) { return uint8_t(std::min(255, a + b)); }
inline uint8_t SatSub(int a, int b) { return uint8_t(std::max(0, a - b)); }

}  // namespace drawtest
