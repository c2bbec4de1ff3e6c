/*
 * Declares the component that keeps references to the objects, tools and audio clips of one wall
 * level, next to the step and progress callbacks that go with them. It derives from Level and
 * overrides Awake, OnEnable, Start and OnDisable. The tool and dirt classes are forward declared,
 * which keeps their headers out of the files that include this one; code that uses their members
 * has to include those headers itself. One static reference, shared by the whole program, sits
 * behind Instance().
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"

#include "game/Template/Level.h"

// A forward declaration is enough for these types because the class names them just as arguments
// to engine::Ref, not as values or through member calls.
class Algae_Wall;
class Cobweb_Wall;
class DragablePart_Wall;
class DustRemover_Wall;
class PaintRoller_Wall;
class PaintScrapper_Wall;
class PaintScrubber_Wall;
class PaintSplash_Wall;
class ProgressBarManager;
class Scrapper_Wall;
class Web_Wall;
namespace Vantrel {
// This has to sit inside Vantrel, or the qualified name used by the four scratch card fields below
// would not resolve.
class ScratchCardManager;
}

// Living-room wall level controller (living-room template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class LevelController_Wall : public Level {
public:
    engine::Ref<engine::GameObject> sparkleEffect;
    std::vector<engine::Ref<engine::SpriteRenderer>> fitCameraSr;
    std::vector<engine::Ref<Web_Wall>> allWebs;
    engine::Ref<Cobweb_Wall> cobweb;
    std::vector<engine::Ref<Algae_Wall>> allAlgae;
    engine::Ref<engine::Transform> algaeParent;
    engine::Ref<Scrapper_Wall> scrapper;
    std::vector<engine::Ref<engine::PageFlipBook>> allbooks;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> paperParent;
    // Clips are held by shared_ptr, so the controller shares ownership and a clip lives at least
    // as long as a field here points to it. A clip field that is not assigned stays null.
    std::shared_ptr<engine::AudioClip> paperClip;
    std::shared_ptr<engine::AudioClip> paperEndClip;
    std::shared_ptr<engine::AudioClip> paperBackwardClip;
    engine::Ref<DustRemover_Wall> rustRemover;
    engine::Ref<Vantrel::ScratchCardManager> dust_ScratchCardManager;
    std::vector<engine::Ref<DragablePart_Wall>> Wallparts;
    engine::Ref<engine::Transform> partsParent;
    std::shared_ptr<engine::AudioClip> wallpartPickClip;
    std::shared_ptr<engine::AudioClip> wallpartErrorClip;
    engine::Ref<PaintScrapper_Wall> paintScrapper;
    engine::Ref<engine::Transform> splashParent;
    std::vector<engine::Ref<PaintSplash_Wall>> allSplash;
    std::shared_ptr<engine::AudioClip> paintSmoothclip;
    engine::Ref<PaintScrubber_Wall> paintScrubber;
    engine::Ref<Vantrel::ScratchCardManager> spreadedPaint_ScratchCardManager;
    engine::Ref<engine::GameObject> clearWall;
    engine::Ref<PaintRoller_Wall> paintroller;
    engine::Ref<Vantrel::ScratchCardManager> paint_ScratchCardManager;
    engine::Ref<Vantrel::ScratchCardManager> wallBG_ScratchCardManager;
    std::shared_ptr<engine::AudioClip> paintRollerClip;
    std::vector<engine::Ref<engine::Transform>> allWalls;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<ProgressBarManager> _progressBarManager;
    engine::Ref<engine::AudioSource> pageAudSource;

    void FitSpriteToCamera(engine::Ref<engine::SpriteRenderer> sr);
    void SkipStep();
    void Step_ClearWebs();
    void OnProgress_ClearWeb();
    void Step_ScrapAlgae();
    void OnProgress_ClearAlgae();
    void Step_RemovePaper();
    void OnDragging(bool isDragging, float progress);
    void OnProgress_RemovePaper(engine::Ref<engine::PageFlipBook> book);
    void Step_ClearDust();
    void OnProgress_Dust(float progress);
    void Step_PlacePieces();
    void OnProgress_Placepiece();
    void Step_PaintWall();
    void OnProgress_SplashPaint();
    void Step_SpreadPaint();
    void OnProgress_SpraidPaint(float progress);
    void Step_Roller();
    void OnProgress_PaintRoller(float progress);
    void Show_Menu();
    void OnSelect_Menu(int index);
    void OnNextButton();
    void OnHomeButton();
    void BackToDrawingRoom();
    void ToDrawingRoom();
    // Returns a copy of the static reference, so a caller that reassigns the result does not
    // change what later callers get.
    static engine::Ref<LevelController_Wall> Instance() { return instance_; }

    // The override keyword makes the build fail if the base virtual changes its signature, instead
    // of leaving a hook that is no longer called.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<LevelController_Wall>& t);

private:
    // Being inline, this is defined right here in the header: the files that include it share one
    // object, and no .cpp needs a definition.
    static inline engine::Ref<LevelController_Wall> instance_;
};
