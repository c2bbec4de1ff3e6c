/*
 * Declares a component that combines pause and dialogue flags, layer names and ad timers with
 * integer preference access.
 */
#pragma once
#include <string>

#include "engine/core/Reflect.h"

// Pause state, sorting layer names and preference helpers (shell template): holds its scene data; every operation does
// nothing.
class GameManager : public engine::Component {
public:
    // One reference shared by the whole program; inline lets it be defined in the header without a
    // second definition in a source file.
    static inline engine::Ref<GameManager> Instance;
    std::string frontLayer;
    std::string defaultLayer;
    std::string backLayer;
    bool isPaused = false;
    bool isAnyDialogueOpen = false;
    bool isPauseDialogueOpen = false;
    float FirstInterestitalTimer = 0.0f;
    float DefaultInterestitialTimer = 0.0f;
    bool isAllowInterBetweenMiniSteps = false;

    bool HasPrefValue(const std::string& key);
    int GetPrefValue(const std::string& prefName);
    // Chosen when a second argument is given; the one-argument form has no fallback to pass.
    int GetPrefValue(const std::string& prefName, int defValue);
    void SetPrefValue(const std::string& prefName, int n);
    void LoadScene(int buildIndex);
    bool CanPlaySounds();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<GameManager>& t);
};
