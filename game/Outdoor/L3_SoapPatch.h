#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Outdoor/LiveSoapAnimation.h"

// A soap foam patch: a normal soap tool sets it wobbling, the rewarded one
// fades it away (once) and removes it 0.6 s later.
class L3_SoapPatch : public engine::Component {
public:
    engine::Ref<LiveSoapAnimation> liveAnim;         // on the patch or a child
    engine::Ref<engine::Collider2D> patchCollider;   // its own
    bool isFading = false;

    void LiveEffect();
    void FadeOut();

    void Awake() override;

    static void Reflect(engine::TypeInfo<L3_SoapPatch>& t);
};
