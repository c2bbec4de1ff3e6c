/*
 * Defines a rug-cleaning controller derived from Level and describes it to the engine. The
 * interface runs through steps for gum, sponge, algae, powder, scrubbing, water, viper, vacuum and
 * pieces, most with a progress callback of their own. No body calls another or touches a member.
 * Reflect records the Level base first, then the scene refs, then the methods that can be reached
 * by name, including some that take a parameter.
 */
#include "game/Template/LevelController_Rug.h"

#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Rug/Detergent_Rug.h"
#include "game/Rug/Scrubber_Rug.h"
#include "game/Template/AlgaeBrush_Rug.h"
#include "game/Template/Algae_Rug.h"
#include "game/Template/GumScrapper_Rug.h"
#include "game/Template/Gum_Rug.h"
#include "game/Template/Piece_Rug.h"
#include "game/Template/PiecesBrush_Rug.h"
#include "game/Template/ProgressBarManager.h"
#include "game/Template/Sponge_Rug.h"
#include "game/Template/Vaccume_Rug.h"
#include "game/Template/Viper_Rug.h"
#include "game/Template/WaterGun_Rug.h"

void LevelController_Rug::SetScratchCards() {}
void LevelController_Rug::Step_ClearGums() {}
// The callbacks for gum, sponge and algae take no argument, whereas those from powder to vacuum
// take a float. A caller has to know which form a step uses.
void LevelController_Rug::OnProgress_ClearGum() {}
void LevelController_Rug::Step_Sponge() {}
void LevelController_Rug::OnProgress_Sponge() {}
// The step and its callback are spelled differently, BrushAlgea here and BrushAlgae below, so a
// search for one spelling misses the other half of the pair.
void LevelController_Rug::Step_BrushAlgea() {}
void LevelController_Rug::OnProgress_BrushAlgae() {}
void LevelController_Rug::Step_Poweder() {}
void LevelController_Rug::OnProgress_Powder(float) {}
void LevelController_Rug::Step_ScrubPowder() {}
void LevelController_Rug::OnProgress_ScrubPowder(float) {}
void LevelController_Rug::Step_Water() {}
void LevelController_Rug::OnProgress_Water(float) {}
void LevelController_Rug::Step_Viper() {}
void LevelController_Rug::OnProgress_Viper(float) {}
void LevelController_Rug::Step_Vaccume() {}
void LevelController_Rug::OnProgress_Vaccume(float) {}
// The one step without an OnProgress_ method; SetPieces, which returns a Routine, stands beside it
// instead.
void LevelController_Rug::Step_Pieces() {}
// An ordinary function and not a coroutine, as nothing in it suspends; it returns an empty-brace
// Routine straight away.
engine::Routine LevelController_Rug::SetPieces() { return {}; }
void LevelController_Rug::Show_Menu() {}
// Accepts any int, negative values included, since the index isn't used to look anything up.
void LevelController_Rug::OnSelect_Menu(int) {}
void LevelController_Rug::OnNextButton() {}
void LevelController_Rug::OnHomeButton() {}
void LevelController_Rug::Awake() {}
void LevelController_Rug::OnEnable() {}
void LevelController_Rug::Start() {}
void LevelController_Rug::OnDisable() {}

