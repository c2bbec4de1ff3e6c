// The living-room, generic-tool, menu and outdoor template components: scene
// data carries each of them with its fields, nothing they do changes a
// scene, and the ones built on Tool still take the drag as Tool does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/data/DataAssets.h"
#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "game/Core/DragController.h"
#include "game/Core/Tool.h"
#include "game/Template/AlgaeBrush_Rug.h"
#include "game/Template/Aquarium_AlgaeRemover.h"
#include "game/Template/Aquarium_DrainingMatchine.h"
#include "game/Template/Aquarium_Filler.h"
#include "game/Template/Aquarium_WaterPipe.h"
#include "game/Template/Aquarium_WoodPolisher.h"
#include "game/Template/Cobweb_Wall.h"
#include "game/Template/DustRemover_Wall.h"
#include "game/Template/GumScrapper_Rug.h"
#include "game/Template/Hammer_Chandeleir.h"
#include "game/Template/L3_Board.h"
#include "game/Template/MiniGame_Chandeleir.h"
#include "game/Template/PaintRoller_Wall.h"
#include "game/Template/Plucker_Chandeleir.h"
#include "game/Template/ProgressBarFiller.h"
#include "game/Template/ProgressionBarController.h"
#include "game/Template/ProgressionBarManager.h"
#include "game/Template/RustRemover_Chandeleir.h"
#include "game/Template/Scrapper_Chandeleir.h"
#include "game/Template/Sponge_Rug.h"
#include "game/Template/ToolRotation2D.h"
#include "game/Template/TrashCollectionManager2D.h"
#include "game/Template/Wire_Chandeleir.h"

