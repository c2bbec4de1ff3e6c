/*
 * Supplies the story component's scene, dialogue, loading and transition operations, then
 * registers them with its scene links, text boxes and clips. No operation calls another: starting
 * a scene does not lead on to its dialogue, and OnClick_Continue does not advance dialogueIndex.
 * State therefore changes when code outside these bodies writes the members, and the order of the
 * calls has no effect on it.
 */
#include "game/Template/StoryController.h"

void StoryController::PlayBGMSound() {}
void StoryController::StartScene1() {}
void StoryController::StartScene2() {}
void StoryController::MomDialogue1() {}
void StoryController::DaughterDialoge2() {}
void StoryController::MomDialogue2() {}
void StoryController::StartScene3() {}
void StoryController::MomDialogue_Scene3() {}
void StoryController::LoadLevelSelection1() {}
// This name differs by one underscore from the function below. Both are registered under their own
// strings, so a lookup by name has to match the exact spelling.
void StoryController::Load_LevelSelectionScene() {}
void StoryController::LoadLevelSelectionScene() {}
void StoryController::LoadSceneBasedOnName(const std::string&) {}
void StoryController::OnSceneLoaded(engine::Scene*, engine::LoadSceneMode) {}
void StoryController::OnClick_Continue() {}
// Neither callback is invoked, so a step that a caller places in onComplete does not run. Both
// function objects arrive by value and are destroyed after the call ends.
void StoryController::TransitScene(engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>,
                                   std::function<void()>, std::function<void()>) {}
// Hands back a default-built Routine without reading the text box or the delay, so a delay of 0
// and one of 5 give the same result.
engine::Routine StoryController::TypingNarration(const TextBox&, float) { return {}; }
void StoryController::Start() {}
void StoryController::Update() {}

void StoryController::Reflect(engine::TypeInfo<StoryController>& t) {
    t.Base<engine::Component>();
    t.Field("narrationSpeed", &StoryController::narrationSpeed);
    t.Field("dialoguesAudioSource", &StoryController::dialoguesAudioSource);
    t.Field("skipBtn", &StoryController::skipBtn);
    t.Field("skipBtn2", &StoryController::skipBtn2);
    t.Field("bottomMessageBox", &StoryController::bottomMessageBox);
    t.Field("scene2_Daughter", &StoryController::scene2_Daughter);
    t.Field("scene2_Mother", &StoryController::scene2_Mother);
    t.Field("scene3_Daughter", &StoryController::scene3_Daughter);
    t.Field("scene3_Mother", &StoryController::scene3_Mother);
    t.Field("windAud", &StoryController::windAud);
    t.Field("Scene1", &StoryController::Scene1);
    t.Field("Scene2", &StoryController::Scene2);
    t.Field("Scene3", &StoryController::Scene3);
    t.Field("Scene4", &StoryController::Scene4);
    t.Field("TransitionScene", &StoryController::TransitionScene);
    t.Field("fadeImage", &StoryController::fadeImage);
    t.Field("_mother1", &StoryController::_mother1);
    t.Field("_mother2", &StoryController::_mother2);
    t.Field("_daughter1", &StoryController::_daughter1);
    t.Field("_daughter2", &StoryController::_daughter2);
    // Lines and clips are registered as two unrelated lists, so loading one does not size or fill
    // the other.
    t.Field("dialogues", &StoryController::dialogues);
    t.Field("dialoguesClips", &StoryController::dialoguesClips);
    t.Field("changeScene", &StoryController::changeScene);
    t.Field("canContinue", &StoryController::canContinue);
    t.Field("dialogueIndex", &StoryController::dialogueIndex);
    t.Field("immediateComplete", &StoryController::immediateComplete);
    t.Field("startNarrationSpeed", &StoryController::startNarrationSpeed);
    // nextCallback is absent from this list. It is a std::function, which holds code and not plain
    // data.
    t.Field("loadNextScene", &StoryController::loadNextScene);
    t.Field("windSound", &StoryController::windSound);
    t.Field("crySound", &StoryController::crySound);
    t.Field("rainSound", &StoryController::rainSound);
    t.Method("PlayBGMSound", &StoryController::PlayBGMSound);
    t.Method("StartScene1", &StoryController::StartScene1);
    t.Method("StartScene2", &StoryController::StartScene2);
    t.Method("MomDialogue1", &StoryController::MomDialogue1);
    // The string repeats the C++ spelling, "Dialoge" included. If the function is renamed,
    // whatever looks it up by name still needs the old string or has to change with it.
    t.Method("DaughterDialoge2", &StoryController::DaughterDialoge2);
    t.Method("MomDialogue2", &StoryController::MomDialogue2);
    t.Method("StartScene3", &StoryController::StartScene3);
    t.Method("MomDialogue_Scene3", &StoryController::MomDialogue_Scene3);
    t.Method("LoadLevelSelection1", &StoryController::LoadLevelSelection1);
    t.Method("Load_LevelSelectionScene", &StoryController::Load_LevelSelectionScene);
    t.Method("LoadLevelSelectionScene", &StoryController::LoadLevelSelectionScene);
    // This is the one registered method here that takes an argument. OnSceneLoaded, TransitScene
    // and TypingNarration also have parameters and are not registered.
    t.Method("LoadSceneBasedOnName", &StoryController::LoadSceneBasedOnName);
    t.Method("OnClick_Continue", &StoryController::OnClick_Continue);
}

ENGINE_REGISTER_TYPE(StoryController, "StoryController")
