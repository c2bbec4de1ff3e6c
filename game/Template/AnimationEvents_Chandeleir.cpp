/*
 * Provides empty handlers and lists them by name beside the four sound clips. The handlers share
 * no state and do not call one another, so the order in which they run makes no difference.
 */
#include "game/Template/AnimationEvents_Chandeleir.h"

// Plays nothing; clampSound is not read here.
void AnimationEvents_Chandeleir::OnClamp() {}
void AnimationEvents_Chandeleir::OnStretch() {}
void AnimationEvents_Chandeleir::OnEject() {}
// The four numbered handlers are separate functions with the same empty body, each with its own
// entry in the table below.
void AnimationEvents_Chandeleir::Plucker1() {}
void AnimationEvents_Chandeleir::Plucker2() {}
void AnimationEvents_Chandeleir::Plucker3() {}
void AnimationEvents_Chandeleir::Plucker4() {}
void AnimationEvents_Chandeleir::Start() {}

void AnimationEvents_Chandeleir::Reflect(engine::TypeInfo<AnimationEvents_Chandeleir>& t) {
    t.Base<engine::Component>();
    t.Field("clampSound", &AnimationEvents_Chandeleir::clampSound);
    t.Field("stretchClip", &AnimationEvents_Chandeleir::stretchClip);
    t.Field("ejectClip", &AnimationEvents_Chandeleir::ejectClip);
    t.Field("lampMove", &AnimationEvents_Chandeleir::lampMove);
    // Seven handlers are listed by name; Start is not among them.
    t.Method("OnClamp", &AnimationEvents_Chandeleir::OnClamp);
    t.Method("OnStretch", &AnimationEvents_Chandeleir::OnStretch);
    t.Method("OnEject", &AnimationEvents_Chandeleir::OnEject);
    t.Method("Plucker1", &AnimationEvents_Chandeleir::Plucker1);
    t.Method("Plucker2", &AnimationEvents_Chandeleir::Plucker2);
    t.Method("Plucker3", &AnimationEvents_Chandeleir::Plucker3);
    t.Method("Plucker4", &AnimationEvents_Chandeleir::Plucker4);
}

ENGINE_REGISTER_TYPE(AnimationEvents_Chandeleir, "AnimationEvents_Chandeleir")
