/*
 * Calls JoinGame on the listed outlines in order when the component starts, passing over empty
 * entries.
 */
#include "game/Core/TargetCollect.h"

void TargetCollect::Start() {
    for (auto& o : outlineCollect)
        if (o) o->JoinGame();
}

void TargetCollect::Reflect(engine::TypeInfo<TargetCollect>& t) {
    t.Base<engine::Component>();
    t.Field("outlineCollect", &TargetCollect::outlineCollect);
}

ENGINE_REGISTER_TYPE(TargetCollect, "TargetCollect")