void LevelController_Rug::Reflect(engine::TypeInfo<LevelController_Rug>& t) {
    // Names Level as the parent, where a controller built directly on the component class would
    // name engine::Component. Only this class's own members need listing below.
    t.Base<Level>();
    t.Field("sparkleEffect", &LevelController_Rug::sparkleEffect);
    t.Field("HighlightAnimator_Algae", &LevelController_Rug::HighlightAnimator_Algae);
    // Seven scratch card managers are registered one by one, each under its own name. Their
    // capitalisation after the underscore varies, as in _dirty and _Scrub, and a lookup string has
    // to match it if names are compared exactly.
    t.Field("ScratchCardManager_dirty", &LevelController_Rug::ScratchCardManager_dirty);
    t.Field("ScratchCardManager_detergent", &LevelController_Rug::ScratchCardManager_detergent);
    t.Field("ScratchCardManager_water", &LevelController_Rug::ScratchCardManager_water);
    t.Field("ScratchCardManager_Scrub", &LevelController_Rug::ScratchCardManager_Scrub);
    t.Field("ScratchCardManager_viper", &LevelController_Rug::ScratchCardManager_viper);
    t.Field("ScratchCardManager_vaccume", &LevelController_Rug::ScratchCardManager_vaccume);
    t.Field("ScratchCardManager_pieces", &LevelController_Rug::ScratchCardManager_pieces);
    t.Field("_outerWaterScrubberSp", &LevelController_Rug::_outerWaterScrubberSp);
    t.Field("_outerWaterSp", &LevelController_Rug::_outerWaterSp);
    // Collections such as this one go through the same Field call as single refs and the plain
    // isCompleted flag; the member pointer carries the type.
    t.Field("allGums", &LevelController_Rug::allGums);
    t.Field("gumScrapper", &LevelController_Rug::gumScrapper);
    t.Field("algaeOb", &LevelController_Rug::algaeOb);
    t.Field("spongeRug", &LevelController_Rug::spongeRug);
    t.Field("algaeBrushRug", &LevelController_Rug::algaeBrushRug);
    t.Field("allAlgae", &LevelController_Rug::allAlgae);
    t.Field("detergent", &LevelController_Rug::detergent);
    t.Field("waterGun", &LevelController_Rug::waterGun);
    t.Field("scrubber", &LevelController_Rug::scrubber);
    t.Field("viper", &LevelController_Rug::viper);
    t.Field("vaccume", &LevelController_Rug::vaccume);
    t.Field("allPieces", &LevelController_Rug::allPieces);
    t.Field("partsParent", &LevelController_Rug::partsParent);
    t.Field("startPoint", &LevelController_Rug::startPoint);
    t.Field("clearedRug", &LevelController_Rug::clearedRug);
    t.Field("piecesBrush", &LevelController_Rug::piecesBrush);
    t.Field("allRugs", &LevelController_Rug::allRugs);
    t.Field("nextButton", &LevelController_Rug::nextButton);
    t.Field("homeButton", &LevelController_Rug::homeButton);
    t.Field("_progressBarManager", &LevelController_Rug::_progressBarManager);
    // The last data entry; everything after it is a method.
    t.Field("isCompleted", &LevelController_Rug::isCompleted);
    // Each name must denote a single function. Adding an overload to the class would make the bare
    // member pointer ambiguous, and the entry would then need a cast to the intended signature.
    t.Method("SetScratchCards", &LevelController_Rug::SetScratchCards);
    t.Method("Step_ClearGums", &LevelController_Rug::Step_ClearGums);
    t.Method("OnProgress_ClearGum", &LevelController_Rug::OnProgress_ClearGum);
    t.Method("Step_Sponge", &LevelController_Rug::Step_Sponge);
    t.Method("OnProgress_Sponge", &LevelController_Rug::OnProgress_Sponge);
    t.Method("Step_BrushAlgea", &LevelController_Rug::Step_BrushAlgea);
    t.Method("OnProgress_BrushAlgae", &LevelController_Rug::OnProgress_BrushAlgae);
    // The string keeps the method's own spelling, Poweder, while its callback is registered as
    // OnProgress_Powder. Code that builds one name from the other by swapping the prefix would not
    // find the pair.
    t.Method("Step_Poweder", &LevelController_Rug::Step_Poweder);
    // Takes a float, so an invocation by name has to supply one; entries with no parameters, such
    // as Step_Water, need nothing.
    t.Method("OnProgress_Powder", &LevelController_Rug::OnProgress_Powder);
    t.Method("Step_ScrubPowder", &LevelController_Rug::Step_ScrubPowder);
    t.Method("OnProgress_ScrubPowder", &LevelController_Rug::OnProgress_ScrubPowder);
    t.Method("Step_Water", &LevelController_Rug::Step_Water);
    t.Method("OnProgress_Water", &LevelController_Rug::OnProgress_Water);
    t.Method("Step_Viper", &LevelController_Rug::Step_Viper);
    t.Method("OnProgress_Viper", &LevelController_Rug::OnProgress_Viper);
    t.Method("Step_Vaccume", &LevelController_Rug::Step_Vaccume);
    t.Method("OnProgress_Vaccume", &LevelController_Rug::OnProgress_Vaccume);
    // SetPieces has no entry of its own, so of the two pieces methods only this one is exposed by
    // name.
    t.Method("Step_Pieces", &LevelController_Rug::Step_Pieces);
    t.Method("Show_Menu", &LevelController_Rug::Show_Menu);
    // The only listed method with an int parameter.
    t.Method("OnSelect_Menu", &LevelController_Rug::OnSelect_Menu);
    t.Method("OnNextButton", &LevelController_Rug::OnNextButton);
    t.Method("OnHomeButton", &LevelController_Rug::OnHomeButton);
}

// Passes the type and its name as two arguments; keep the string in step with the class when
// renaming.
ENGINE_REGISTER_TYPE(LevelController_Rug, "LevelController_Rug")
