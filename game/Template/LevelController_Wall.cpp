/*
 * Provides the wall controller's method bodies and its reflection table. The bodies are empty, so
 * no step method starts another and no progress handler moves the level on. Reflect lists Level as
 * the base, then the scene, tool, audio and button fields, then the methods that can be looked up
 * by name. Registration under the class name closes the file.
 */
#include "game/Template/LevelController_Wall.h"

#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Template/Cobweb_Wall.h"
#include "game/Template/DustRemover_Wall.h"
#include "game/Template/PaintRoller_Wall.h"
#include "game/Template/ProgressBarManager.h"
#include "game/Template/Web_Wall.h"
#include "game/Wall/Algae_Wall.h"
#include "game/Wall/DragablePart_Wall.h"
#include "game/Wall/PaintScrapper_Wall.h"
#include "game/Wall/PaintScrubber_Wall.h"
#include "game/Wall/PaintSplash_Wall.h"
#include "game/Wall/Scrapper_Wall.h"

// The engine::Ref arrives by value and is unnamed because the body does not use it, so the sprite
// is left as it was.
void LevelController_Wall::FitSpriteToCamera(engine::Ref<engine::SpriteRenderer>) {}
void LevelController_Wall::SkipStep() {}
void LevelController_Wall::Step_ClearWebs() {}
void LevelController_Wall::OnProgress_ClearWeb() {}
void LevelController_Wall::Step_ScrapAlgae() {}
void LevelController_Wall::OnProgress_ClearAlgae() {}
void LevelController_Wall::Step_RemovePaper() {}
// The one method here with two parameters, and the only one besides the four lifecycle overrides
// at the end that Reflect does not register.
void LevelController_Wall::OnDragging(bool, float) {}
// Takes the page-flip book concerned, unlike the web and algae handlers, which take nothing; a
// caller has to supply a matching reference.
void LevelController_Wall::OnProgress_RemovePaper(engine::Ref<engine::PageFlipBook>) {}
void LevelController_Wall::Step_ClearDust() {}
// Dust, paint spreading and roller progress come in as a float, while OnProgress_Placepiece and
// OnProgress_SplashPaint have no parameter.
void LevelController_Wall::OnProgress_Dust(float) {}
void LevelController_Wall::Step_PlacePieces() {}
void LevelController_Wall::OnProgress_Placepiece() {}
void LevelController_Wall::Step_PaintWall() {}
void LevelController_Wall::OnProgress_SplashPaint() {}
void LevelController_Wall::Step_SpreadPaint() {}
void LevelController_Wall::OnProgress_SpraidPaint(float) {}
void LevelController_Wall::Step_Roller() {}
void LevelController_Wall::OnProgress_PaintRoller(float) {}
void LevelController_Wall::Show_Menu() {}
void LevelController_Wall::OnSelect_Menu(int) {}
void LevelController_Wall::OnNextButton() {}
void LevelController_Wall::OnHomeButton() {}
void LevelController_Wall::BackToDrawingRoom() {}
void LevelController_Wall::ToDrawingRoom() {}
// None of these four lifecycle methods forwards to Level, so base behaviour under the same names
// does not run when they are called on this class.
void LevelController_Wall::Awake() {}
void LevelController_Wall::OnEnable() {}
void LevelController_Wall::Start() {}
void LevelController_Wall::OnDisable() {}

