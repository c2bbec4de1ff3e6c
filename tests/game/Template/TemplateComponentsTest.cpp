// The template components: scene data can carry every one of them, and
// nothing they do, or that a scene does to them, changes anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/Template/Analytics.h"
#include "game/Template/BugsSpray.h"
#include "game/Template/CameraFollow2D.h"
#include "game/Template/CameraShake.h"
#include "game/Template/FPSCounter.h"
#include "game/Template/FrideState_BugRemove.h"
#include "game/Template/GameConstant.h"
#include "game/Template/GameManager.h"
#include "game/Template/GameStates.h"
#include "game/Template/MirrorState_DropletState.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/SinkState_BugSpray.h"
#include "game/Template/SinkState_DebrisCollect.h"
#include "game/Template/SoundManagerBrisko.h"
#include "game/Template/SoundManager_Plimsa.h"
#include "game/Template/SoundManager_Tolven.h"
#include "game/Template/StoryController.h"
#include "game/Template/TemplateEnums.h"
#include "game/Template/ToolAnimator2D.h"
#include "game/Template/UIManager.h"
#include "game/Template/UIManager_Tolven.h"
#include "game/Template/WallState_RemoveClothes.h"

namespace {

using engine::Json;

// Every template scene component of the shell, story, rewarded-ad, kitchen,
// bathroom, shower-area, audio and UI families, and the tools they name.
const char* const kComponents[] = {
    "AdLoadingPanel_Listener", "AlcoholCleaner", "AlgaeScrapper", "Analytics", "Aquarium_Bubble",
    "Banner_Listener", "BathroomSinkState_BleachFoam", "BathroomSinkState_RemoveBottles",
    "BathroomSinkState_ScrubState", "BathroomSinkState_SkinSelection", "BathroomSinkState_WaterState", "Blower",
    "BlowerParticleCollider", "BrushSweeper2D", "BugsSpray", "CabinetDoor", "CabinetDuster",
    "CabinetState_BasketTrash", "CabinetState_CrockerySelection", "CabinetState_OpenDoor",
    "CabinetState_SkinSelection", "CabinetState_VacuumCleaning", "CabinetState_WebDusting", "CabinetTrash",
    "CabinetVacuum", "CameraFollow2D", "CameraShake", "CleaningProgressBar", "Cloth", "ConeBreakerItself",
    "ConeDestroyer1", "ConeDestroyer2", "Consent", "DirtyGrill", "DirtyPot", "DirtyRodTutorialDestroyer",
    "Dish", "Draggable", "DraggedFridgeItem", "DrainWater", "DrainWaterToilet", "DrawingRoomHandler",
    "FPSCounter", "FrideState_BugRemove", "FridgeItem", "FridgeState_BubbleSpray", "FridgeState_CleanSoap",
    "FridgeState_DragAndPlace", "FridgeState_MagnetSelection", "FridgeState_PaintSpray",
    "FridgeState_RemoveTheGarbage", "FridgeState_RemoveTheIce", "FridgeState_RustRemove",
    "FridgeState_SkinSelection", "FridgeState_WaterSpray", "GameManager", "GroutArea", "IceScrapper",
    "InternetConnectivityCheck", "LevelSelectionKitchen", "MirrorState_DirtyLayerRemove",
    "MirrorState_DropletState", "MirrorState_SkinSelection", "MirrorState_SoapyState", "MirrorState_VipeMirror",
    "PaintDrag", "Plunger", "PlungerToilet", "RemoveDishes", "RespectiveToolScratchCardParam",
    "RewOutDoorLevel", "RewSkip", "RewardedButtonShake", "RewardedIconHandler", "RustRemover", "SFX_VFXManager",
    "ScaleWithTween", "ShowerAreaState_ClearTrash", "ShowerAreaTapOnHole",
    "ShowerArea_AutoConnectPartsSkinSelection", "ShowerArea_CleanDirt", "ShowerArea_FinalCleanState",
    "ShowerArea_ScrubGroutArea", "ShowerArea_UnScrewHoleArea", "ShowerState_BleachFoam",
    "ShowerState_ClearTrash", "ShowerState_GroutAreaClean", "ShowerState_ScrubState", "ShowerState_WashBath",
    "ShowerState_WaterLayer", "SinkState_AlgaeScrapper", "SinkState_BugSpray", "SinkState_DebrisCollect",
    "SinkState_Plunger", "SinkState_RemoveDishes", "SinkState_RewardedTapFix", "SinkState_SandPaperClean",
    "SinkState_SkinSelection", "SinkState_TapFixed", "SinkState_TapeFix", "SoundManagerBrisko",
    "SoundManager_Plimsa", "SoundManager_Tolven", "Spunge", "StoryController", "StoryController_Kitchen",
    "StoveState_BlowTheTrash", "StoveState_CleanerBubble", "StoveState_MetalScrub",
    "StoveState_PluckTheStickyMat", "StoveState_RemoveDirtyPot", "StoveState_RemoveTheGrill",
    "StoveState_RustRemover", "StoveState_ScrapeTheAlgae", "StoveState_SelectTheDish",
    "StoveState_SkinSelection", "StoveState_SpungeTheBubble", "ToiletSoapEnabler", "ToiletState_BleachFoam",
    "ToiletState_Plunger", "ToiletState_Scrub", "ToiletState_SkinSelection", "ToiletState_WaterSpray",
    "ToolAnimator2D", "ToolDragAudioPlayer", "TutorialThumb", "TwoSpriteAnimator", "TypewriterEffect",
    "UIDropAnimation", "UIManager", "UIManager_Tolven", "UiManager", "VacuumCleaningProgressBar",
    "VacuumController2D", "WallState_BleachFoam", "WallState_DirtRemove", "WallState_RemoveClothes",
    "WallState_Scrub", "WallState_SkinSelection", "WallState_WaterSpray", "WaterDrippingToiletEnabler",
    "GameConstant",
};

// A reference in scene data goes by the object's id, which here often differs from its name.
Json Ref(const std::string& id) { return Json{{"ref", id}}; }

// A neutral constant for a call bound by scene data.
Json ArgFor(engine::ArgKind k) {
    // The argument's kind picks the value. None and Object share the null at the end, and
    // EveryComponentScene uses it for neither: it leaves the argument out for one and skips the
    // method for the other.
    switch (k) {
        case engine::ArgKind::Bool: return true;
        case engine::ArgKind::Int: return 1;
        case engine::ArgKind::Float: return 0.5;
        case engine::ArgKind::String: return "Settings";
        default: return nullptr;
    }
}

// One object per template class, placed apart, and a button whose click
// list calls every bindable method of each (those taking an object are
// left out: their parameter types differ from class to class).
Json EveryComponentScene() {
    Json objects = Json::array();
    Json calls = Json::array();
    // Numbers the objects and also sets their place in the grid, so it must go up once per name,
    // whether or not the type was found.
    int i = 0;
    for (const char* name : kComponents) {
        const std::string id = "t" + std::to_string(i);
        // The objects stand in rows of twelve: number 14 lands at x = 2, y = 1. The object is
        // named after its class, which lets the tests find it by the same string they look up in
        // the registry.
        objects.push_back({{"id", id},
                           {"name", name},
                           {"transform", {{"position", {i % 12, i / 12, 0}}}},
                           {"components", Json::array({{{"type", name}}})}});
        // A name missing from the registry adds no calls here, so collecting the calls does not
        // depend on every name being registered.
        if (const engine::TypeDesc* d = engine::TypeRegistry::Find(name))
            for (const engine::MethodInfo& m : d->methods) {
                if (m.arg == engine::ArgKind::Object) continue;
                // The target is the generated id, such as "t3", while "component" picks the class
                // on that object.
                Json call = {{"target", Ref(id)}, {"component", name}, {"method", m.name}};
                // The key is written only for methods that take a parameter.
                if (m.arg != engine::ArgKind::None) call["arg"] = ArgFor(m.arg);
                calls.push_back(call);
            }
        ++i;
    }
    // Supplies the collider handed to the trigger hooks. It has no "name", yet the test finds it
    // as "other", so an object without a name goes by its id. The wiring object depends on the
    // same rule.
    objects.push_back({{"id", "other"}, {"components", Json::array({{{"type", "BoxCollider2D"}}})}});
    // Added after the loop, once the click list is complete.
    objects.push_back({{"id", "wiring"},
                       {"components", Json::array({{{"type", "RectTransform"}}, {{"type", "Button"}, {"onClick", calls}}})}});
    return {{"format", 1}, {"objects", objects}};
}

// Null means either that there is no such object or that the object lacks the component. Callers
// that need to tell the two apart must look the object up themselves.
template <class T>
T* Find(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

// Each call makes a fresh object, so components under test do not share one. All of these objects
// are called "added", so the returned reference is the practical way to reach a particular one.
template <class T>
T& Add() {
    return engine::CreateObject("added").AddComponent<T>();
}

TEST(TemplateComponentsTest, EveryComponentLoadsFromSceneDataAndChangesNothing) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    engine::data::LoadSceneJson(EveryComponentScene(), s, "scenes/Template.json");

    for (const char* name : kComponents) {
        const engine::TypeDesc* d = engine::TypeRegistry::Find(name);
        // Checked before anything else about the name, because the descriptor is used further down
        // in the loop.
        ASSERT_TRUE(d && d->isComponent) << name << " is not registered as a component";
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        bool carried = false;
        // Only the class name is known here, so the descriptor's fromObject does the type test: it
        // gives null for a component of another class. One match among the object's components is
        // enough.
        for (auto& c : go->components()) carried = carried || d->fromObject(c.get()) != nullptr;
        EXPECT_TRUE(carried) << name;
    }
    auto* button = Find<engine::Button>("wiring");
    // Without any wired calls the Invoke below would do nothing, and the comparison at the end
    // would prove little.
    ASSERT_TRUE(button && button->onClick.GetPersistentEventCount() > 0);
    // Taken before the first frame, so whatever the frames, the click list or the hooks alter
    // shows up in the comparison.
    const Json before = engine::data::SaveSceneJson(s);

    h.StepFrames(3);
    // Makes all the collected calls in one go, after the components have been through a few
    // frames.
    button->onClick.Invoke();
    // Taps, drags and trigger contacts reach every component as the engine delivers them.
    auto* other = Find<engine::BoxCollider2D>("other");
    for (const char* name : kComponents) {
        // The hooks are called directly on whatever components the object holds, with no input or
        // physics involved. The order is that of a real gesture and contact: press, drag, release,
        // then enter, stay, exit.
        for (auto& c : engine::GameObject::Find(name)->components()) {
            c->OnMouseDown();
            c->OnMouseDrag();
            c->OnMouseUp();
            c->OnTriggerEnter2D(*other);
            c->OnTriggerStay2D(*other);
            c->OnTriggerExit2D(*other);
        }
    }
    // Gives work that a call or hook put off to a later frame the chance to show before the
    // comparison.
    h.StepFrames(3);

    // Compares the whole saved scene rather than single fields, so a component that touches
    // another object is caught as well.
    EXPECT_EQ(engine::data::SaveSceneJson(s), before);
    // Counts cannot be negative, so a sum of 0 means neither warnings nor errors, and that
    // includes the loading of the scene. The full log is printed on failure.
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning) + h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_FALSE(std::filesystem::exists(engine::Prefs::FilePath())) << "no preference was written";
}

