/*
 * Declares the component that carries a kitchen menu scene's state: references to scene objects,
 * zoom and fade settings, permission flags and a scene-loading handle. The data is public, so
 * outside code can read or change it without going through a method. Most of it belongs to one
 * instance, but four integer flags are static and shared by all instances. Awake and Start are the
 * engine's entry points, the OnClick methods take input, and the static Reflect describes the type
 * without needing an object.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

// Level selection kitchen (menu template): holds its scene data; every operation does nothing.
class LevelSelectionKitchen : public engine::Component {
public:
    // Both lists start empty and are sized independently, so an index that is valid in one is not
    // necessarily valid in the other.
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    std::vector<engine::Ref<engine::GameObject>> completedIcons;
    engine::Ref<engine::Camera> mainCamera;
    // Zero is the value until something assigns another. Code that divides elapsed time by this
    // duration has to handle zero first, since 0.0f / 0.0f gives NaN rather than a finished zoom.
    float zoomDuration = 0.0f;
    float zoomAmount = 0.0f;
    engine::Ref<engine::Transform> cabinetTarget;
    engine::Ref<engine::Transform> sinkTarget;
    engine::Ref<engine::Transform> fridgeTarget;
    engine::Ref<engine::Transform> stoveTarget;
    // The seven clean lists hold several objects per surface, while each dirty counterpart below
    // is a single reference. An index therefore picks among clean variants only. The smoke effects
    // are also single references, and they are declared in a different order from these lists, so
    // pair them by name and not by position.
    std::vector<engine::Ref<engine::GameObject>> cleanShelfs;
    std::vector<engine::Ref<engine::GameObject>> cleanSinks;
    std::vector<engine::Ref<engine::GameObject>> cleanStoves;
    std::vector<engine::Ref<engine::GameObject>> cleanFridges;
    std::vector<engine::Ref<engine::GameObject>> cleanHoods;
    std::vector<engine::Ref<engine::GameObject>> cleanWalls;
    std::vector<engine::Ref<engine::GameObject>> cleanFloors;
    // Four separate lists rather than one nested list, so choosing among them takes a branch in
    // code, and each has its own length to check.
    std::vector<engine::Ref<engine::GameObject>> pans;
    std::vector<engine::Ref<engine::GameObject>> pans2;
    std::vector<engine::Ref<engine::GameObject>> pans3;
    std::vector<engine::Ref<engine::GameObject>> pans4;
    std::vector<engine::Ref<engine::GameObject>> magnets;
    std::vector<engine::Ref<engine::GameObject>> crokeries;
    engine::Ref<engine::GameObject> sinkSmokeEffect;
    engine::Ref<engine::GameObject> stoveSmokeEffect;
    engine::Ref<engine::GameObject> fridgeSmokeEffect;
    engine::Ref<engine::GameObject> shelfSmokeEffect;
    engine::Ref<engine::GameObject> floorSmokeEffect;
    engine::Ref<engine::GameObject> hoodSmokeEffect;
    engine::Ref<engine::GameObject> wallSmokeEffect;
    engine::Ref<engine::GameObject> dirtyShelfs;
    engine::Ref<engine::GameObject> dirtySink;
    engine::Ref<engine::GameObject> dirtyStove;
    engine::Ref<engine::GameObject> dirtyFridge;
    engine::Ref<engine::GameObject> dirtyHood;
    engine::Ref<engine::GameObject> dirtyWalls;
    engine::Ref<engine::GameObject> dirtyFloors;
    engine::Ref<engine::GameObject> Paper;
    bool isAllowToChangeOtherEnviornments = false;
    engine::Ref<engine::GameObject> WallSelectionPanel;
    engine::Ref<engine::GameObject> FloorSelectionPanel;
    engine::Ref<engine::GameObject> HoodSelectionPanel;
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    bool isAllowToDisableShelfButton = false;
    bool isAllowToDisableSinkButton = false;
    bool isAllowToDisableStoveButton = false;
    bool isAllowToDisableFridgeButton = false;
    // Signed, and starts at the first position. Comparing it with a vector's size() converts it to
    // unsigned, so -1 would compare as a huge number instead of being less than zero.
    int nextButtonIndex = 0;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::CanvasGroup> fadePanel;
    float fadeDuration = 0.0f;
    engine::Ref<engine::Animator> SceneTransitionAnimatior;
    // Null until a load operation is stored here, so test it before use. Copies of the pointer
    // share one operation, which stays alive until the last copy is released.
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    // These four flags exist once per program, not once per component. They keep their values when
    // an instance is destroyed, so a newly created one sees what the previous one left, and they
    // return to 0 only by assignment or a restart. The inline keyword lets the header define them
    // in several source files without duplicate symbols.
    static inline int isFridgeSoundPlayed = 0;
    static inline int isCabinetSoundPlayed = 0;
    static inline int isSinkSoundPlayed = 0;
    static inline int isStoveSoundPlayed = 0;
    engine::Ref<engine::AudioSource> BGMSource;
    engine::Ref<engine::Button> cabinetComnpleteIcon;
    engine::Ref<engine::Button> sinkComnpleteIcon;
    engine::Ref<engine::Button> stoveComnpleteIcon;
    engine::Ref<engine::Button> fridgeComnpleteIcon;
    std::vector<engine::Ref<engine::AudioSource>> loopingSources;
    engine::Ref<engine::Animator> Skin1CabinetAnimator;
    engine::Ref<engine::Animator> Skin2CabinetAnimator;
    engine::Ref<engine::Animator> Skin3CabinetAnimator;
    engine::Ref<engine::GameObject> FinalNextButton;
    bool isAlreadyCalledRateUs = false;

    void SetKitchenSoundPlayedPrefs();
    void EnableCompletedIconsButtons();
    void DisableCompletedIconsButtons();
    void CheckAllPrefsForSetEnvironments();
    void CheckToShowRateUsPanel();
    void ShowRateUsPanelAfterDelay();
    void CallAllOtherEnviornmentSettings();
    void DisableRespectiveButton();
    // The target is received as its own Ref, but the scene name is a reference to the caller's
    // string. Work that continues after this call returns needs its own copy of the name.
    void ZoomInAndTransition(engine::Ref<engine::Transform> target, const std::string& sceneName);
    engine::Routine WaitForFadeAndActivateScene();
    void OnClickCabinet();
    void OnClickSink();
    void OnClickFridge();
    void OnClickStove();
    void DisableAllButtons();
    void EnableAllButtons();
    void EnableRespectiveCabinet();
    void PLayShelfSmokeEffect();
    void EnableRespectiveSink();
    void EnableRespectiveStove();
    void EnableRespectiveFridge();
    void EnableRespectiveWall();
    void EnableRespectiveFloor();
    void EnableRespectiveHood();
    void EnableRespectivePan();
    void EnableRespectiveCrokeries();
    void PlayParticles();
    // The signature puts no limit on index, here or in the six handlers that follow, so a negative
    // value compiles. With a list of three entries only 0, 1 and 2 are valid, and vector's
    // operator[] does not check that.
    void OnClickRespectiveWall(int index);
    void OnClickRepectiveFloor(int index);
    void OnClickRespectiveHood(int index);
    void OnClickRespectiveCabinet(int index);
    void OnClickRespectiveSink(int index);
    void OnClickRespectiveStove(int index);
    void OnClickRespectiveFridge(int index);
    void OnClickNext();
    void AppearFinalNext();
    void OnClickResetNext();
    void ResetEverything();
    void LoadBathroomLevel();
    void DisableAllPanels();

    // Marked override, so a change to the base class signature becomes a compile error here
    // instead of a silently separate method.
    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelSelectionKitchen>& t);
};
