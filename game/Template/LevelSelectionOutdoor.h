/*
 * Declares the component that carries an outdoor menu scene's state for five subjects: house, car,
 * path, pool and board. Each subject has a button list, a camera target, a list of forms, a spawn
 * effect and a current number, along with click, replay and change methods. The camera, zoom
 * settings, transition animator and loading handle are shared by all five. Adding a sixth subject
 * means extending each of these groups and the matching entries in Reflect.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

// Level selection outdoor (menus template): holds its scene data; every operation does nothing.
class LevelSelectionOutdoor : public engine::Component {
public:
    // One list for the main buttons, then one per subject. All start empty, and nothing in the
    // types ties their lengths together.
    std::vector<engine::Ref<engine::GameObject>> mainButtons;
    std::vector<engine::Ref<engine::GameObject>> houseButtons;
    std::vector<engine::Ref<engine::GameObject>> carButtons;
    std::vector<engine::Ref<engine::GameObject>> pathButtons;
    std::vector<engine::Ref<engine::GameObject>> poolButtons;
    std::vector<engine::Ref<engine::GameObject>> boardButtons;
    engine::Ref<engine::Camera> mainCamera;
    float zoomDuration = 0.0f;
    float zoomAmount = 0.0f;
    engine::Ref<engine::Transform> houseTarget;
    engine::Ref<engine::Transform> carTrget;
    engine::Ref<engine::Transform> poolTarget;
    engine::Ref<engine::Transform> pathTarget;
    engine::Ref<engine::Transform> boardTarget;
    // Lists can be empty or differ in length, so check a form number against the list of its own
    // subject before indexing.
    std::vector<engine::Ref<engine::GameObject>> houseForms;
    std::vector<engine::Ref<engine::GameObject>> pathForms;
    std::vector<engine::Ref<engine::GameObject>> boardForms;
    std::vector<engine::Ref<engine::GameObject>> poolForms;
    std::vector<engine::Ref<engine::GameObject>> carForms;
    engine::Ref<engine::GameObject> FinalNextButton;
    engine::Ref<engine::ParticleSystem> starsParticles;
    engine::Ref<engine::GameObject> houseSpawnEffect;
    engine::Ref<engine::GameObject> pathSpawnEffect;
    engine::Ref<engine::GameObject> boardSpawnEffect;
    engine::Ref<engine::GameObject> carSpawnEffect;
    engine::Ref<engine::GameObject> poolSpawnEffect;
    bool isAlreadyCalledRateUs = false;
    // Starts null and is shared ownership: resetting this copy ends the operation object's life
    // only if no other copy remains.
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    engine::Ref<engine::Animator> SceneTransitionAnimatior;
    // Zero is the starting value for all five numbers, so code that reads them cannot tell a first
    // entry chosen at index 0 from a number that was never assigned.
    int curHouseNumber = 0;
    int curPathNumber = 0;
    int curPoolNumber = 0;
    int curCarNumber = 0;
    int curBoardNumber = 0;
    // A plain bool, not an atomic one, so it can guard against repeated loads on one thread but
    // gives no protection between threads.
    bool isLoadingAnyLevel = false;

    void UpdatePrefsValues();
    void LoadItems();
    void OnClickHouseBtn();
    void OnClickCarBtn();
    void OnClickPathBtn();
    void OnClickPoolBtn();
    void OnClickBoardBtn();
    void OnClickHouseReplay();
    void OnClickCarReplay();
    void OnClickPathReplay();
    void OnClickPoolReplay();
    void OnClickBoardReplay();
    void ChangeHouse(int n);
    void ChangeCar(int n);
    void ChangePath(int n);
    void ChangePool(int n);
    void ChangeBoard(int n);
    // The scene name is taken by value, so the method owns its copy and a caller may pass a
    // temporary string.
    void ZoomInAndTransition(engine::Ref<engine::Transform> target, std::string sceneName);
    engine::Routine WaitForFadeAndActivateScene();
    void ScaleEffect(engine::Ref<engine::GameObject> ob, float _scale);
    void EnableAllButtons();
    void LoadLivingRoomLevel();
    void LoadLivingRoomScene();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelSelectionOutdoor>& t);
};