namespace {

using engine::Json;
using engine::Vector3;

// One row of the expected field table. The row is compared as an ordered list, so renaming,
// adding, removing or reordering a field in a class must be matched by the same edit in its row.
struct ClassFields {
    // Serves as the lookup key in the type registry and, in the scene that EveryComponent builds,
    // also as the id and name of the object carrying the component.
    const char* type;
    // Inherited fields are left out, since the check reads the type's own list. An empty string
    // means that the class declares no fields of its own.
    const char* fields;   // the scene-data fields it declares, space separated
};

// Every class of these families with the fields scene data may set on it.
const ClassFields kClasses[] = {
    {"AlgaeBrush_Rug",
     "_renderer _animator _collider _particleEffect fadeRate moveSpeed soundClip sortingOrder "
     "sortinglayer isMoving audioSource allAlgaes"},
    {"Algae_Rug", "isClearing alpha trigTime _collider bubbles"},
    {"AnimationEvents_Chandeleir", "clampSound stretchClip ejectClip lampMove"},
    {"Aquarium_Algae",
     "startPoint startPointRenderer targetRenderer _animatorController hightLightAnimator_algae "
     "animationTime"},
    {"Aquarium_AlgaeRemover",
     "_animator detectionPoint tankOuterPos stickRenderer backClip frontClip moveSpeed grabClip "
     "stretchClip popClip targetPoints StartScale startOrder isPlaced pickedAlgae"},
    {"Aquarium_DragGlass",
     "_dragController targetPos _renderer glassPlaceClip moveSpeed startRotation startPosition "
     "StartScale isActive"},
    {"Aquarium_DrainingMatchine",
     "tankTopPos targetPoint0 targetPoint1 targetPoint2 matchineTr waterTr _renderer "
     "waterParticles drainWaterClip moveSpeed startOrder"},
    {"Aquarium_FillPosition", "sprayTime startPoint _collider _animator _renderer AnimationTime isCompleted"},
    {"Aquarium_Filler", "_renderer particleOb removeClip moveSpeed"},
    {"Aquarium_FishingTool",
     "_dragController hook targetHookPoint hookClip grabFishSound removeFishClip moveSpeed "
     "allRenderers startRotation startPosition startHookPosition startSortingOrder isActive"},
    {"Aquarium_GlassCloth",
     "_dragController _renderer _collider moveSpeed EffectOb soundClip startRotation "
     "startPosition isActive originalSprite replacedSprite isOnGlass"},
    {"Aquarium_HookPoint", "startPoint ropePoint target highlightAnimator IsFish startPosition"},
    {"Aquarium_SandPaper",
     "_dragController _renderer _collider particleOb removeClip moveSpeed startRotation "
     "startPosition isActive"},
    {"Aquarium_Spray",
     "_dragController _rendererTr _handleTr _handleAnimation effectOb _collider sprayClip "
     "isActive startPosition"},
    {"Aquarium_WaterPipe", "targetPoint waterTr _renderer waterParticles waterClip fillTime moveSpeed"},
    {"Aquarium_WoodPolisher", "cardManager _matchineTr _brushTr effectOb buffingClip"},
    {"AutoWaterDropper",
     "tapPoint waterDropTemplate splashEffectTemplate dropDistance dropDuration dropInterval "
     "splashLifetime isAllowToSplash"},
    {"BouncyEffect",
     "bounceScale bounceDuration vibrato elasticity defualtScale isAllowToAnimate "
     "levelObjectName isAllowToCheckOnEnable isAllowToPlayBouncyAnimationDirectly"},
    {"BubblePopUp",
     "startScale popUpDuration popUpEase playOnEnable resetOnDisable popDownDuration "
     "popDownEase playPopDownOnDisable originalScale isDeactivating"},
    {"Bulb_Schendeleir",
     "_dragController animator _collider highlightAnimator isActive brockenOb fixedOb lightOb "
     "startPositionTr isHiddenBulb moveSpeed screwClip UnscrewClip isFixed upPosition "
     "downPosition startRotation removeKey placeKey"},
    {"ButtonActivateMover",
     "target duration targetScale moveEase scaleEase scaleMatchesMoveDuration scaleDuration "
     "killExistingTweens onActivated onComplete _selfRT _targetRT"},
    {"ButtonAnimator", "animationDuration spawnOffset"},
    {"CanvasShared", ""},
    {"Chandeleir_Leave", "_renderer _collider _startPoint _controller highlightAnimator AnimationTime"},
    {"CharacterBreathing",
     "breathingSpeed breathingIntensity startBreathingOnStart useUnscaledTime spriteRenderer "
     "originalScale breathingTime isBreathing"},
    {"CircleBarObjUI", "unCompletedImage completedImage"},
    {"CleaningTool",
     "maskParent dirtySprite eraseThreshold maxDots minDotDistance dotSpawnRate dotPositions "
     "lastDotPosition hasPlacedFirstDot isAlreadyExit nextSpawnTime col"},
    {"ClickRotate",
     "targetRotation rotationSpeed originalRotation targetQuaternion isClicked "
     "delayToEnableInputAgain _scratchCard"},
    {"Cobweb_Wall", "_cobWebAnimator _renderer moveTime sortingOrder"},
    {"CustomToolRotation",
     "_paintDrag cam startOnFirstMove waitingFirstMove baseZRotation maxNegativeTilt "
     "maxPositiveTilt lerpSpeed"},
    {"DotPoolManager", "preplacedDots"},
    {"DragKinematic2D", "rb target"},
    {"DummyProgressBar", "progressText progress"},
    {"DustRemover_Wall", "cardManager effectOb _machinePlayClip"},
    {"DustpanCollector2D", "suckDuration suckScale disablePhysicsBeforeDestroy"},
    {"ElectricScrewdriver2D",
     "screwdriver firstScrew secondScrew targetYOffset unscrewDuration screwExitYOffset "
     "moveDuration screwdriverExitY screw1 screw2 screwAnimator step currentScrew "
     "initialScrewPos _dirtyHoleCoverAnimator"},
    {"ElectricStick2D",
     "stick hole dirt centerPosition exitX dirtTargetY enterDuration moveDuration shakeDuration "
     "dirtMoveDuration exitDuration shakeStrength vibrato tapOffsetRadius hasTapped mainCam "
     "TutorialThumb"},
    {"EyeBlinking",
     "closedEyeObject minBlinkInterval maxBlinkInterval blinkDuration startBlinkingOnStart "
     "useUnscaledTime randomizeBlinkDuration minBlinkDuration maxBlinkDuration nextBlinkTime "
     "blinkEndTime isBlinking eyesAreOpen"},
    {"FlickeringSprite", "minAlpha maxAlpha flickerSpeed spriteRenderer targetAlpha currentAlpha"},
    {"GumScrapper_Rug", "_renderer pivotPoint moveSpeed removeClip sortingOrder sortinglayer"},
    {"Gum_Rug", "animatorController _renderer startPoint endPoint HighlightAnimator AnimationTime"},
    {"HUD_Listener", ""},
    {"Hammer_Chandeleir", "animator animatorHammerOb hitAudClip"},
    {"HomeIcons_Listener", ""},
    {"HorizontalBarObjUI", "fillBarImage"},
    {"InkDripTimeDriver", "mat useUnscaledTime"},
    {"L3B_BlowerDrag", ""},
    {"L3B_BrushDrag", ""},
    {"L3B_ManualScrubber", ""},
    {"L3B_PolishCloth", ""},
    {"L3B_ScrubMachine", ""},
    {"L3B_WritingBrush", ""},
    {"L3C_LeavesBlower", "_pathScript _dragController isRewTool leave dir leavesToCollect counter hasCompleted"},
    {"L3C_Welding", ""},
    {"L3C_WeldingTip", "_script _dragController"},
    {"L3P_LeaveBoundary", "_pathScript leavesToCollect counter hasCompleted"},
    {"L3P_LeavesBlower",
     "_pathScript _dragController _dragControllerV2 isRewTool leave dir leavesToCollect counter "
     "hasCompleted"},
    {"L3Pool_Net", "sp_frontLayer sp_inWater defaulRotationZ pressedRotationZ trashHolder totalTrashes counter"},
    {"L3Pool_Platform", "rb target"},
    {"L3_Board",
     "_progressStateController environment envZoomLeftPos envZoomRightPos envZoomDentPos "
     "refToolSelBar brushToolSelBar scrubToolSelBar polishToolSelBar targetToolBar state_1 "
     "state_2 state_3 state_4 _brushDrag _blowerDrag _dustTool_SCM _dustToolProg _scrubberDrag "
     "_scrubMachineDrag _scrubTool_SCM _scrubToolProg _polishClothDrag _polishMachineDrag "
     "_polishTool_SCM _polishToolProg _writingBrushDrag _writingTool_SCM _writingToolProg "
     "rewBlowerBtn rewScrubMachineBtn rewPolishMachineBtn boardForms objectsToOff "
     "hasCompletedDust hasCompletedScrub hasCompletedPolish hasCompletedWriting adLoading "
     "adLoadingBar fadingLayer progressBarToolNumber turnOffLoading"},
    {"L3_Car",
     "_progressStateController environment envZoomLeftPos envZoomRightPos envZoomDentPos "
     "tyreEnv refToolSelBar soapToolSelBar showerToolSelBar tyreSelBar targetToolBar state_1 "
     "state_2 state_3 mudLayer _blowerDrag leavesHolder leavesBoundary _soapPumpDrag "
     "_soapGunDrag _soapTool_SCM _soapToolProg soapPatches _waterNozzleDrag _waterGunDrag "
     "_waterTool_SCM _waterToolProg _polishDrag _polishTool_SCM _polishToolProg "
     "_weldingToolDrag dent _glassHammerDrag screenParts fullWindScreen puncturedTyre "
     "simpleTyre rewTyre simpleTyrePos rewTyrePos rewSoapBtn rewWaterBtn carForms "
     "hasCompletedLeaves adLoading adLoadingBar fadingLayer progressBarToolNumber "
     "turnOffLoading"},
    {"L3_House",
     "_followCamera2D _progressStateController environment envZoomLeftPos envZoomRightPos "
     "envZoomWindowPos refToolSelBar broomToolSelBar SoapToolSelBar waterToolSelBar "
     "windowToolSelBar paintToolSelBar targetToolBar state_1 state_2 state_3 _broomDrag "
     "_blowerDrag _broomTool_SCM _broomToolProg _soapPumpDrag _soapGunDrag _soapTool_SCM "
     "_soapToolProg soapPatchesHolder _waterToolDrag _waterPumpToolDrag _waterTool_SCM "
     "_waterToolProg _cleaningClothToolDrag _wiperDrag _windowTool_SCM _windowToolProg "
     "brokenWindows _paintBrushToolDrag _paintGunToolDrag _paintTool_SCM _paintToolProg "
     "roofClean roofOutline magicStarParticles rewBlowerBtn rewSoapGunBtn rewWaterGunBtn "
     "rewWiperBtn rewPaintBtn houseForms hasCompletedBroom hasCompletedSoap hasCompletedWater "
     "hasCompletedWindow hasCompletedPaint adLoading adLoadingBar fadingLayer "
     "progressBarToolNumber turnOffLoading"},
    {"L3_Path",
     "_progressStateController env defCleanPath rewPath_1 rewPath_2 leavesHolder refToolSelBar "
     "leavesToolSelBar mopToolSelBar grassToolSelBar polishToolSelBar pathSelBar targetToolBar "
     "state_1 state_2 state_3 _broomDrag _blowerDrag leavesBoundary _mopDrag _cleanMachineDrag "
     "_mopTool_SCM _mopToolProg _grassCutterDrag _grassMoverDrag _grassTool_SCM _grassToolProg "
     "_polishBrushDrag _polishMachineDrag _polishTool_SCM _polishToolProg rewBlowerBtn "
     "rewCleanMachineBtn rewGrassMachineBtn rewPolishBtn hasCompletedLeaves hasCompletedMop "
     "hasCompletedGrass hasCompletedPolish adLoading adLoadingBar fadingLayer "
     "progressBarToolNumber turnOffLoading"},
    {"L3_RewItems", "btn customEventName unlockPrefString"},
    {"Level1SpwanParticlePlayer", "_particleSystem _levelObjects isAllowToAnimate"},
    {"LevelSelectionBathroom",
     "Buttons completedIcons mainCamera zoomDuration zoomAmount showerAreaTarget sinkTarget "
     "wallTarget mirrorTarget toiletTarget SceneTransitionAnimatior DirtyMirror DirtySink "
     "DirtyToilet DirtyShowerArea DirtyWall CleanMirror CleanSink CleanToilet CleanShowerArea "
     "CleanWall MirrorParticles SinkParticles ToiletParticles WallParticles ShowerAreaParticles "
     "AllPanels shiningParticleEffect FinalNextButton"},
    {"LevelSelectionOutdoor",
     "mainButtons houseButtons carButtons pathButtons poolButtons boardButtons mainCamera "
     "zoomDuration zoomAmount houseTarget carTrget poolTarget pathTarget boardTarget houseForms "
     "pathForms boardForms poolForms carForms FinalNextButton starsParticles houseSpawnEffect "
     "pathSpawnEffect boardSpawnEffect carSpawnEffect poolSpawnEffect isAlreadyCalledRateUs "
     "SceneTransitionAnimatior curHouseNumber curPathNumber curPoolNumber curCarNumber "
     "curBoardNumber isLoadingAnyLevel"},
    {"LevelSelection_Listener",
     "SelectedStateLevel1 SelectedStateLevel2 SelectedStateLevel3 SelectedStateLevel4 "
     "Level2LockedState ButtonClickAreaLevel2 Level3LockedState ButtonClickAreaLevel3 "
     "Level4LockedState ButtonClickAreaLevel4"},
    {"LightFlicker", "light2D minIntensity maxIntensity minDuration maxDuration"},
    {"LoadingScreenListener", "DirtyState GlowingState CleanState Broom"},
    {"MainMenu", ""},
    {"MiniGame_Chandeleir", "multiplier leftWires rightWires allWires positions"},
    {"MoveObjectTween",
     "moveDistance moveDuration moveEase moveOnStart loopMovement loopCount loopType moveRight "
     "moveLeft useUpwardMovement upwardDistance upwardDuration upwardEase originalPosition"},
    {"MultiRez", "canvasObj"},
    {"NetDebrisCollector",
     "pickupAnimationDuration debrisFloatUpDistance debrisFloatSpeed netCenter splashEffect "
     "waterSplashTemplate debrisLayer debrisTag floatUpEase collectEase rotationSpeed "
     "debrisSortingOrder debrisScaleMultiplier maxRandomRotation isCollecting netDraggable "
     "NetDragCollider originalWater splashWater"},
    {"NoWifi_Listener", ""},
    {"ObjectDestroyer", "timerForDestory isAllowToDestoryAtStart"},
    {"OutsideLevelSelection", ""},
    {"PaintRoller_Wall",
     "cardManager1 cardManager2 effectOb _anim animationSpeed minSpeed _speed minY maxY "
     "selectAudClip buffingAudClip lastPos audioSource lerpProgress"},
    {"PaperFlyInOut", "animator triggerDelay"},
    {"Piece_Rug", "_speed targetPosition"},
    {"PiecesBrush_Rug", "_dragController cardManager1 _animator isActive effectOb soundClip audioSource"},
    {"Plucker",
     "pluckAnimator pluckerDraggable stickyMaterial1StartPoint stickyMaterial2StartPoint "
     "moveDuration moveEase isPlucking originalPosition lastPluckTime stickyMaterial2 "
     "soundDelay"},
    {"Plucker_Chandeleir", "_animator moveSpeed"},
    {"PortraitCameraScaler", "referenceWidth orthographicSizeForReferenceWidth"},
    {"ProgressBarActiveState", "unfilled filled progressBar"},
    {"ProgressBarFiller",
     "fillImage backgroundFillImage fillAnimationDuration bgFillAnimationDuration unfilledIcon "
     "filledIcon"},
    {"ProgressBarManager",
     "fullBarObj _FullContent allFullCircles allFullBars completedSps unCompletedSps "
     "singleBarObj singleCircle singleBar timeToShowSingleBarAuto startPosSingle offAuto "
     "isFirstTime isANimating"},
    {"ProgressBarSO", "_UnCompletedSprites _CompletedSprites"},
    {"ProgressStateController",
     "progressBarContainer activeStateObject activeStatePosition transitionDuration "
     "scaleDownDuration fadeDuration originalPosition originalScale deactivatePosition isActive "
     "progressBarCanvasGroup activeStateCanvasGroup"},
    {"ProgressionBarController",
     "horizontalLayout startSpacing targetSpacing spacingAnimationDuration startOffsetY "
     "animationDuration backgroundObjects rectTransform originalPosition originalSpacing "
     "currentActiveProgressionBarState unfilledSprites filledSprites stateFillers"},
    {"ProgressionBarManager", "progressionBar _progressionStateController ActiveStateFillBg"},
    {"RampAsset", "size up overwriteExisting"},
    {"RateUs_Listener", ""},
    {"RoomComponentSO", "itemType roomType lockId"},
    {"RustRemover_Chandeleir",
     "cardManager effectOb shiner buffingAudClip buffingInProcessAudClip pointerDownTime "
     "pointerDownPosition isPotentialDrag"},
    {"Scene1_Lightning", "xPos"},
    {"Scene_AnimationCallbacks", "dropAudioSource dropClips"},
    {"Scrapper_Chandeleir", "animatorScrapper animatorOb _clip"},
    {"ScreenEdgeFlipper",
     "leftEdgeThreshold rightEdgeThreshold flipOnLeftEdge flipOnRightEdge flipToNegativeOnLeft "
     "flipToNegativeOnRight mainCamera originalScale isFlipped canUpdate"},
    {"Screwdriver2D",
     "screwdriver firstScrew secondScrew risePerSwipe targetYOffset exitDuration moveDuration "
     "screwdriverExitY isUnscrewing currentScrew initialScrewPos step lastTouchPos screw1 "
     "screw2 screwAnimator _dirtyHoleCoverAnimator isTouching isAlreadyPlaying "
     "_electricScrewDriver"},
    {"SelectedIconHandler", "SelectedIcons currentItem"},
    {"Settings_Listener",
     "MusicToggleOnState MusicToggleOffState SoundToggleOnState SoundToggleOffState "
     "VibrationToggleOnState VibrationToggleOffState MorePlayLink PrivacyPolicyLink"},
    {"SoapCloth",
     "originalSprite ReplacedSprite clothRenderer soapParticles alreadyPlayingSound "
     "isStoveLevel isFridgeLevel isShowerArea isMirrorWipe isMagneticWipe allowDelay soundDelay"},
    {"SoapLiveAnimation",
     "playPopupOnEnable popupFrom popupDuration popupEase minSpeed maxSpeed scaleOffset "
     "baseScale duration"},
    {"SpawnMoveUI", "offset animationDuration animationEase rectTransform originalPosition"},
    {"Sponge_Rug", "_renderer moveSpeed EffectOb soundClip sortingOrder sortinglayer"},
    {"SpriteAnimator", "spriteRenderer animationSprites animationSpeed autoPlay isAnimating"},
    {"SpriteFadeIn", "fadeDuration playOnStart spriteRenderer fadeTimer isFading"},
    {"SpriteLoopingAnimator", "_paintDrag _toolAnimator"},
    {"SpriteReveal",
     "topSprite bottomSprite revealRadius revealerTags allowAnyCollider showDebugInfo "
     "maskTexture originalTopSprite pixels textureWidth textureHeight isInitialized myCollider"},
    {"Stick2D", "stick risePerSwipe targetY exitX exitDuration isExiting lastTouchPos TutorialThumb DropParticle"},
    {"StickyMat", ""},
    {"ThumbDestroyer", ""},
    {"ToolParentCollider", "colliderTool"},
    {"ToolRotation2D",
     "forwardAxis flipMode manualFlipped lookWeight minHorizontalSpeed positionSmoothTime "
     "angleSmoothTime returnDelay returnEaseTime detectGlobalPointer detectOnMouseEvents "
     "_smoothedPos _smoothedPosVel _prevSmoothedPos _angleVel _baseAngle _lastFacingAngle "
     "_idleTimer _pointerHeldExternal _pointerHeldLocal"},
    {"TrashCollectionManager2D", "onAllCollected allPieces collectedCount"},
    {"TrashPiece2D", "IsCollected IsBeingSucked"},
    {"Vaccume_Rug", "_dragController cardManager isActive vaccumeClip startPosition"},
    {"VacuumKillZone2D", "trashTag"},
    {"VerticalBarObjUI", "fillBarImage"},
    {"Viper_Rug", "_dragController cardManager effectOb isActive viperClip startPosition"},
    {"WaterGun_Rug",
     "_dragController cardManager isActive mask startPoint endPoint splashOb animationSpeed "
     "waterClip"},
    {"Web_Wall", "_renderer _animator _particlesOb _audioClip highlightAniamtor animationTime"},
    {"Wire2_Chandeleir",
     "MiniGame_Chandeleir color _dragController _scaleOb tipOb hasLine isActive isConnected "
     "isConnectedCorrectly stretchClip connectClip errorClip selectClip hitWire lasthitWire "
     "startPosition startRotation positions"},
    {"Wire_Chandeleir",
     "MiniGame_Chandeleir color colorMaterial _dragController _lineRendererTemplate isActive "
     "isConnected isConnectedCorrectly _lineRenderer hitWire positions"},
};

// These types are loaded from a file of their own instead of sitting on a scene object. A new
// asset class needs an entry here as well as its row in kClasses: without it EveryComponent would
// write the asset as a component, and the first test would expect isComponent on it.
const char* const kDataAssets[] = {"ProgressBarSO", "RampAsset", "RoomComponentSO"};

// One side of the comparison is a std::string, so the names are compared by content and not by
// pointer.
bool IsDataAsset(const std::string& type) {
    for (const char* a : kDataAssets)
        if (type == a) return true;
    return false;
}

// Asks the registry for the inheritance instead of keeping a second list of names. A type that is
// not registered, or a missing Tool registration, gives false.
bool IsToolBased(const std::string& type) {
    const engine::TypeDesc* d = engine::TypeRegistry::Find(type);
    const engine::TypeDesc* tool = engine::TypeRegistry::Of<Tool>();
    return d && tool && d->IsA(*tool);
}

// Splits at any run of whitespace, so an empty string gives an empty list. The table's long rows
// are adjacent literals that the compiler joins, which is why each continued piece ends in a
// space: without it the last name of one piece and the first of the next would read as one field.
std::vector<std::string> Words(const char* s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Writes references by the name of their target, so snapshots can compare them.
struct NamingWriter : engine::WriteContext {
    // A null reference becomes JSON null, which differs from any name. Two targets with the same
    // debug name look alike in a snapshot, so a check of identity has to compare pointers, as the
    // wire check in the first test does.
    Json RefOf(const engine::Object* o) override { return o ? Json(o->DebugName()) : Json(); }
    // An asset is identified by its path, not by its contents, so a change inside a shared asset
    // would not show in a snapshot.
    Json AssetOf(const engine::Asset* a) override { return a ? Json(a->assetPath) : Json(); }
};

// Only what bound calls need: a null object argument.
struct NullReader : engine::ReadContext {
    // Whatever reference a bound call is given resolves to null, so the called methods run with no
    // target object.
    engine::Object* ResolveRef(const Json&, const engine::TypeDesc*) override { return nullptr; }
    std::shared_ptr<void> ResolveAsset(const Json&, std::type_index) override { return nullptr; }
    // Turns a reported reading problem into an exception, so an argument that a binding rejects
    // fails the test instead of being passed over.
    void Fail(const std::string& message) override { throw engine::LoadError(message); }
};

// Reads the live values through the registry's field writers, inherited fields included. Because
// self is an untyped pointer the compiler cannot check it: it must come from this same descriptor,
// through fromObject for components or from the object createShared made for assets.
Json FieldsOf(const engine::TypeDesc& d, const void* self) {
    NamingWriter w;
    // Starts as an empty object because a default Json is null. A class without fields, such as
    // CanvasShared may be, then still compares as an object with no keys.
    Json out = Json::object();
    // The results are keyed by field name, so if a derived class and its base used the same name,
    // the later one in AllFields would be the one kept.
    for (const engine::FieldInfo* f : d.AllFields()) out[f->name] = f->write(self, w);
    return out;
}

// A value unlike the default one, of the same JSON kind; references,
// assets, lists and enum names stay as they are.
Json Varied(const Json& v) {
    // Flipping is the one change a boolean allows, so a true default is tested as false and the
    // other way round. A field the loader ignored would keep its default and fail the comparison.
    if (v.is_boolean()) return !v.get<bool>();
    // Integers are handled before floats so that the result stays an integer: a default of 0 is
    // written as 3, not as 3.0.
    if (v.is_number_integer()) return v.get<long long>() + 3;
    // The step of 0.5 is far above the 0.001 tolerance in Near, so a value that was not loaded
    // cannot pass as a rounding difference.
    if (v.is_number_float()) return v.get<double>() + 0.5;
    // A non-empty string may be the name of an enum value, and made-up text would not be a valid
    // one. Free text is therefore varied just when its default is empty.
    if (v.is_string()) return v.get<std::string>().empty() ? Json("scene text") : v;
    // Short numeric arrays are how values such as vectors are written: [0, 0, 0] becomes [1, 1,
    // 1]. The size test comes first, so v[0] is never read from an empty array. Longer or shorter
    // lists fall through and are returned as they are.
    if (v.is_array() && v.size() >= 2 && v.size() <= 4 && v[0].is_number()) {
        Json a = Json::array();
        for (auto& x : v) a.push_back(x.get<double>() + 1.0);
        return a;
    }
    // Reached by nulls, objects and the remaining lists. They go into the scene data with their
    // default value, and Wirings replaces some of them with something meaningful.
    return v;
}

// Compares two JSON trees with room for rounding, because a number kept as a float in a component
// comes back slightly different from the double in the document. The recursion carries the
// tolerance into nested arrays and objects.
bool Near(const Json& a, const Json& b) {
    // The tolerance is absolute, and integers and floats mix freely: 3 matches 3.0 and 0.1 matches
    // 0.1000000015, while 3 and 3.5 differ.
    if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 1e-3;
    if (a.is_array() && b.is_array()) {
        // Checking the sizes first keeps the loop below from indexing past the end of b, and makes
        // a shorter or longer list a mismatch.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Near(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes it is enough to look up a's keys in b: if each of them is found there,
        // b has no room for an extra key.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !Near(it.value(), b[it.key()])) return false;
        return true;
    }
    // Strings, booleans and nulls must match exactly. Values of different kinds also land here and
    // compare unequal, for example null against an empty array.
    return a == b;
}

// Component fields of every class, each varied from its default.
Json VariedFields(const engine::TypeDesc& d) {
    // The values are read from a newly built instance, so the defaults come from the class itself
    // and need no copy here. When a default changes in a class, the varied value follows it.
    Json fields;
    if (d.isComponent) {
        // This instance is never attached to a game object. It lives to the end of the block,
        // which is long enough because FieldsOf copies the values into JSON.
        std::unique_ptr<engine::Component> fresh = d.createComponent();
        // The field writers expect the pointer that fromObject returns for this type, so the
        // component pointer is converted first and not passed on directly.
        fields = FieldsOf(d, d.fromObject(fresh.get()));
    } else {
        // Types that are not components, here the data assets, are created through the registry's
        // other factory, which already hands out an untyped pointer that FieldsOf can take.
        std::shared_ptr<void> fresh = d.createShared();
        fields = FieldsOf(d, fresh.get());
    }
    // Replaces the values in place and leaves the keys alone, so the iteration stays valid and the
    // result has exactly the fields the type reports.
    for (auto it = fields.begin(); it != fields.end(); ++it) it.value() = Varied(it.value());
    return fields;
}

// An override for one field of one class. EveryComponent applies it after the generic variation,
// so it replaces whatever Varied produced for that field.
struct Wiring {
    const char* type;
    // Must be spelled as the registry spells it. The name is written into the component as a key,
    // so a wrong spelling would add an unknown key and leave the real field at its varied value.
    const char* field;
    Json value;   // a reference to another object of the scene, or an enum by name
};

// Fields the generic variation cannot reach: references to other template
// components and enumerations named by scene data.
std::vector<Wiring> Wirings() {
    // Builds a reference from an object id and a component type. One name serves for both because
    // EveryComponent gives each object its class name as id. The target must be in the same
    // document: when Tool-based classes are left out, a class that stays in must not refer to one
    // of them.
    auto ref = [](const char* type) { return Json{{"ref", type}, {"component", type}}; };
    return {
        {"Wire_Chandeleir", "MiniGame_Chandeleir", ref("MiniGame_Chandeleir")},
        {"Wire_Chandeleir", "color", "yellow"},
        {"Wire2_Chandeleir", "hitWire", ref("Wire2_Chandeleir")},
        {"ToolRotation2D", "flipMode", "Manual"},
        {"ToolRotation2D", "forwardAxis", "Up"},
        {"SelectedIconHandler", "currentItem", "ShowerArea"},
        {"Level1SpwanParticlePlayer", "_levelObjects", "NULL"},
        {"BouncyEffect", "levelObjectName", "Rug"},
        {"ProgressBarActiveState", "progressBar", ref("ProgressBarFiller")},
        {"L3C_WeldingTip", "_dragController", ref("L3C_Welding")},
        {"L3C_WeldingTip", "_script", ref("L3_Car")},
        {"L3_Board", "_polishClothDrag", ref("L3B_PolishCloth")},
        {"Aquarium_AlgaeRemover", "targetPoints", Json::array({ref("Aquarium_Algae"), ref("Aquarium_Algae")})},
        {"MiniGame_Chandeleir", "positions", Json::array({2, 0, 1})},
    };
}

// One object per component class (the object's id and name are the class
// name), each component with every field set away from its default.
Json EveryComponent(bool withTools) {
    // Assembles a whole scene document from the table. The withTools switch exists because the
    // Tool-based classes react to touches, while the test that expects an unchanged scene needs a
    // document without them.
    Json objects = Json::array();
    int i = 0;
    for (const ClassFields& c : kClasses) {
        const engine::TypeDesc* d = engine::TypeRegistry::Find(c.type);
        // An unregistered name is skipped here instead of crashing on the null descriptor. It is
        // not lost, because the first test later goes through kClasses again and fails on the type
        // that was not found. Data assets are left out since they cannot sit on an object.
        if (!d || IsDataAsset(c.type) || (!withTools && IsToolBased(c.type))) continue;
        Json component = VariedFields(*d);
        // Runs after VariedFields so that the hand-written value wins. A class may have several
        // rows, such as flipMode and forwardAxis for ToolRotation2D, and all matching rows are
        // applied.
        for (const Wiring& w : Wirings())
            if (w.type == std::string(c.type)) component[w.field] = w.value;
        // Tells the loader which class to create. It is set last and is not one of the fields,
        // which is why the first test skips this key when it compares values.
        component["type"] = c.type;
        // Objects are laid out on a grid of ten per row by integer division: number 23 stands at
        // (3, 2, 0). The components entry is spelled as an explicit array, so a list with a single
        // element cannot be mistaken for the element itself.
        objects.push_back({{"id", c.type},
                           {"name", c.type},
                           {"transform", {{"position", {i % 10, i / 10, 0}}}},
                           {"components", Json::array({component})}});
        // Counts the objects written, not the table rows, so skipped classes leave no gaps in the
        // grid.
        ++i;
    }
    return {{"format", 1}, {"objects", objects}};
}

// Captures the state that a test may compare before and after. Entries are keyed by object name,
// so names in the scene must be unique: a second object with the same name would replace the first
// entry and its changes would go unseen.
Json Snapshot(const engine::Scene& s) {
    Json out = Json::object();
    for (const auto& o : s.objects()) {
        Json comps = Json::array();
        for (const auto& c : o->components()) {
            // Dereferencing matters for the lookup below: typeid on a reference to a polymorphic
            // object gives the actual class, while typeid on the pointer would give just the
            // pointer type.
            const engine::Component& comp = *c;
            const engine::TypeDesc* d = engine::TypeRegistry::Find(std::type_index(typeid(comp)));
            // A component that the registry does not know is recorded by its type name. Its
            // presence and place in the list are still compared, though not its values.
            comps.push_back(d ? FieldsOf(*d, d->fromObject(c.get())) : Json(c->TypeName()));
        }
        // Position, rotation and scale are all recorded, so a component that moves, turns or
        // resizes its object shows up even when none of its own fields change.
        const Vector3 p = o->transform().position(), e = o->transform().eulerAngles(), k = o->transform().localScale();
        out[o->name] = {{"active", o->activeSelf()},
                        {"pose", {p.x, p.y, p.z, e.x, e.y, e.z, k.x, k.y, k.z}},
                        {"components", comps}};
    }
    return out;
}

// Checks two things: that values written in scene data arrive in the components, and that each
// class declares exactly the fields listed in kClasses. The first part walks the generated
// document, so it covers whatever EveryComponent wrote; the second walks the table.
TEST(TemplateRoomsTest, EveryClassComesFromSceneDataWithItsFields) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    const Json doc = EveryComponent(true);
    engine::data::LoadSceneJson(doc, s, "scenes/TemplateRooms.json");

    for (const Json& o : doc["objects"]) {
        const Json& wanted = o["components"][0];
        const std::string type = wanted["type"];
        const engine::TypeDesc* d = engine::TypeRegistry::Find(type);
        // The object can be looked up by type because its name is the class name.
        engine::GameObject* go = engine::GameObject::Find(type);
        ASSERT_NE(go, nullptr) << type;
        // Takes the first component that the descriptor accepts, so the check does not depend on
        // the component's place on the object or on it being alone there.
        void* self = nullptr;
        for (const auto& c : go->components())
            if (!self) self = d->fromObject(c.get());
        ASSERT_NE(self, nullptr) << type << " is not on its object";
        const Json got = FieldsOf(*d, self);
        for (auto it = wanted.begin(); it != wanted.end(); ++it) {
            // This key picked the class and has no counterpart among the fields read back.
            if (it.key() == "type") continue;
            // The expected value comes from the document, not from a second run of VariedFields,
            // so the overrides from Wirings are compared too. Enum names such as "Manual" and the
            // number list [2, 0, 1] pass through the comparison below, while reference objects do
            // not.
            const Json& expect = it.value();
            // References are checked by target below.
            if (expect.is_object() || (expect.is_array() && !expect.empty() && expect[0].is_object())) continue;
            // A non-fatal check, so one run reports all the fields that differ. Near is needed
            // because values stored as floats do not come back digit for digit.
            EXPECT_TRUE(Near(got[it.key()], expect)) << type << "." << it.key() << ": " << got[it.key()].dump();
        }
    }
    // References land on the named components.
    auto* wire = engine::GameObject::Find("Wire_Chandeleir")->GetComponent<Wire_Chandeleir>();
    ASSERT_NE(wire, nullptr);
    // Compares addresses, which proves that the reference found the very component in this scene
    // and not merely one of the right type. The member has the same name as its class; the
    // template argument still names the class, since the member is reached through wire.
    EXPECT_EQ(wire->MiniGame_Chandeleir.get(), engine::GameObject::Find("MiniGame_Chandeleir")->GetComponent<MiniGame_Chandeleir>());
    EXPECT_EQ(wire->color, MiniGameColor::yellow);
    auto* remover = engine::GameObject::Find("Aquarium_AlgaeRemover")->GetComponent<Aquarium_AlgaeRemover>();
    // Both entries in the document point to the same object, so a size of 2 also shows that
    // duplicates are kept. This check must be fatal, because the next line reads index 1.
    ASSERT_EQ(remover->targetPoints.size(), 2u);
    EXPECT_TRUE(remover->targetPoints[1]);
    auto* rotation = engine::GameObject::Find("ToolRotation2D")->GetComponent<ToolRotation2D>();
    // Scene data names these values as strings, so the two checks confirm that the text was turned
    // into the matching enum constants.
    EXPECT_EQ(rotation->flipMode, ToolRotation2D::FlipMode::Manual);
    EXPECT_EQ(rotation->forwardAxis, ToolRotation2D::ForwardAxis::Up);

    // The field list each class declares, by name, bases' fields aside.
    for (const ClassFields& c : kClasses) {
        const engine::TypeDesc* d = engine::TypeRegistry::Find(c.type);
        // Fatal, because the lines below read through the descriptor. This is where a class
        // missing from the registry is reported, since EveryComponent passes over it.
        ASSERT_TRUE(d) << c.type << " is not registered";
        // A class must be registered in the right role: the three names in kDataAssets as assets,
        // the rest as components.
        EXPECT_TRUE(IsDataAsset(c.type) ? d->isAsset : d->isComponent) << c.type;
        std::vector<std::string> own;
        // Reads d->fields and not AllFields(), so a class built on Tool lists just what it adds
        // itself.
        for (const engine::FieldInfo& f : d->fields) own.push_back(f.name);
        // Vector equality also checks the order and the number of names. A field declared in the
        // right class but at another place than in the table fails here.
        EXPECT_EQ(own, Words(c.fields)) << c.type;
    }
}

// Assets take another route than components: each is written to a real file and read back through
// LoadDataAsset. VariedFields supplies the values, so the comparison shows whether they came from
// the file or are just the defaults.
TEST(TemplateRoomsTest, DataAssetsLoadTheirFields) {
    engine::testing::Harness h;
    // The random number in the folder name keeps test processes running at the same time from
    // writing to, or deleting, one another's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("template_rooms_assets_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    for (const char* type : kDataAssets) {
        const engine::TypeDesc* d = engine::TypeRegistry::Find(type);
        ASSERT_TRUE(d && d->isAsset) << type;
        Json fields = VariedFields(*d);
        // Varied leaves non-empty strings alone, so the enum fields would be written with their
        // default names. Valid names are set by hand to show that the loader reads enums by name.
        if (std::string(type) == "RoomComponentSO") {
            fields["itemType"] = "Clock";
            fields["roomType"] = "Bathroom";
        }
        const std::filesystem::path file = dir / (std::string(type) + ".json");
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file. The load on the next line depends on that: a named stream still
        // open here could leave the text in its buffer.
        std::ofstream(file) << Json{{"format", 1}, {"type", type}, {"fields", fields}}.dump();
        std::shared_ptr<void> asset =
            engine::data::LoadDataAsset(d->type, file.string(), std::string("data/") + type + ".json");
        ASSERT_TRUE(asset) << type;
        // The asset arrives as an untyped pointer that FieldsOf reads with the descriptor of the
        // same type, just as VariedFields did with the new instance. Unset references were written
        // as null and must come back as null.
        const Json got = FieldsOf(*d, asset.get());
        for (auto it = fields.begin(); it != fields.end(); ++it)
            EXPECT_TRUE(Near(got[it.key()], it.value())) << type << "." << it.key();
    }
    std::filesystem::remove_all(dir);
}