// Covers the forms a field can take: numbers, flags, text, lists, nested groups, enums by name, a
// hex colour, a vector as an array, an explicit null, and references with and without a component.
// The order of the objects matters, because another test changes the third one by its index.
const char* kFieldsScene = R"({
  "format": 1,
  "objects": [
    {"id": "box", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"id": "story", "components": [{"type": "StoryController", "narrationSpeed": 0.05, "dialogues": ["Mẹ ơi!", "Con đây"],
      "bottomMessageBox": {"textBox": {"ref": "box"}, "NextButton": {"ref": "box", "component": "Button"}},
      "changeScene": true}]},
    {"id": "tool", "components": [{"type": "ToolAnimator2D", "inDirection": "Right", "easeIn": "OutBack",
      "durationIn": 0.4, "centerPoint": {"ref": "story"}}]},
    {"id": "step", "components": [{"type": "MirrorState_DropletState", "cleaningAmount": 0.8,
      "freeToolAnimator": {"ref": "tool", "component": "ToolAnimator2D"}, "scratchCard": null,
      "rewardedToolThings": [{"ref": "box"}, {"ref": "story"}]}]},
    {"id": "ui", "components": [{"type": "UIManager_Tolven", "allPanels": [{"ref": "box"}],
      "panelAnimationOverrides": [{"panelName": "Settings", "popUpDuration": 0.3, "randomizeRotation": true}]}]},
    {"id": "fps", "components": [{"type": "FPSCounter", "alwaysShow": true, "color": "#FF8000", "margin": [8, 4]}]}
  ]
})";

