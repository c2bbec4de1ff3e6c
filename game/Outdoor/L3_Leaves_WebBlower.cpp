/*
 * Starts a routine per contact that moves and shrinks the touched piece frame by frame and then
 * destroys it. Several routines may hold the same piece, and a leaf can also remove itself, so
 * each routine checks Gone after resuming and before it uses the piece again. Positions and scales
 * are computed from the values at the contact, not accumulated.
 */
#include "game/Outdoor/L3_Leaves_WebBlower.h"

#include "engine/core/Time.h"

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kLeafBlowTime = 0.4f;

// Another routine may have removed the piece already.
bool Gone(const engine::Component* c) { return !c || c->gameObject().destroyPending(); }
}  // namespace

void L3_Leaves_WebBlower::OnTriggerEnter2D(engine::Collider2D& other) {
    // A collider that carries both components is handled as a web only.
    if (auto* web = other.GetComponent<L3_Web>()) {
        StartRoutine(BlowOffWeb(web));
        return;
    }
    // Nothing else moves the leaves down to their exit line: the nozzle
    // blows away the ones it touches.
    if (auto* leaf = other.GetComponent<L3_Leaves>()) StartRoutine(BlowOffLeaf(leaf));
}

engine::Routine L3_Leaves_WebBlower::BlowOffWeb(engine::Ref<L3_Web> web) {
    if (Gone(web.get())) co_return;
    engine::Transform& w = web->transform();
    const Vector3 start = w.position();
    const Vector3 target = transform().position();
    const float total = isRewTool ? 0.25f : 0.5f;
    const Vector3 startScale = w.localScale();
    float timer = 0;
    while (true) {
        if (Gone(web.get())) co_return;
        // The removal comes one frame after the last step, which has already shrunk the web to
        // zero.
        if (timer >= total) {
            engine::Destroy(web->gameObject());
            co_return;
        }
        timer += engine::Time::deltaTime();
        const float k = timer / total;
        // With suckSpeed 3 the web arrives when k is 1/3, about 0.17 s into the 0.5 s, at two
        // thirds of its size, and shrinks in place from then on.
        w.SetPosition(start + (target - start) * Mathf::Clamp01(k * suckSpeed));
        w.SetLocalScale(startScale * (1 - Mathf::Clamp01(k)));
        co_await engine::NextFrame{};
    }
}

engine::Routine L3_Leaves_WebBlower::BlowOffLeaf(engine::Ref<L3_Leaves> leaf) {
    if (Gone(leaf.get())) co_return;
    engine::Transform& l = leaf->transform();
    const Vector3 start = l.position();
    Vector3 direction = start - transform().position();
    // A leaf right at the nozzle's position has no direction to take, so it shrinks where it is.
    direction = direction.magnitude() < 1e-5f ? Vector3::zero() : direction.normalized();
    const Vector3 target = start + direction * (isRewTool ? 2.5f : 1.5f);
    const Vector3 startScale = l.localScale();
    float elapsed = 0;
    while (elapsed < kLeafBlowTime) {
        if (Gone(leaf.get())) co_return;
        elapsed += engine::Time::deltaTime();
        const float k = elapsed / kLeafBlowTime;
        // With blowForce 2 the full distance is covered after 0.2 s, when the leaf is at half
        // size.
        l.SetPosition(start + (target - start) * Mathf::Clamp01(k * blowForce));
        l.SetLocalScale(startScale * (1 - Mathf::Clamp01(k)));
        co_await engine::NextFrame{};
    }
    // The leaf may have been removed during the last wait, hence one more check.
    if (!Gone(leaf.get())) engine::Destroy(leaf->gameObject());
}

void L3_Leaves_WebBlower::Reflect(engine::TypeInfo<L3_Leaves_WebBlower>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &L3_Leaves_WebBlower::_dragController);
    t.Field("_dragControllerV2", &L3_Leaves_WebBlower::_dragControllerV2);
    t.Field("isRewTool", &L3_Leaves_WebBlower::isRewTool);
    t.Field("blowForce", &L3_Leaves_WebBlower::blowForce);
    t.Field("suckSpeed", &L3_Leaves_WebBlower::suckSpeed);
    t.Field("disappearTime", &L3_Leaves_WebBlower::disappearTime);
}

ENGINE_REGISTER_TYPE(L3_Leaves_WebBlower, "L3_Leaves_WebBlower")
