/*
 * Keeps a per-world list of renderers and supplies the defaults that subclasses override. The
 * constructor adds each renderer to the current world's list; All sweeps out the destroyed ones,
 * and Visible filters and sorts what All returns. The results are raw pointers, good only while
 * the renderers live.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
struct RendererList : System {
    std::vector<Ref<Renderer>> items;
    size_t live = 0;   // items known to be alive at the last compaction
};
}  // namespace

Renderer::Renderer() {
    // A renderer made while no world is current joins no list, so All does not return it.
    if (World* w = World::TryCurrent()) {
        // With live at 100 the sweep below waits for 265 entries, so its cost is spread over many
        // additions.
        auto& list = w->GetSystem<RendererList>();
        // Drop destroyed ones now and then so the list stays as long as the scene.
        if (list.items.size() > 2 * list.live + 64) {
            std::erase_if(list.items, [](const Ref<Renderer>& r) { return !r; });
            list.live = list.items.size();
        }
        list.items.emplace_back(*this);
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (!instance_ || sharedMaterial != instance_) {
        instance_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        sharedMaterial = instance_;
    }
    return instance_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    instance_.reset();
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

bool Renderer::BuildMesh(Mesh& out) const {
    out.Clear();
    return false;
}

std::shared_ptr<Texture> Renderer::drawTexture() const { return sharedMaterial ? sharedMaterial->mainTexture() : nullptr; }

std::vector<Renderer*> Renderer::All() {
    std::vector<Renderer*> out;
    World* w = World::TryCurrent();
    if (!w) return out;
    auto& list = w->GetSystem<RendererList>();
    // Sweeping first means no null pointer reaches the result; the survivors keep their creation
    // order.
    std::erase_if(list.items, [](const Ref<Renderer>& r) { return !r; });
    list.live = list.items.size();
    out.reserve(list.items.size());
    for (auto& r : list.items) out.push_back(r.get());
    return out;
}

std::vector<Renderer*> Renderer::Visible() {
    std::vector<Renderer*> out = All();
    std::erase_if(out, [](Renderer* r) { return !r->isVisible(); });
    // The sort must be stable: equal sortingOrder values keep the creation order that All
    // delivers.
    std::stable_sort(out.begin(), out.end(), [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Renderer::Reflect(TypeInfo<Renderer>& t) {
    t.Base<Component>();
    t.Field("sortingOrder", &Renderer::sortingOrder);
    t.Field("sortingLayerName", &Renderer::sortingLayerName);
    t.Field("material", &Renderer::sharedMaterial);
}
ENGINE_REGISTER_TYPE(Renderer, "Renderer")

}  // namespace engine
