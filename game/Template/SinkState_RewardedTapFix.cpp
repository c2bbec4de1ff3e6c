/*
 * Gives the component empty Start and Update bodies and describes only its base type to
 * reflection.
 */
#include "game/Template/SinkState_RewardedTapFix.h"

void SinkState_RewardedTapFix::Start() {}
void SinkState_RewardedTapFix::Update() {}

void SinkState_RewardedTapFix::Reflect(engine::TypeInfo<SinkState_RewardedTapFix>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(SinkState_RewardedTapFix, "SinkState_RewardedTapFix")
