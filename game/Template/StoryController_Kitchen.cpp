/*
 * Gives the kitchen dialogue component its bodies and describes it to the engine's reflection. The
 * operations are empty, so calling them neither reads nor changes a field. The real content is
 * Reflect, which lists the base, the fields and the methods by name, and the closing macro, which
 * registers the class under a string.
 */
#include "game/Template/StoryController_Kitchen.h"

#include "game/Template/TypewriterEffect.h"

// An ordinary function, not a coroutine: it has no coroutine keyword and hands back a
// value-initialised Routine at once.
engine::Routine StoryController_Kitchen::DialogueSequence() { return {}; }
void StoryController_Kitchen::AutoLoadNextScene() {}
void StoryController_Kitchen::EnableMotherState2() {}
void StoryController_Kitchen::EnableDuaghterState2() {}
void StoryController_Kitchen::OnClickSkip() {}
void StoryController_Kitchen::Start() {}

void StoryController_Kitchen::Reflect(engine::TypeInfo<StoryController_Kitchen>& t) {
    t.Base<engine::Component>();
    t.Field("Line1Daughter", &StoryController_Kitchen::Line1Daughter);
    t.Field("Line1Mother", &StoryController_Kitchen::Line1Mother);
    t.Field("initialDelay", &StoryController_Kitchen::initialDelay);
    t.Field("SceneLoadDelay", &StoryController_Kitchen::SceneLoadDelay);
    t.Field("MotherState1", &StoryController_Kitchen::MotherState1);
    t.Field("MotherState2", &StoryController_Kitchen::MotherState2);
    // The key is a plain string, separate from the member. Renaming only the member stops the
    // pointer from compiling, but nothing forces the string to follow.
    t.Field("DuaghterState1", &StoryController_Kitchen::DuaghterState1);
    t.Field("DuaghterState2", &StoryController_Kitchen::DuaghterState2);
    t.Field("SceneTransitionAnim", &StoryController_Kitchen::SceneTransitionAnim);
    t.Field("storyPanel", &StoryController_Kitchen::storyPanel);
    // DialogueSequence and Start are not in this list, so the type info names four of the class's
    // methods.
    t.Method("AutoLoadNextScene", &StoryController_Kitchen::AutoLoadNextScene);
    t.Method("EnableMotherState2", &StoryController_Kitchen::EnableMotherState2);
    t.Method("EnableDuaghterState2", &StoryController_Kitchen::EnableDuaghterState2);
    t.Method("OnClickSkip", &StoryController_Kitchen::OnClickSkip);
}

ENGINE_REGISTER_TYPE(StoryController_Kitchen, "StoryController_Kitchen")