// A neutral constant for each kind of bound call.
Json ArgFor(engine::ArgKind k) {
    // The default branch covers calls without an argument and those that take an object. Its JSON
    // null is turned into a null pointer by NullReader when a call asks for a reference. The float
    // 0.75 is exact in binary, so it brings no rounding of its own.
    switch (k) {
        case engine::ArgKind::Bool: return true;
        case engine::ArgKind::Int: return 2;
        case engine::ArgKind::Float: return 0.75;
        case engine::ArgKind::String: return "LivingRoom";
        default: return nullptr;
    }
}

// Drives the non-Tool classes through frames, bound calls, touches, mouse input and switching off
// and on, then requires the same snapshot as before. Tool-based classes are left out because
// dragging them is meant to change the scene; they have a test of their own below.
TEST(TemplateRoomsTest, HooksCallsAndTouchesLeaveTheSceneAsLoaded) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    auto& camObject = s.CreateObject("Main Camera");
    // The tag marks this object as the scene's main camera. It is created before the document is
    // loaded, so it is already there when the components start.
    camObject.tag = "MainCamera";
    camObject.AddComponent<engine::Camera>().orthographic = true;
    camObject.transform().SetPosition({0, 0, -10});
    engine::data::LoadSceneJson(EveryComponent(false), s, "scenes/TemplateRooms.json");
    // The snapshot is taken after two frames, so the baseline is a scene that is already running,
    // and the comparison covers what the calls and input below do to it.
    h.StepFrames(2);
    const Json before = Snapshot(s);

    NullReader reader;
    int calls = 0;
    for (const auto& o : s.objects())
        for (const auto& c : o->components()) {
            const engine::Component& comp = *c;
            const engine::TypeDesc* d = engine::TypeRegistry::Find(std::type_index(typeid(comp)));
            // The camera belongs to the test's setup and is not under test. Without this check its
            // own bound methods would be called too, and they could change the view.
            if (!d || d->name == "Camera") continue;
            for (const engine::MethodInfo& m : d->methods) {
                // bind fixes the object and the argument and returns a callable, which the
                // trailing parentheses run at once. Binding alone would not execute the method.
                m.bind(d->fromObject(c.get()), ArgFor(m.arg), reader)();
                ++calls;
            }
        }
    // Guards against a hollow success: if the registry listed no methods, the loops would do
    // nothing and the unchanged snapshot would prove nothing. The limit is a lower bound, so
    // adding bound methods does not break it.
    EXPECT_GT(calls, 200);
    // The swipe crosses the screen from (100, 100) to (400, 300), and the mouse click follows
    // because some components may listen to one kind of input and not to the other.
    h.touch(0).Down({100, 100});
    h.touch(0).MoveTo({400, 300}, 6);
    h.touch(0).Up();
    h.mouse().Press({300, 200});
    h.mouse().Release();
    // Gives delayed effects a second to show. A tween or timer started by one of the calls would
    // otherwise not yet have changed anything when the snapshot is taken.
    h.AdvanceSeconds(1.0f);
    // All objects go off before any comes back on, so the disable and enable hooks run while the
    // neighbours are off as well. The second loop turns every object on, so this round trip
    // matches the baseline only if no object was inactive when it was taken.
    for (const auto& o : s.objects()) o->SetActive(false);
    for (const auto& o : s.objects()) o->SetActive(true);
    h.StepFrames(2);

    // Exact equality without Near is right here: both sides were read from live components in the
    // same way, so an untouched value gives the same number twice.
    EXPECT_EQ(Snapshot(s), before);
    // Expecting silence in the log covers calls that change nothing but complain about the null
    // object they were given. The dump is printed on failure to show which message it was.
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();
    // These three classes are in the loaded scene and were enabled twice, yet none has made itself
    // available through Instance(). Code that asks for the instance must be ready for an empty
    // result.
    EXPECT_FALSE(ProgressionBarController::Instance());
    EXPECT_FALSE(ProgressionBarManager::Instance());
    EXPECT_FALSE(TrashCollectionManager2D::Instance());
}