// Fields come first and methods second, each under a string equal to its identifier. Keep the
// string and the member pointer in step when editing: a pair such as "allWebs" with the allAlgae
// pointer could still compile.
void LevelController_Wall::Reflect(engine::TypeInfo<LevelController_Wall>& t) {
    // Names Level, not engine::Component as the shower-area, sink, stove and toilet controllers
    // do, because this controller derives from the level class.
    t.Base<Level>();
    t.Field("sparkleEffect", &LevelController_Wall::sparkleEffect);
    t.Field("fitCameraSr", &LevelController_Wall::fitCameraSr);
    t.Field("allWebs", &LevelController_Wall::allWebs);
    t.Field("cobweb", &LevelController_Wall::cobweb);
    t.Field("allAlgae", &LevelController_Wall::allAlgae);
    t.Field("algaeParent", &LevelController_Wall::algaeParent);
    t.Field("scrapper", &LevelController_Wall::scrapper);
    // Capitals in these names vary, as in allbooks here and Wallparts and paintSmoothclip below;
    // copy them exactly, since string comparison is case-sensitive.
    t.Field("allbooks", &LevelController_Wall::allbooks);
    t.Field("hand", &LevelController_Wall::hand);
    t.Field("paperParent", &LevelController_Wall::paperParent);
    t.Field("paperClip", &LevelController_Wall::paperClip);
    t.Field("paperEndClip", &LevelController_Wall::paperEndClip);
    t.Field("paperBackwardClip", &LevelController_Wall::paperBackwardClip);
    t.Field("rustRemover", &LevelController_Wall::rustRemover);
    // One of four scratch-card fields; the others are spreadedPaint_, paint_ and
    // wallBG_ScratchCardManager, so check the prefix when adding or moving an entry.
    t.Field("dust_ScratchCardManager", &LevelController_Wall::dust_ScratchCardManager);
    t.Field("Wallparts", &LevelController_Wall::Wallparts);
    t.Field("partsParent", &LevelController_Wall::partsParent);
    t.Field("wallpartPickClip", &LevelController_Wall::wallpartPickClip);
    t.Field("wallpartErrorClip", &LevelController_Wall::wallpartErrorClip);
    t.Field("paintScrapper", &LevelController_Wall::paintScrapper);
    t.Field("splashParent", &LevelController_Wall::splashParent);
    t.Field("allSplash", &LevelController_Wall::allSplash);
    t.Field("paintSmoothclip", &LevelController_Wall::paintSmoothclip);
    t.Field("paintScrubber", &LevelController_Wall::paintScrubber);
    t.Field("spreadedPaint_ScratchCardManager", &LevelController_Wall::spreadedPaint_ScratchCardManager);
    t.Field("clearWall", &LevelController_Wall::clearWall);
    t.Field("paintroller", &LevelController_Wall::paintroller);
    t.Field("paint_ScratchCardManager", &LevelController_Wall::paint_ScratchCardManager);
    t.Field("wallBG_ScratchCardManager", &LevelController_Wall::wallBG_ScratchCardManager);
    t.Field("paintRollerClip", &LevelController_Wall::paintRollerClip);
    t.Field("allWalls", &LevelController_Wall::allWalls);
    t.Field("nextButton", &LevelController_Wall::nextButton);
    t.Field("homeButton", &LevelController_Wall::homeButton);
    t.Field("_progressBarManager", &LevelController_Wall::_progressBarManager);
    t.Field("pageAudSource", &LevelController_Wall::pageAudSource);
    // Unlike the shower-area, sink, stove and toilet tables, this one also registers methods with
    // a parameter, so whoever invokes an entry must supply the argument its signature asks for.
    t.Method("FitSpriteToCamera", &LevelController_Wall::FitSpriteToCamera);
    t.Method("SkipStep", &LevelController_Wall::SkipStep);
    t.Method("Step_ClearWebs", &LevelController_Wall::Step_ClearWebs);
    t.Method("OnProgress_ClearWeb", &LevelController_Wall::OnProgress_ClearWeb);
    t.Method("Step_ScrapAlgae", &LevelController_Wall::Step_ScrapAlgae);
    t.Method("OnProgress_ClearAlgae", &LevelController_Wall::OnProgress_ClearAlgae);
    t.Method("Step_RemovePaper", &LevelController_Wall::Step_RemovePaper);
    t.Method("OnProgress_RemovePaper", &LevelController_Wall::OnProgress_RemovePaper);
    t.Method("Step_ClearDust", &LevelController_Wall::Step_ClearDust);
    t.Method("OnProgress_Dust", &LevelController_Wall::OnProgress_Dust);
    t.Method("Step_PlacePieces", &LevelController_Wall::Step_PlacePieces);
    t.Method("OnProgress_Placepiece", &LevelController_Wall::OnProgress_Placepiece);
    t.Method("Step_PaintWall", &LevelController_Wall::Step_PaintWall);
    t.Method("OnProgress_SplashPaint", &LevelController_Wall::OnProgress_SplashPaint);
    t.Method("Step_SpreadPaint", &LevelController_Wall::Step_SpreadPaint);
    // Spelled Spraid while its step is Step_SpreadPaint; the string has to match the identifier as
    // it stands, and a search for one spelling misses the other.
    t.Method("OnProgress_SpraidPaint", &LevelController_Wall::OnProgress_SpraidPaint);
    t.Method("Step_Roller", &LevelController_Wall::Step_Roller);
    t.Method("OnProgress_PaintRoller", &LevelController_Wall::OnProgress_PaintRoller);
    t.Method("Show_Menu", &LevelController_Wall::Show_Menu);
    // Takes an int, so a caller going through the registered entry has to pass an index; Show_Menu
    // just above takes none.
    t.Method("OnSelect_Menu", &LevelController_Wall::OnSelect_Menu);
    t.Method("OnNextButton", &LevelController_Wall::OnNextButton);
    t.Method("OnHomeButton", &LevelController_Wall::OnHomeButton);
    t.Method("BackToDrawingRoom", &LevelController_Wall::BackToDrawingRoom);
    t.Method("ToDrawingRoom", &LevelController_Wall::ToDrawingRoom);
}

// Placed in the .cpp so that the macro expands in one translation unit; in a header it would
// expand in every file that includes it.
ENGINE_REGISTER_TYPE(LevelController_Wall, "LevelController_Wall")