TEST(TemplateComponentsTest, SceneDataSetsFieldsOfEveryKindAndTheyStay) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    engine::data::LoadSceneJson(Json::parse(kFieldsScene), s, "scenes/Template.json");
    // The fields are read after two frames, so a component that resets itself on start-up would
    // fail the checks below.
    h.StepFrames(2);

    auto* story = Find<StoryController>("story");
    ASSERT_NE(story, nullptr);
    EXPECT_FLOAT_EQ(story->narrationSpeed, 0.05f);
    EXPECT_EQ(story->dialogues, (std::vector<std::string>{"Mẹ ơi!", "Con đây"}));
    // A reference without "component" yields the object itself when the field holds an object. The
    // next check names "Button" and gets that component of the same box.
    EXPECT_EQ(story->bottomMessageBox.textBox.get(), engine::GameObject::Find("box"));
    EXPECT_EQ(story->bottomMessageBox.NextButton.get(), Find<engine::Button>("box"));
    EXPECT_TRUE(story->changeScene);

    auto* tool = Find<ToolAnimator2D>("tool");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->inDirection, ToolAnimator2D::Direction::Right);
    // The data leaves outDirection out, so it keeps its default, Left, although inDirection was
    // set to Right.
    EXPECT_EQ(tool->outDirection, ToolAnimator2D::Direction::Left);
    EXPECT_EQ(tool->easeIn, engine::tween::Ease::OutBack);
    // The same short form of reference gives the object's transform here, because the type of the
    // field decides what is taken from the object.
    EXPECT_EQ(tool->centerPoint.get(), &engine::GameObject::Find("story")->transform());

    auto* step = Find<MirrorState_DropletState>("step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->freeToolAnimator.get(), tool);
    // An explicit null in the data is accepted and leaves the reference empty.
    EXPECT_FALSE(step->scratchCard);
    EXPECT_EQ(step->rewardedToolThings.size(), 2u);
    EXPECT_FLOAT_EQ(step->cleaningAmount, 0.8f);
    // Left out of the data, so it starts at 0, and it stays there even though cleaningAmount is
    // 0.8.
    EXPECT_FLOAT_EQ(step->cleaningProgress, 0.0f);

    auto* ui = Find<UIManager_Tolven>("ui");
    ASSERT_NE(ui, nullptr);
    // Asserted rather than expected, because the lines below index the first element.
    ASSERT_EQ(ui->panelAnimationOverrides.size(), 1u);
    EXPECT_EQ(ui->panelAnimationOverrides[0].panelName, "Settings");
    EXPECT_FLOAT_EQ(ui->panelAnimationOverrides[0].popUpDuration, 0.3f);
    EXPECT_TRUE(ui->panelAnimationOverrides[0].randomizeRotation);

    auto* fps = Find<FPSCounter>("fps");
    ASSERT_NE(fps, nullptr);
    EXPECT_TRUE(fps->alwaysShow);
    // The middle pair of #FF8000 is hex 80, which is 128 of 255, or about 0.502.
    EXPECT_FLOAT_EQ(fps->color.g, 128.0f / 255.0f);
    EXPECT_EQ(fps->margin, (engine::Vector2{8, 4}));
}