// Methods that return something are checked for the neutral value of their type: false, zero or an
// invalid handle. The components are added directly in code and no frame is stepped, so the
// results come from the calls alone.
TEST(TemplateRoomsTest, ResultsAreTheirTypesDefaults) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    auto& rotation = s.CreateObject("Rotation").AddComponent<ToolRotation2D>();
    for (auto mode : {ToolRotation2D::FlipMode::None, ToolRotation2D::FlipMode::AutoFromScaleX,
                      ToolRotation2D::FlipMode::Manual})
        for (bool flipped : {false, true}) {
            // The inputs are set to values that would matter if they were used. In Manual mode
            // with manualFlipped true an answer of true would be plausible, and a base angle of 30
            // could give a rest angle other than 0. All six combinations must give the same
            // neutral results.
            rotation.flipMode = mode;
            rotation.manualFlipped = flipped;
            rotation._baseAngle = 30.0f;
            EXPECT_FALSE(rotation.IsFlipped());
            EXPECT_EQ(rotation.GetRestAngle(), 0.0f);
        }
    auto& remover = s.CreateObject("Remover").AddComponent<Aquarium_AlgaeRemover>();
    // An invalid handle means that no coroutine was created, so a caller has nothing to start or
    // wait for. The same holds for Load and the two fill animations below.
    EXPECT_FALSE(remover.PickAlgaeRoutine({}).valid());
    auto& board = s.CreateObject("Board").AddComponent<L3_Board>();
    EXPECT_FALSE(board.Load().valid());
    auto& filler = s.CreateObject("Filler").AddComponent<ProgressBarFiller>();
    EXPECT_FALSE(filler.AnimateFill(1.0f).valid());
    EXPECT_FALSE(filler.AnimateBackgroundFill().valid());
    auto& trash = s.CreateObject("Trash").AddComponent<TrashCollectionManager2D>();
    // The count is set although the test adds no pieces. Subtracting 4 from zero pieces would give
    // -4, so the expected 0 shows that the count does not enter the result.
    trash.collectedCount = 4;
    EXPECT_EQ(trash.Remaining(), 0);
    // Adding the component to an active object does not make it the shared instance either, which
    // agrees with the result of the scene test above.
    EXPECT_FALSE(TrashCollectionManager2D::Instance());
}

