/*
 * Groups the scene references and the step interface of an aquarium clean-up sequence under one
 * Level subclass. The work is laid out as pairs of Step_ and OnProgress_ methods, running in
 * declaration order from polishing the frame to filling the water. The lifecycle overrides connect
 * the controller to the engine, Reflect describes it to the type system, and a static ref shared
 * by the whole program is handed out through Instance.
 */
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"

#include "game/Template/Level.h"

// These types appear below only as arguments of engine::Ref, so a declaration is enough here. Code
// that reaches through one of the refs to a member needs the full class definition as well.
class Aquarium_Algae;
class Aquarium_AlgaeRemover;
class Aquarium_Bubble;
class Aquarium_DragGlass;
class Aquarium_DrainingMatchine;
class Aquarium_FillPosition;
class Aquarium_Filler;
class Aquarium_FishingTool;
class Aquarium_GlassCloth;
class Aquarium_HookPoint;
class Aquarium_SandPaper;
class Aquarium_Spray;
class Aquarium_WaterPipe;
class Aquarium_WoodPolisher;
class ProgressBarManager;
namespace Vantrel {
// Must be declared inside Vantrel, because the field below names Vantrel::ScratchCardManager; a
// declaration at global scope would introduce a different, unrelated type.
class ScratchCardManager;
}

// Aquarium level controller (living-room template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Aquarium : public Level {
public:
    engine::Ref<engine::GameObject> sparklesEffect;
    engine::Ref<engine::Animator> hightLightAnimator_top;
    engine::Ref<engine::Animator> hightLightAnimator_clearedtop;
    engine::Ref<engine::Animator> hightLightAnimator_stand;
    engine::Ref<engine::Animator> hightLightAnimator_dirtyWater;
    engine::Ref<Aquarium_WoodPolisher> woodPolisher;
    engine::Ref<Vantrel::ScratchCardManager> polish_ScratchCardManager;
    std::vector<engine::Ref<Aquarium_FillPosition>> allFillPositions;
    engine::Ref<engine::BoxCollider2D> _topCollider;
    engine::Ref<engine::Transform> clearedTop;
    engine::Ref<engine::Transform> dirtyTop;
    engine::Ref<Aquarium_Filler> filler;
    engine::Ref<Aquarium_SandPaper> sandPaper;
    engine::Ref<Aquarium_AlgaeRemover> algaeRemover;
    std::vector<engine::Ref<Aquarium_Algae>> allAlgaes;
    std::vector<engine::Ref<Aquarium_HookPoint>> allHookPoints;
    engine::Ref<Aquarium_FishingTool> fishingTool;
    engine::Ref<Aquarium_Spray> spray;
    engine::Ref<Aquarium_GlassCloth> glassCloth;
    engine::Ref<engine::GameObject> glassDirt;
    std::vector<engine::Ref<Aquarium_Bubble>> allBubbles;
    engine::Ref<engine::SpriteMask> glassMask;
    engine::Ref<Aquarium_DrainingMatchine> drainingMatchine;
    std::vector<engine::Ref<Aquarium_DragGlass>> allGlassPieces;
    engine::Ref<engine::Transform> glassPiecesParent;
    engine::Ref<engine::Transform> brokenGlassTr;
    engine::Ref<engine::Transform> fixedGlassTr;
    engine::Ref<engine::SpriteRenderer> fixedGlassRe;
    engine::Ref<engine::GameObject> innerAquarium_1;
    engine::Ref<engine::GameObject> innerAquarium_2;
    engine::Ref<Aquarium_WaterPipe> waterPipe;
    std::vector<engine::Ref<engine::Transform>> allAquariums;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<ProgressBarManager> _progressBarManager;
    // The initialiser gives every new controller a count of 0; without it the int would be
    // indeterminate under default initialisation.
    int totalCount = 0;

    using Level::LoadNextStep;   // LoadNextStep(float delay) stays callable beside this one
    // With the using-declaration above, the name stands for two overloads. A bare
    // &LevelController_Aquarium::LoadNextStep is therefore ambiguous wherever the target signature
    // isn't fixed, and needs a cast to choose one.
    void LoadNextStep();
    void Step_PolishFrame();
    // Progress callbacks don't share one signature: this one takes a float, OnProgress_RemoveAlgae
    // takes a position, and the others take nothing, so a caller must match the step it reports
    // for.
    void OnProgress_PolishFrame(float progress);
    void Step_Filler();
    void OnProgress_Filler();
    void Step_SandPaper();
    void OnProgress_SandPaper();
    void Step_RemoveAlgae();
    void OnProgress_RemoveAlgae(engine::Vector3 endPosition);
    void Step_RemoveHookPoints();
    void OnProgress_HookPoint();
    void Step_SpraySoap();
    void OnProgress_SpraySoap();
    void Step_CleanGlass();
    void OnProgress_CleanGlass();
    void Step_DrainWater();
    void OnProgress_DrainWater();
    void Step_PlaceGlassPieces();
    void OnProgress_PlaceGlassPieces();
    void Step_FillWater();
    void OnProgress_FillWater();
    void EffectShow();
    void Show_Menu();
    void OnSelect_Menu(int index);
    void OnNextButton();
    void OnHomeButton();
    void BackToDrawingRoom();
    void ToDrawingRoom();
    void CallAdAfterDelay();
    void MustDeactivateLoadingPanel();
    // Returns the ref by value, so assigning to the result changes the caller's copy and leaves
    // the shared one alone.
    static engine::Ref<LevelController_Aquarium> Instance() { return instance_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<LevelController_Aquarium>& t);

private:
    // Being inline, the static is defined right here and stays one object across all translation
    // units that include the header; no separate definition is needed.
    static inline engine::Ref<LevelController_Aquarium> instance_;
};
