/*
 * Reports the end of loading, then plays the greeting once per scene, remembered by a flag in
 * Prefs, and fades its canvas when the dialogue ends.
 */
#include "game/Story/FirstJoinLevel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/Loading/LoadingScreen.h"

void FirstJoinLevel::Start() {
    // Comes before the early return, so later visits release the loading screen too.
    Moravik::Singletons::PersistentSingleton<LoadingScreen>::Instance().OnLoadingFinished();
    // A scene named "Room" gets the key "IsShowFirstTutRoom"; renaming the scene brings its
    // greeting back.
    const std::string key = "IsShowFirstTut" + engine::SceneManager::GetActiveScene().name();
    if (engine::Prefs::GetInt(key, 0) == 1) {
        SetEnabled(false);
        return;
    }
    engine::Prefs::SetInt(key, 1);
    // Real time: the greeting comes even while game time is stopped.
    engine::tween::DelayedCall(0.2f, [this] {
        if (!scene_1) return;
        engine::Ref<DialogueManager> player = scene_1;
        // Activated first, since StartDialogue() relies on the map that Awake() fills.
        player->gameObject().SetActive(true);
        player->StartDialogue(scene_1_Data);
        player->OnDialogueEnd.AddListener([player] {
            if (player && player->canvasGroup) engine::tween::Fade(*player->canvasGroup, 0.0f, 0.4f);
        });
    });
}

void FirstJoinLevel::Reflect(engine::TypeInfo<FirstJoinLevel>& t) {
    t.Base<engine::Component>();
    t.Field("scene_1", &FirstJoinLevel::scene_1);
    t.Field("scene_1_Data", &FirstJoinLevel::scene_1_Data);
}

ENGINE_REGISTER_TYPE(FirstJoinLevel, "FirstJoinLevel")
