/*
 * On start, this tells the loading screen that loading is over, then checks two stored flags for
 * the active scene. If they allow it, the dialogue player is switched on and started.
 */
#include "game/Story/LevelCompleteDialogueTrigger.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/Loading/LoadingScreen.h"

void LevelCompleteDialogueTrigger::Start() {
    // Comes before the early returns, so the loading screen is told even when no dialogue follows.
    Moravik::Singletons::PersistentSingleton<LoadingScreen>::Instance().OnLoadingFinished();
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (engine::Prefs::GetInt("LevelComplete_" + scene, 0) == 0) return;
    engine::Log::Info("Complete");
    // A scene named Room1 reads LevelComplete_Room1 and writes HasShownDialogue_Room1, so each
    // scene name has its own record.
    const std::string key = "HasShownDialogue_" + scene;
    if (engine::Prefs::GetInt(key, 0) == 1) return;
    hasShownDialogue = true;
    engine::Prefs::SetInt(key, 1);
    if (!dialogueManager) return;
    engine::Ref<DialogueManager> player = dialogueManager;
    player->gameObject().SetActive(true);
    // A step that only takes itself off the list again.
    auto token = std::make_shared<engine::EventToken>(0);
    *token = player->OnDialogueEnd.AddListener([player, token] {
        // The token is shared because the lambda is built before AddListener returns the value to
        // remove.
        if (player) player->OnDialogueEnd.RemoveListener(*token);
    });
    // Starts after the listener is added, so an end raised during this call is heard too.
    player->StartDialogue(dialogueData);
}

void LevelCompleteDialogueTrigger::Reflect(engine::TypeInfo<LevelCompleteDialogueTrigger>& t) {
    t.Base<engine::Component>();
    t.Field("dialogueManager", &LevelCompleteDialogueTrigger::dialogueManager);
    t.Field("dialogueData", &LevelCompleteDialogueTrigger::dialogueData);
    t.Field("delayAfterDialogue", &LevelCompleteDialogueTrigger::delayAfterDialogue);
    t.Field("hasShownDialogue", &LevelCompleteDialogueTrigger::hasShownDialogue);
}

ENGINE_REGISTER_TYPE(LevelCompleteDialogueTrigger, "LevelCompleteDialogueTrigger")
