/*
 * Declares a manager that keeps one named reference per panel, a general list of panels, default
 * animation values and a list of overrides that carry a panel name. The data members are public,
 * so other code can reach them without the accessors. A static reference offers shared access to a
 * single manager.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// A forward declaration is enough here because the class is named only as the argument of Ref; the
// .cpp file includes the full definition.
class UIDropAnimation;

// UI manager tolven (audio and UI template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class UIManager_Tolven : public engine::Component {
public:
    // One override entry. Default-constructed, it has an empty name, animations not disabled, and
    // zero for each duration, scale, range and angle.
    struct PanelAnimationSettings {
        std::string panelName;
        // Phrased in the negative, so the initial false means that animations are wanted.
        bool disableAnimations = false;
        float popUpDuration = 0.0f;
        float popDownDuration = 0.0f;
        float bounceScale = 0.0f;
        float bounceDuration = 0.0f;
        bool randomizeStartPosition = false;
        bool randomizeRotation = false;
        float randomPositionRange = 0.0f;
        float maxRotationAngle = 0.0f;
        static void Reflect(engine::TypeInfo<PanelAnimationSettings>& t);
    };

    // Each named panel has an accessor below, yet allPanels is a separate list: assigning a
    // reference here does not add it there.
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> bannerPanel;
    engine::Ref<engine::GameObject> levelSelectionPanel;
    engine::Ref<engine::GameObject> rateUsPanel;
    engine::Ref<engine::GameObject> noWifiDialoguePanel;
    engine::Ref<engine::GameObject> hudPanel;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> victoryPanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> inventoryPanel;
    engine::Ref<engine::GameObject> achievementPanel;
    engine::Ref<engine::GameObject> leaderboardPanel;
    engine::Ref<engine::GameObject> dailyRewardPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::GameObject> homeIconKitchen;
    engine::Ref<engine::GameObject> homeIconLivingRoom;
    engine::Ref<engine::GameObject> adLoadingPanel;
    // Zero until assigned; the real defaults have to come from outside, as no method sets them.
    float defaultPopUpDuration = 0.0f;
    float defaultPopDownDuration = 0.0f;
    float defaultBounceScale = 0.0f;
    float defaultBounceDuration = 0.0f;
    bool enableSoundEffects = false;
    // Nothing enforces unique panel names, so two entries with the same panelName can coexist.
    std::vector<PanelAnimationSettings> panelAnimationOverrides;
    // Keyed by object address, not by name. The raw pointer does not keep the object alive, so an
    // entry must be erased before its object is destroyed; otherwise a new object at the same
    // address would match the old entry.
    std::map<const engine::GameObject*, engine::Ref<UIDropAnimation>> panelAnimations;
    // Holds a single reference, so it can describe one active panel at a time and not a stack of
    // overlays.
    engine::Ref<engine::GameObject> currentlyActivePanel;
    std::vector<engine::Ref<engine::GameObject>> allPanels;

    void InitializePanels();
    void AddPanelToList(engine::Ref<engine::GameObject> panel, const std::string& panelName);
    engine::Ref<engine::Transform> GetContentChild(engine::Ref<engine::GameObject> panel);
    // Returns a pointer so that absence can be expressed as null, which a reference could not do.
    PanelAnimationSettings* GetPanelAnimationSettings(const std::string& panelName);
    void ApplyCustomAnimationSettings(engine::Ref<UIDropAnimation> dropAnim, const PanelAnimationSettings& settings);
    // Leaving out the second argument means the same as passing false, so a caller who wants the
    // other panels closed has to ask for it.
    void ActivatePanel(engine::Ref<engine::GameObject> panel, bool deactivateOthers = false);
    void DeactivatePanel(engine::Ref<engine::GameObject> panel);
    void DeactivateAllPanels();
    void TogglePanel(engine::Ref<engine::GameObject> panel);
    void ActivateOverlay(engine::Ref<engine::GameObject> panel);
    engine::Ref<engine::GameObject> GetCurrentlyActivePanel();
    bool IsPanelActive(engine::Ref<engine::GameObject> panel);
    // A pointer, so null is a possible result distinct from an empty list.
    std::vector<engine::Ref<engine::GameObject>>* GetAllPanels();
    void AddCustomPanel(engine::Ref<engine::GameObject> panel, const std::string& panelName);
    void RemovePanel(engine::Ref<engine::GameObject> panel);
    void OnPanelButtonClicked(engine::Ref<engine::GameObject> panel);
    void OnPanelToggleButtonClicked(engine::Ref<engine::GameObject> panel);
    void OnOverlayButtonClicked(engine::Ref<engine::GameObject> panel);
    void OnClosePanelButtonClicked(engine::Ref<engine::GameObject> panel);
    bool AreAnimationsDisabled(engine::Ref<engine::GameObject> panel);
    bool IsPanelMatch(engine::Ref<engine::GameObject> panel, const std::string& panelName);
    // Returns the reference by value, so assigning to the result does not change the shared one.
    // Test it before use, because it can be empty.
    static engine::Ref<UIManager_Tolven> Instance() { return instance_; }
    engine::Ref<engine::GameObject> Settings() const;
    engine::Ref<engine::GameObject> Banner() const;
    engine::Ref<engine::GameObject> LevelSelection() const;
    engine::Ref<engine::GameObject> RateUs() const;
    engine::Ref<engine::GameObject> NoWifiDialogue() const;
    engine::Ref<engine::GameObject> HUD() const;
    engine::Ref<engine::GameObject> Pause() const;
    engine::Ref<engine::GameObject> GameOver() const;
    engine::Ref<engine::GameObject> Victory() const;
    engine::Ref<engine::GameObject> Tutorial() const;
    engine::Ref<engine::GameObject> Inventory() const;
    engine::Ref<engine::GameObject> Achievement() const;
    engine::Ref<engine::GameObject> Leaderboard() const;
    engine::Ref<engine::GameObject> DailyReward() const;
    engine::Ref<engine::GameObject> Loading() const;
    engine::Ref<engine::GameObject> Error() const;
    engine::Ref<engine::GameObject> KitchenHomeIcon() const;
    engine::Ref<engine::GameObject> LivingRoomHomeIcon() const;
    engine::Ref<engine::GameObject> AdLoadingPanel() const;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<UIManager_Tolven>& t);

private:
    // The inline keyword lets the header define this static member itself, giving one shared
    // object across all files that include it. Without it, a definition in a .cpp file would be
    // needed.
    static inline engine::Ref<UIManager_Tolven> instance_;
};