// Says which parts of Tool's life cycle a class keeps. A false flag is also tested: the test then
// requires that the step does not happen, so a class that gains or loses a step must have its row
// changed.
struct ToolCase {
    const char* type;
    bool entersOnActivation;   // Tool's activation: the jump into its rest pose and the drag wiring
    bool returnsAfterRelease;  // Tool's OnDraggingEnd and ResetTool: the glide back
    bool completes;            // Tool's Disable: the completion list
};

// The first row is Tool itself with all three flags true and serves as the reference for the
// others. The flags vary separately: Aquarium_AlgaeRemover does not enter its rest pose but does
// complete, while Sponge_Rug enters and neither returns nor completes.
const ToolCase kToolCases[] = {
    {"Tool", true, true, true},
    {"AlgaeBrush_Rug", true, false, true},
    {"GumScrapper_Rug", true, true, true},
    {"Sponge_Rug", true, false, false},
    {"Aquarium_AlgaeRemover", false, false, true},
    {"Aquarium_DrainingMatchine", false, false, false},
    {"Aquarium_Filler", true, false, false},
    {"Aquarium_WaterPipe", true, false, true},
    {"Aquarium_WoodPolisher", true, false, false},
    {"Cobweb_Wall", true, true, true},
    {"DustRemover_Wall", true, false, false},
    {"PaintRoller_Wall", true, false, false},
    {"Hammer_Chandeleir", true, true, true},
    {"Plucker_Chandeleir", true, false, true},
    {"RustRemover_Chandeleir", true, false, false},
    {"Scrapper_Chandeleir", true, true, true},
};

