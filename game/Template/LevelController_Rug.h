/*
 * Declares the rug level as a Level subclass that keeps references to its scene objects and tools,
 * plus one completion flag. The interface is laid out as Step_ methods with OnProgress_ methods
 * beside them, followed by menu and button handlers. Reflect receives the engine's TypeInfo for
 * the class, and Instance() hands out the one static reference that all objects of the class
 * share.
 */
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"

#include "game/Template/Level.h"

// Named below just as template arguments of engine::Ref, so a declaration is enough here. Code
// that touches their members has to include the full headers.
class AlgaeBrush_Rug;
class Algae_Rug;
class Detergent_Rug;
class GumScrapper_Rug;
class Gum_Rug;
class Piece_Rug;
class PiecesBrush_Rug;
class ProgressBarManager;
class Scrubber_Rug;
class Sponge_Rug;
class Vaccume_Rug;
class Viper_Rug;
class WaterGun_Rug;
namespace Vantrel {
// Has to be declared inside its own namespace; a global declaration would introduce a different,
// unrelated class.
class ScratchCardManager;
}

// Rug level controller (living-room template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Rug : public Level {
public:
    engine::Ref<engine::GameObject> sparkleEffect;
    engine::Ref<engine::Animator> HighlightAnimator_Algae;
    // The seven ScratchCardManager references share one type, so the compiler cannot catch two of
    // them being swapped.
    engine::Ref<Vantrel::ScratchCardManager> ScratchCardManager_dirty;
    engine::Ref<Vantrel::ScratchCardManager> ScratchCardManager_detergent;
    engine::Ref<Vantrel::ScratchCardManager> ScratchCardManager_water;
    engine::Ref<Vantrel::ScratchCardManager> ScratchCardManager_Scrub;
    engine::Ref<Vantrel::ScratchCardManager> ScratchCardManager_viper;
    engine::Ref<Vantrel::ScratchCardManager> ScratchCardManager_vaccume;
    engine::Ref<Vantrel::ScratchCardManager> ScratchCardManager_pieces;
    engine::Ref<engine::SpriteRenderer> _outerWaterScrubberSp;
    engine::Ref<engine::SpriteRenderer> _outerWaterSp;
    // Starts empty, like allAlgae, allPieces and allRugs, so check the size before indexing.
    std::vector<engine::Ref<Gum_Rug>> allGums;
    engine::Ref<GumScrapper_Rug> gumScrapper;
    engine::Ref<engine::GameObject> algaeOb;
    engine::Ref<Sponge_Rug> spongeRug;
    engine::Ref<AlgaeBrush_Rug> algaeBrushRug;
    std::vector<engine::Ref<Algae_Rug>> allAlgae;
    engine::Ref<Detergent_Rug> detergent;
    engine::Ref<WaterGun_Rug> waterGun;
    engine::Ref<Scrubber_Rug> scrubber;
    engine::Ref<Viper_Rug> viper;
    engine::Ref<Vaccume_Rug> vaccume;
    std::vector<engine::Ref<Piece_Rug>> allPieces;
    engine::Ref<engine::Transform> partsParent;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::SpriteRenderer> clearedRug;
    engine::Ref<PiecesBrush_Rug> piecesBrush;
    std::vector<engine::Ref<engine::Transform>> allRugs;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<ProgressBarManager> _progressBarManager;
    bool isCompleted = false;

    void SetScratchCards();
    void Step_ClearGums();
    void OnProgress_ClearGum();
    void Step_Sponge();
    void OnProgress_Sponge();
    void Step_BrushAlgea();
    void OnProgress_BrushAlgae();
    void Step_Poweder();
    // From here the progress handlers take a float, while the gum, sponge and algae handlers above
    // take no argument; a callback has to match the right shape.
    void OnProgress_Powder(float progress);
    void Step_ScrubPowder();
    void OnProgress_ScrubPowder(float progress);
    void Step_Water();
    void OnProgress_Water(float progress);
    void Step_Viper();
    void OnProgress_Viper(float progress);
    void Step_Vaccume();
    void OnProgress_Vaccume(float progress);
    void Step_Pieces();
    engine::Routine SetPieces();
    void Show_Menu();
    void OnSelect_Menu(int index);
    void OnNextButton();
    void OnHomeButton();
    static engine::Ref<LevelController_Rug> Instance() { return instance_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<LevelController_Rug>& t);

private:
    // Being static inline, this is a single variable for the whole program and needs no definition
    // in a .cpp file.
    static inline engine::Ref<LevelController_Rug> instance_;
};
