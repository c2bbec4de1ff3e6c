/*
 * Gives an object its mesh and turns it into world-space geometry. MeshRenderer looks up the
 * MeshFilter on each call and reads sharedMesh, so edits to the filter's own copy show up too,
 * because mesh() puts that copy into sharedMesh.
 */
#include "engine/draw/MeshRenderer.h"

#include "engine/draw/Matrix4x4.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // The second test catches a sharedMesh assigned directly since the last call; it is then
    // copied afresh.
    if (!instance_ || sharedMesh != instance_) {
        instance_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        sharedMesh = instance_;
    }
    return instance_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    instance_.reset();
}

void MeshFilter::Reflect(TypeInfo<MeshFilter>& t) {
    t.Base<Component>();
    t.Field("mesh", &MeshFilter::sharedMesh);
}
ENGINE_REGISTER_TYPE(MeshFilter, "MeshFilter")

Bounds MeshRenderer::bounds() const {
    auto* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh || f->sharedMesh->vertices.empty()) return Renderer::bounds();
    Bounds local = f->sharedMesh->bounds();
    Matrix4x4 m = LocalToWorldMatrix(transform());
    Vector3 lo = local.min(), hi = local.max();
    Bounds b(m.MultiplyPoint3x4(lo), Vector3::zero());
    // The bits of i pick the corner: 5 takes hi.x, lo.y, hi.z. Corner 0 already seeded the box.
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return b;
}

bool MeshRenderer::BuildMesh(Mesh& out) const {
    out.Clear();
    auto* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh || f->sharedMesh->triangles.empty()) return false;
    out = *f->sharedMesh;
    Matrix4x4 m = LocalToWorldMatrix(transform());
    for (auto& v : out.vertices) v = m.MultiplyPoint3x4(v);
    return true;
}

void MeshRenderer::Reflect(TypeInfo<MeshRenderer>& t) { t.Base<Renderer>(); }
ENGINE_REGISTER_TYPE(MeshRenderer, "MeshRenderer")

}  // namespace engine
