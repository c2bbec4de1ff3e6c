/*
 * Answers preference, scene and sound requests with fixed results and registers the manager's
 * pause, layer and timer fields.
 */
#include "game/Template/GameManager.h"

bool GameManager::HasPrefValue(const std::string&) { return false; }
int GameManager::GetPrefValue(const std::string&) { return 0; }
// The fallback is not used: GetPrefValue("x", 5) returns 0, not 5, the same as the overload
// without a default.
int GameManager::GetPrefValue(const std::string&, int) { return 0; }
void GameManager::SetPrefValue(const std::string&, int) {}
void GameManager::LoadScene(int) {}
bool GameManager::CanPlaySounds() { return false; }
// Does not assign Instance, so creating a manager leaves that shared reference as it was.
void GameManager::Awake() {}
void GameManager::Start() {}

void GameManager::Reflect(engine::TypeInfo<GameManager>& t) {
    t.Base<engine::Component>();
    t.Field("frontLayer", &GameManager::frontLayer);
    t.Field("defaultLayer", &GameManager::defaultLayer);
    t.Field("backLayer", &GameManager::backLayer);
    t.Field("isPaused", &GameManager::isPaused);
    t.Field("isAnyDialogueOpen", &GameManager::isAnyDialogueOpen);
    t.Field("isPauseDialogueOpen", &GameManager::isPauseDialogueOpen);
    t.Field("FirstInterestitalTimer", &GameManager::FirstInterestitalTimer);
    t.Field("DefaultInterestitialTimer", &GameManager::DefaultInterestitialTimer);
    t.Field("isAllowInterBetweenMiniSteps", &GameManager::isAllowInterBetweenMiniSteps);
    // LoadScene is the one method registered by name.
    t.Method("LoadScene", &GameManager::LoadScene);
}

ENGINE_REGISTER_TYPE(GameManager, "GameManager")
