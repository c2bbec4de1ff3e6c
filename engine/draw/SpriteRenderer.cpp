/*
 * Turns a sprite into one world-space quad. LocalCorners takes the sprite's box and applies the
 * flips; bounds and BuildMesh both start from it and apply the object's matrix, so the box matches
 * what is drawn. Without a sprite, bounds and drawTexture fall back to Renderer.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Matrix4x4.h"

namespace engine {

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    // One material shared by the sprite renderers that start with it; material() gives a renderer
    // its own copy to change.
    static auto m = [] {
        auto mat = std::make_shared<Material>(Shader::Find(Shader::kSprite));
        mat->name = "Sprite-Default";
        return mat;
    }();
    return m;
}

SpriteRenderer::SpriteRenderer() { sharedMaterial = DefaultMaterial(); }

// Needs a sprite, so callers check for one first.
void SpriteRenderer::LocalCorners(Vector3 (&c)[4]) const {
    Bounds b = sprite->bounds();
    Vector3 lo = b.min(), hi = b.max();
    float l = lo.x, r = hi.x, bot = lo.y, top = hi.y;
    // Mirroring happens around the pivot, the local origin.
    if (flipX) l = -l, r = -r;
    // Negating without swapping keeps each corner's index: a bottom of -0.5 and top of 1.5 become
    // 0.5 and -1.5, so c[0] now lies below c[3].
    if (flipY) bot = -bot, top = -top;
    c[0] = {l, top, 0};
    c[1] = {r, top, 0};
    c[2] = {r, bot, 0};
    c[3] = {l, bot, 0};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    Vector3 c[4];
    LocalCorners(c);
    Matrix4x4 m = LocalToWorldMatrix(transform());
    Bounds b(m.MultiplyPoint3x4(c[0]), Vector3::zero());
    for (int i = 1; i < 4; ++i) b.Encapsulate(m.MultiplyPoint3x4(c[i]));
    return b;
}

bool SpriteRenderer::BuildMesh(Mesh& out) const {
    out.Clear();
    // A sprite without a texture draws nothing, though bounds still reports its box.
    if (!sprite || !sprite->texture) return false;
    Vector3 c[4];
    LocalCorners(c);
    Matrix4x4 m = LocalToWorldMatrix(transform());
    for (auto& v : c) v = m.MultiplyPoint3x4(v);
    Rect t = sprite->uvRect();
    // Flipped corners keep their texture coordinates: the picture mirrors.
    const Vector2 uvs[4] = {{t.xMin(), t.yMax()}, {t.xMax(), t.yMax()}, {t.xMax(), t.yMin()}, {t.xMin(), t.yMin()}};
    MeshBuilder b;
    b.AddQuad(c, uvs, color);
    b.BuildInto(out);
    return true;
}

std::shared_ptr<Texture> SpriteRenderer::drawTexture() const {
    if (sprite && sprite->texture) return sprite->texture;
    return Renderer::drawTexture();
}

void SpriteRenderer::Reflect(TypeInfo<SpriteRenderer>& t) {
    t.Base<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
}
ENGINE_REGISTER_TYPE(SpriteRenderer, "SpriteRenderer")

}  // namespace engine