TEST(TemplateComponentsTest, FieldsLeftOutOfSceneDataStartAtTheirTypesDefault) {
    engine::testing::Harness h;
    h.NewScene("Template");
    // Added in code with no scene data behind it, so the values checked are the ones the class
    // itself starts with.
    auto& fps = engine::CreateObject("fps").AddComponent<FPSCounter>();
    // All four channels are 0, alpha included, so the default colour is fully transparent rather
    // than opaque black.
    EXPECT_EQ(fps.color, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(fps.fontSize, 0);
    EXPECT_FALSE(fps.alwaysShow);
    auto& follow = engine::CreateObject("follow").AddComponent<CameraFollow2D>();
    EXPECT_EQ(follow.resetPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_FALSE(follow.target);
}

TEST(TemplateComponentsTest, BadSceneDataNamesTheField) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    Json doc = Json::parse(kFieldsScene);
    // Index 2 is the "tool" object and its first component is the ToolAnimator2D, whose directions
    // are Left and Right. The rest of the document is the one that loads in the test above, so
    // only this value can be what is rejected.
    doc["objects"][2]["components"][0]["inDirection"] = "Up";
    try {
        engine::data::LoadSceneJson(doc, s, "scenes/Template.json");
        // Returns from the test, so the last check is reached only after a LoadError. An exception
        // of another type would leave the try block and fail the test.
        FAIL() << "an unknown direction was accepted";
    } catch (const engine::LoadError& e) {
        // The message has to name the field, as the file alone would not lead an editor to the
        // wrong value.
        EXPECT_NE(std::string(e.what()).find("inDirection"), std::string::npos) << e.what();
    }
    // The object with the wrong value must not stay behind half loaded.
    EXPECT_EQ(engine::GameObject::Find("tool"), nullptr) << "a bad file loads nothing";
}

TEST(TemplateComponentsTest, InstanceStaticsStayEmptyWhileTheirComponentsAreLoaded) {
    engine::testing::Harness h;
    h.NewScene("Template");
    // These are the components whose statics are checked below. GameStates is checked as well but
    // has no entry here, so nothing is created for it.
    const char* holders[] = {"CameraFollow2D", "SoundManager_Tolven", "UIManager", "UIManager_Tolven", "CameraShake",
                             "SoundManagerBrisko", "SoundManager_Plimsa", "GameManager", "Analytics"};
    for (const char* name : holders) {
        const engine::TypeDesc* d = engine::TypeRegistry::Find(name);
        // Only the name is known at this point, so the component comes from the registry's
        // factory, and its hook mask is passed along with it.
        engine::CreateObject(name).AddComponent(d->createComponent(), d->hookMask);
    }
    h.StepFrames(2);
    // Shows that components really are in the scene. Empty statics would mean nothing if the
    // objects had not been created.
    ASSERT_NE(Find<CameraShake>("CameraShake"), nullptr);

    // The statics come in different forms, some functions and some plain variables, so each is
    // wrapped in a function with one common answer. CameraShake and GameStates offer both forms,
    // and both must be empty.
    const std::vector<std::pair<const char*, std::function<bool()>>> empty = {
        {"CameraFollow2D", [] { return !CameraFollow2D::Instance(); }},
        {"SoundManager_Tolven", [] { return !SoundManager_Tolven::Instance(); }},
        {"UIManager", [] { return !UIManager::Instance(); }},
        {"UIManager_Tolven", [] { return !UIManager_Tolven::Instance(); }},
        {"CameraShake", [] { return !CameraShake::Instance() && !CameraShake::s_Instance; }},
        {"SoundManagerBrisko", [] { return !SoundManagerBrisko::Instance(); }},
        {"SoundManager_Plimsa", [] { return !SoundManager_Plimsa::Instance(); }},
        {"GameManager", [] { return !GameManager::Instance; }},
        {"Analytics", [] { return !Analytics::inst; }},
        {"GameStates", [] { return GameStates::Instance() == nullptr && GameStates::instance == nullptr; }},
    };
    for (auto& [name, isEmpty] : empty) EXPECT_TRUE(isEmpty()) << name;
}

TEST(TemplateComponentsTest, OperationsAnswerTheirTypesDefault) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Template");
    // The scene gives its components settings other than the defaults, such as alwaysShow set to
    // true and a panel in allPanels. An answer of false or null below therefore cannot be put down
    // to unset fields.
    engine::data::LoadSceneJson(Json::parse(kFieldsScene), s, "scenes/Template.json");
    auto& follow = Add<CameraFollow2D>();
    auto& sound = Add<SoundManager_Tolven>();
    auto& plimsa = Add<SoundManager_Plimsa>();
    auto& ui = Add<UIManager>();
    auto& bugs = Add<BugsSpray>();
    auto& sinkBugs = Add<SinkState_BugSpray>();
    auto& fridgeBugs = Add<FrideState_BugRemove>();
    auto& debris = Add<SinkState_DebrisCollect>();
    auto& clothes = Add<WallState_RemoveClothes>();
    auto& paint = Add<PaintDrag>();
    auto* story = Find<StoryController>("story");
    auto* fps = Find<FPSCounter>("fps");
    auto* panels = Find<UIManager_Tolven>("ui");
    auto* tool = Find<ToolAnimator2D>("tool");
    auto clip = std::make_shared<engine::AudioClip>();
    auto& target = engine::GameObject::Find("box")->transform();
    // Lets the loaded and the added components run a frame before they are asked anything.
    h.StepFrame();

    // The cases run later, in list order, and share the objects above by reference, so those
    // locals must stay in scope until the loop is done. Each text is printed when its case fails.
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"a routine result is empty", [&] { return !follow.StartFollowingWithDelay(&target, 1.0f).valid(); }},
        {"story routine", [&] { return !story->TypingNarration(story->bottomMessageBox, 0.1f).valid(); }},
        {"bug death routine", [&] { return !bugs.BugDeathAnimation(engine::GameObject::Find("box")).valid(); }},
        {"FPSCounter.ShouldShow with alwaysShow set", [&] { return !fps->ShouldShow() && fps->AutoFontSize() == 0; }},
        {"PlaySFXLoop", [&] { return !sound.PlaySFXLoop(clip) && !sound.IsMusicPlaying() && sound.GetMusicVolume() == 0.0f; }},
        {"CreateAudioSource", [&] { return !sound.CreateAudioSource("sfx", true); }},
        {"IsPointerOverUI", [&] { return !ui.IsPointerOverUI() && !ui.IsPointerOverUi(); }},
        {"GetAllPanels is no list", [&] { return panels->GetAllPanels() == nullptr && !panels->allPanels.empty(); }},
        {"GetPanelAnimationSettings", [&] { return panels->GetPanelAnimationSettings("Settings") == nullptr; }},
        {"panel properties", [&] { return !panels->Settings() && !panels->IsPanelActive(engine::GameObject::Find("box")); }},
        {"GetOffscreenPosition", [&] { return tool->GetOffscreenPosition(ToolAnimator2D::Direction::Left) == engine::Vector3{}; }},
        {"PlayClipInLoop clears its out parameter", [&] {
             // Starts out holding a real source, so finding it empty afterwards shows that the
             // call cleared it. The source sits on another component's object, which keeps it
             // apart from the one being called.
             engine::Ref<engine::AudioSource> playing = sound.gameObject().AddComponent<engine::AudioSource>();
             plimsa.PlayClipInLoop(clip, playing, true);
             return !playing;
         }},
        {"count getters stay at 0", [&] {
             // Three calls each, so a counter that worked would read 3 rather than 0.
             for (int i = 0; i < 3; ++i) {
                 sinkBugs.IncrementInsectKillCount();
                 fridgeBugs.IncrementInsectKillCount();
                 debris.IncrementDebriCollectCount();
                 clothes.IncrementDishRemoveCount();
             }
             return sinkBugs.GetInsectKillCount() == 0 && fridgeBugs.GetInsectKillCount() == 0 &&
                    debris.GetDebriPickCount() == 0 && clothes.GetDishRemoveCount() == 0;
         }},
        {"GameConstant getters after setters", [&] {
             // Each setter gets a value that differs from the expected answer: 3, 2.5, and Mirror,
             // whose number is 15. A getter that returned what was stored would be told apart from
             // one that answers 0.
             GameConstant::SetKitchenLevelCabinetUnlock(3);
             GameConstant::SetFirstInterCall(2.5f);
             GameConstant::SetWhichParticlesToPlay(LevelObjects::Mirror);
             GameConstant::SetLevel2Complete();
             return GameConstant::GetKitchenLevelCabinetUnlock() == 0 && GameConstant::GetFirstInterCall() == 0.0f &&
                    GameConstant::WhichParticlesToPlay() == 0 && GameConstant::IsLevel2Complete() == 0 &&
                    GameConstant::KitchenLevelCabinetUnlock.empty();
         }},
        {"PaintDrag.ClampToScreenBounds", [&] {
             bool called = false;
             // The listener is added before the press, so it would be called if OnMouseDown raised
             // the event.
             paint.ActionDownEvent.Add([&] { called = true; });
             paint.OnMouseDown();
             // The point (3, 4, 5) comes back as the origin: the answer is the type's default and
             // not a clamped position.
             return paint.ClampToScreenBounds({3, 4, 5}) == engine::Vector3{} && !called;
         }},
    };
    // EXPECT lets the loop go on after a failure, so one run reports every case that does not
    // hold.
    for (auto& [what, holds] : cases) EXPECT_TRUE(holds()) << what;
    // One more frame before looking for the file, in case a setter above left its writing for
    // later.
    h.StepFrame();
    EXPECT_FALSE(std::filesystem::exists(engine::Prefs::FilePath())) << "no preference was written";
}