// Overload for positions, chosen by argument type. It measures the distance between the points,
// which must stay below 0.001 units.
bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }

// Plays one full cycle per class: activation, drag, release and Disable. The order matters,
// because each stage starts from the position or state the previous one left behind.
TEST(TemplateRoomsTest, ToolBasedClassesTakeTheDragAsTheToolBaseDoes) {
    for (const ToolCase& tc : kToolCases) {
        SCOPED_TRACE(tc.type);
        // A new harness per row gives each class its own scene, clock and input, so a finger
        // position or a running tween cannot carry over to the next class.
        engine::testing::Harness h;
        engine::Scene& s = h.NewScene("Room");
        auto& camObject = s.CreateObject("Main Camera");
        camObject.tag = "MainCamera";
        engine::Camera& cam = camObject.AddComponent<engine::Camera>();
        cam.orthographic = true;
        camObject.transform().SetPosition({0, 0, -10});

        // The two points are about 2.24 units apart, far beyond the tolerance of Near, so the
        // object cannot count as being at both. That lets the position alone tell whether the
        // entry took place.
        const Vector3 rest{1, -2, 0}, placed{0, -4, 0};
        // The object starts inactive so that the test can attach its listener before the
        // activation step runs. DragController is listed ahead of the tool, so it is on the object
        // when the tool is added, and startPosition gives the rest pose the tool should move to.
        Json doc = {{"format", 1},
                    {"objects", Json::array({{{"id", "tool"},
                                              {"name", "Tool"},
                                              {"active", false},
                                              {"transform", {{"position", {placed.x, placed.y, placed.z}}}},
                                              {"components", Json::array({{{"type", "DragController"}},
                                                                          {{"type", tc.type},
                                                                           {"startPosition", {rest.x, rest.y, rest.z}}}})}}})}};
        engine::data::LoadSceneJson(doc, s, "scenes/Room.json");
        // Taking the last object relies on the loader adding to the end of the scene's list: the
        // camera was created first and the document holds a single object.
        engine::GameObject& go = *s.objects().back();   // loaded inactive
        // Asking for the base class finds the derived component, so the same test code serves all
        // rows.
        Tool* tool = go.GetComponent<Tool>();
        ASSERT_NE(tool, nullptr);
        int completions = 0;
        tool->OnCompleteEvent.AddListener([&] { ++completions; });

        go.SetActive(true);
        // Leaves time for the jump into the rest pose to end; a reading in mid-flight would match
        // neither point.
        h.AdvanceSeconds(1.1f);
        const Vector3 entered = go.transform().localPosition();
        // The two checks belong together. A class that skips the entry must still be exactly where
        // the scene data placed it, not merely somewhere other than the rest pose.
        EXPECT_EQ(Near(entered, rest), tc.entersOnActivation);
        EXPECT_EQ(Near(entered, placed), !tc.entersOnActivation);
        EXPECT_EQ(tool->isActive, tc.entersOnActivation);

        // Touches are given in screen pixels, while the test thinks in world units, so points are
        // projected through the same camera.
        auto px = [&](Vector3 w) {
            Vector3 p = cam.WorldToScreenPoint(w);
            return engine::Vector2{p.x, p.y};
        };
        // The finger goes down on the object's present position, so the drag also starts on
        // classes that stayed at their placed point.
        h.touch(0).Down(px(entered));
        // The offset ends well away from the rest pose in both cases. Following the finger, a tool
        // that entered goes from (1, -2) to about (3, 1), and one that did not goes from (0, -4)
        // to about (2, -1), still some 1.4 units from rest.
        h.touch(0).MoveTo(px(entered + Vector3{2, 3, 0}), 4);
        h.touch(0).Up();
        // Read before any more time passes, so a glide back cannot hide the fact that the object
        // was dragged.
        const Vector3 released = go.transform().localPosition();
        EXPECT_FALSE(Near(released, entered)) << "the drag controller moves its object in every case";
        h.AdvanceSeconds(1.0f);
        // Compared with the rest pose and not with the place where the drag began. For classes
        // that do not return, this requires that they are still away from it after a second.
        EXPECT_EQ(Near(go.transform().localPosition(), rest), tc.returnsAfterRelease);

        tool->Disable();
        // Checked before time moves on, which shows that the listeners are called within Disable
        // itself and not at the end of the jump out.
        EXPECT_EQ(completions, tc.completes ? 1 : 0);
        h.AdvanceSeconds(1.2f);
        // Hiding comes later than the completion call, so the check waits 1.2 seconds. A class
        // whose Disable does not complete must still be active after the same wait.
        EXPECT_EQ(go.activeSelf(), !tc.completes) << "Tool's Disable jumps out and hides the object";
    }
}

}  // namespace
