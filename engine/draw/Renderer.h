#pragma once
// Base of everything the backend draws in the scene. Every renderer of the
// current world is listed (Renderer::All) for the backend to walk.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    // Shared with whoever else holds it.
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own copy of the shared material, made on first use
    // (changing it touches no other renderer).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);

    // World-space box of what is drawn; empty at the object's position
    // when nothing is.
    virtual Bounds bounds() const;
    // World-space geometry to draw (positions, uv, colours) with
    // sharedMaterial; false when there is nothing to draw.
    virtual bool BuildMesh(Mesh& out) const;
    // The texture BuildMesh's uv refer to (sprite or material texture).
    virtual std::shared_ptr<Texture> drawTexture() const;

    bool isVisible() const { return isActiveAndEnabled(); }

    // Every live renderer of the current world, in creation order.
    static std::vector<Renderer*> All();
    // The active and enabled ones in drawing order: by sortingOrder, then
    // creation order.
    static std::vector<Renderer*> Visible();

    static void Reflect(TypeInfo<Renderer>& t);

private:
    std::shared_ptr<Material> instance_;
};

}  // namespace engine
