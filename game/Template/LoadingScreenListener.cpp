/*
 * Gives the loading screen component empty operations and lists its four state objects and
 * LoadAnotherScene for reflection.
 */
#include "game/Template/LoadingScreenListener.h"

// An ordinary function that returns an empty Routine immediately. It has no entry in Reflect,
// unlike LoadAnotherScene.
engine::Routine LoadingScreenListener::LoadingRoutine() { return {}; }
void LoadingScreenListener::LoadAnotherScene() {}
void LoadingScreenListener::OnEnable() {}

void LoadingScreenListener::Reflect(engine::TypeInfo<LoadingScreenListener>& t) {
    t.Base<engine::Component>();
    t.Field("DirtyState", &LoadingScreenListener::DirtyState);
    t.Field("GlowingState", &LoadingScreenListener::GlowingState);
    t.Field("CleanState", &LoadingScreenListener::CleanState);
    t.Field("Broom", &LoadingScreenListener::Broom);
    t.Method("LoadAnotherScene", &LoadingScreenListener::LoadAnotherScene);
}

ENGINE_REGISTER_TYPE(LoadingScreenListener, "LoadingScreenListener")