TEST(TemplateComponentsTest, EnumerationsCarryTheirNamesAndValues) {
    using Names = std::vector<std::pair<std::string, int>>;
    // Scene data refers to enum values by these names, as inDirection does with "Right", so the
    // odd spellings are part of the data format and changing one would break files that use it.
    // The comparison covers order and numbers too. "NULL" is the registered name of the enumerator
    // NULL_, since NULL itself is a macro in C++.
    const std::vector<std::pair<std::type_index, Names>> table = {
        {typeid(LevelObjects),
         {{"Cabinet", 0}, {"Sink", 1}, {"Stove", 2}, {"Fridge", 3}, {"Aquariam", 4}, {"Chandlelier", 5},
          {"Window", 6}, {"Sofa", 7}, {"Rug", 8}, {"Clock", 9}, {"Wall", 10}, {"ToiletSeat", 11},
          {"BathroomWall", 12}, {"ShowerArea", 13}, {"BathroomSink", 14}, {"Mirror", 15}, {"NULL", 16}}},
        {typeid(MiniGameColor), {{"red", 0}, {"green", 1}, {"blue", 2}, {"yellow", 3}}},
        {typeid(RoomType), {{"DrawingRoom", 0}, {"Kitchen", 1}, {"Bathroom", 2}}},
        {typeid(DrawingRoomComponentType),
         {{"Chandeleir", 0}, {"Wall", 1}, {"Window", 2}, {"Sofa", 3}, {"Rug", 4}, {"Aquarium", 5}, {"Clock", 6}}},
        {typeid(ToolAnimator2D::Direction), {{"Left", 0}, {"Right", 1}}},
    };
    for (auto& [type, names] : table) {
        const auto* registered = engine::TypeRegistry::EnumNames(type);
        // Stops the test for a type that was not registered, because the pointer is used on the
        // next line.
        ASSERT_NE(registered, nullptr) << type.name();
        EXPECT_EQ(*registered, names) << type.name();
    }
    // Checked by the compiler, apart from the registered names. Testing high values catches most
    // slips: an enumerator inserted earlier in the list would shift Mirror from 15 to 16, and the
    // build would stop.
    static_assert(static_cast<int>(LevelObjects::NULL_) == 16 && static_cast<int>(LevelObjects::Mirror) == 15);
    static_assert(static_cast<int>(MiniGameColor::yellow) == 3 && static_cast<int>(RoomType::Bathroom) == 2);
    static_assert(static_cast<int>(DrawingRoomComponentType::Clock) == 6);
}

}  // namespace
