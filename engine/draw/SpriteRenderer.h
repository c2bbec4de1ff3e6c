#pragma once
// Draws a sprite at its object's transform, tinted by color, mirrored
// around the pivot by flipX / flipY.
#include <memory>

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    // One quad: corners upper-left, upper-right, lower-right, lower-left.
    bool BuildMesh(Mesh& out) const override;
    std::shared_ptr<Texture> drawTexture() const override;

    // The material sprite renderers start with (shader "Engine/Sprite").
    static std::shared_ptr<Material> DefaultMaterial();

    static void Reflect(TypeInfo<SpriteRenderer>& t);

private:
    // Local corners in quad order, flips applied.
    void LocalCorners(Vector3 (&c)[4]) const;
};

}  // namespace engine
