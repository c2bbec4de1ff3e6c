/*
 * Declares the component behind a multi-scene story: scene roots, speaker objects, text boxes,
 * dialogue lines with clips, and the flags that track progress. Scene changes report back through
 * callbacks, while typed narration is declared as a routine. TextBox members are stored by value,
 * so this header needs the full TextBox definition and a forward declaration would not compile.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/Template/TextBox.h"

// Opening story: its scenes, narration and transitions (shell template): holds its scene data; every operation does
// nothing.
class StoryController : public engine::Component {
public:
    float narrationSpeed = 0.0f;
    engine::Ref<engine::AudioSource> dialoguesAudioSource;
    engine::Ref<engine::GameObject> skipBtn;
    engine::Ref<engine::GameObject> skipBtn2;
    TextBox bottomMessageBox;
    TextBox scene2_Daughter;
    TextBox scene2_Mother;
    TextBox scene3_Daughter;
    TextBox scene3_Mother;
    engine::Ref<engine::AudioSource> windAud;
    engine::Ref<engine::GameObject> Scene1;
    engine::Ref<engine::GameObject> Scene2;
    engine::Ref<engine::GameObject> Scene3;
    engine::Ref<engine::GameObject> Scene4;
    engine::Ref<engine::GameObject> TransitionScene;
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::GameObject> _mother1;
    engine::Ref<engine::GameObject> _mother2;
    engine::Ref<engine::GameObject> _daughter1;
    engine::Ref<engine::GameObject> _daughter2;
    std::vector<std::string> dialogues;
    std::vector<std::shared_ptr<engine::AudioClip>> dialoguesClips;
    bool changeScene = false;
    bool canContinue = false;
    // Check this against both vectors before indexing. With 4 lines and 3 clips, index 3 is the
    // last line but already past the end of dialoguesClips.
    int dialogueIndex = 0;
    // Starts empty. Calling an empty std::function throws std::bad_function_call, so test it
    // first.
    std::function<void()> nextCallback;
    bool immediateComplete = false;
    float startNarrationSpeed = 0.0f;
    // A float and not a flag, although it sits among booleans with similar names; in a condition,
    // each nonzero value would count as true.
    float loadNextScene = 0.0f;
    engine::Ref<engine::GameObject> windSound;
    engine::Ref<engine::GameObject> crySound;
    engine::Ref<engine::GameObject> rainSound;

    void PlayBGMSound();
    void StartScene1();
    void StartScene2();
    void MomDialogue1();
    void DaughterDialoge2();
    void MomDialogue2();
    void StartScene3();
    void MomDialogue_Scene3();
    void LoadLevelSelection1();
    void Load_LevelSelectionScene();
    void LoadLevelSelectionScene();
    void LoadSceneBasedOnName(const std::string& name);
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    void OnClick_Continue();
    // A caller may leave out onMid, which then arrives empty and has to be tested before a call.
    // onComplete has no default and must be given, though it can be empty too.
    void TransitScene(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to,
                      std::function<void()> onComplete, std::function<void()> onMid = {});
    // The text box is passed by reference and the delay by value. A coroutine body would keep that
    // reference across suspensions, so the TextBox must outlive the routine; a member of this
    // component fits, a temporary does not.
    engine::Routine TypingNarration(const TextBox& textBox, float delay = 0.0f);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<StoryController>& t);
};
