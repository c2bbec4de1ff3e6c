/*
 * Declares the component behind the bathroom selection screen: zoom settings, five areas with a
 * target, a dirty object, clean objects and particles each, and the handlers for choosing an area
 * or one of its variants. The areas are mirror, sink, toilet, shower area and wall. They are kept
 * as separately named fields and not in an array, so adding an area means adding a field to each
 * group, its handlers and the matching reflection lines.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

// Level selection bathroom (menus template): holds its scene data; every operation does nothing.
class LevelSelectionBathroom : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    std::vector<engine::Ref<engine::GameObject>> completedIcons;
    engine::Ref<engine::Camera> mainCamera;
    // Both zoom values start at zero, so code that divides by the duration must first make sure it
    // has been set.
    float zoomDuration = 0.0f;
    float zoomAmount = 0.0f;
    engine::Ref<engine::Transform> showerAreaTarget;
    engine::Ref<engine::Transform> sinkTarget;
    engine::Ref<engine::Transform> wallTarget;
    engine::Ref<engine::Transform> mirrorTarget;
    engine::Ref<engine::Transform> toiletTarget;
    engine::Ref<engine::Animator> SceneTransitionAnimatior;
    engine::Ref<engine::GameObject> DirtyMirror;
    engine::Ref<engine::GameObject> DirtySink;
    engine::Ref<engine::GameObject> DirtyToilet;
    engine::Ref<engine::GameObject> DirtyShowerArea;
    engine::Ref<engine::GameObject> DirtyWall;
    // The clean objects are vectors and start empty, so an index is valid just from 0 to size() -
    // 1; with three entries, 2 is the last one.
    std::vector<engine::Ref<engine::GameObject>> CleanMirror;
    std::vector<engine::Ref<engine::GameObject>> CleanSink;
    std::vector<engine::Ref<engine::GameObject>> CleanToilet;
    std::vector<engine::Ref<engine::GameObject>> CleanShowerArea;
    std::vector<engine::Ref<engine::GameObject>> CleanWall;
    engine::Ref<engine::GameObject> MirrorParticles;
    engine::Ref<engine::GameObject> SinkParticles;
    engine::Ref<engine::GameObject> ToiletParticles;
    engine::Ref<engine::GameObject> WallParticles;
    engine::Ref<engine::GameObject> ShowerAreaParticles;
    std::vector<engine::Ref<engine::GameObject>> AllPanels;
    // Shared ownership keeps the operation alive for as long as this pointer refers to it. It
    // starts null and is the one data member here that Reflect does not list.
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    engine::Ref<engine::ParticleSystem> shiningParticleEffect;
    engine::Ref<engine::GameObject> FinalNextButton;

    void CheckToSendCompletedEvent();
    // Takes the destination as a Transform and the scene as text, so a wrong scene name cannot be
    // caught by the compiler.
    void ZoomInAndTransition(engine::Ref<engine::Transform> target, std::string sceneName);
    void OnClickShowerArea();
    void OnClickSink();
    void OnClickMirror();
    void OnClickToilet();
    void OnClickWall();
    void DisableAllButtons();
    void EnableAllButtons();
    void EnableCompletedIconsButtons();
    void EnableRespectiveMirror();
    void EnableRespectiveSink();
    void DisableAllPanels();
    void EnableRespectiveToiletSeat();
    void EnableRespectiveShowerArea();
    void EnableRespectiveWallBathroom();
    void OnClickRespectiveMirror(int index);
    void OnClickRespectiveSink(int index);
    void OnClickRespectiveWall(int index);
    void OnClickRespectiveShowerArea(int index);
    void OnClickRespectiveToilet(int index);
    void PlayParticles();
    void SetSkin1OfShowerUnlocked();
    void SetSkin2ofShowerUncloked();
    void ClickFinalNext();

    void Awake() override;
    void Start() override;

    // Static, so the type can be described before an instance exists.
    static void Reflect(engine::TypeInfo<LevelSelectionBathroom>& t);
};
