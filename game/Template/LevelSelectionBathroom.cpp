/*
 * Supplies the bodies of the bathroom selection screen and its reflection table. The click,
 * enable, disable and unlock methods are empty, so calling them in whatever order leaves the
 * buttons, panels and particle objects as they were. What does run is Reflect, which records the
 * base class, the data fields and the methods under text names. A new field or method takes part
 * in reflection after it gets a line there; declaring it in the header is not enough.
 */
#include "game/Template/LevelSelectionBathroom.h"

void LevelSelectionBathroom::CheckToSendCompletedEvent() {}
// Both parameters are unnamed because the body uses neither, which also avoids unused-parameter
// warnings. The string is taken by value, so passing a named std::string copies it even though the
// body is empty.
void LevelSelectionBathroom::ZoomInAndTransition(engine::Ref<engine::Transform>, std::string) {}
void LevelSelectionBathroom::OnClickShowerArea() {}
void LevelSelectionBathroom::OnClickSink() {}
void LevelSelectionBathroom::OnClickMirror() {}
void LevelSelectionBathroom::OnClickToilet() {}
void LevelSelectionBathroom::OnClickWall() {}
void LevelSelectionBathroom::DisableAllButtons() {}
void LevelSelectionBathroom::EnableAllButtons() {}
void LevelSelectionBathroom::EnableCompletedIconsButtons() {}
void LevelSelectionBathroom::EnableRespectiveMirror() {}
void LevelSelectionBathroom::EnableRespectiveSink() {}
void LevelSelectionBathroom::DisableAllPanels() {}
void LevelSelectionBathroom::EnableRespectiveToiletSeat() {}
void LevelSelectionBathroom::EnableRespectiveShowerArea() {}
void LevelSelectionBathroom::EnableRespectiveWallBathroom() {}
// The five index handlers from here on ignore their argument, so a negative or too large index has
// no effect and is not checked against the vectors of clean objects.
void LevelSelectionBathroom::OnClickRespectiveMirror(int) {}
void LevelSelectionBathroom::OnClickRespectiveSink(int) {}
void LevelSelectionBathroom::OnClickRespectiveWall(int) {}
void LevelSelectionBathroom::OnClickRespectiveShowerArea(int) {}
void LevelSelectionBathroom::OnClickRespectiveToilet(int) {}
void LevelSelectionBathroom::PlayParticles() {}
void LevelSelectionBathroom::SetSkin1OfShowerUnlocked() {}
// The name must match the header and the member pointer in Reflect letter for letter, odd spelling
// included.
void LevelSelectionBathroom::SetSkin2ofShowerUncloked() {}
void LevelSelectionBathroom::ClickFinalNext() {}
void LevelSelectionBathroom::Awake() {}
void LevelSelectionBathroom::Start() {}

// Lists the public data members except asyncLoad, and the methods except ZoomInAndTransition,
// Awake and Start. Since Reflect is a static member, it needs no object: the member pointers
// describe where the data sits in an instance, not the data of one.
void LevelSelectionBathroom::Reflect(engine::TypeInfo<LevelSelectionBathroom>& t) {
    // The base has to be given as an explicit template argument, because the call has no function
    // argument to deduce it from.
    t.Base<engine::Component>();
    t.Field("Buttons", &LevelSelectionBathroom::Buttons);
    t.Field("completedIcons", &LevelSelectionBathroom::completedIcons);
    t.Field("mainCamera", &LevelSelectionBathroom::mainCamera);
    t.Field("zoomDuration", &LevelSelectionBathroom::zoomDuration);
    t.Field("zoomAmount", &LevelSelectionBathroom::zoomAmount);
    // The area groups do not share one order. The wall is third among the targets, fifth among the
    // dirty and the clean objects and fourth among the particles, so match entries by name and not
    // by position.
    t.Field("showerAreaTarget", &LevelSelectionBathroom::showerAreaTarget);
    t.Field("sinkTarget", &LevelSelectionBathroom::sinkTarget);
    t.Field("wallTarget", &LevelSelectionBathroom::wallTarget);
    t.Field("mirrorTarget", &LevelSelectionBathroom::mirrorTarget);
    t.Field("toiletTarget", &LevelSelectionBathroom::toiletTarget);
    t.Field("SceneTransitionAnimatior", &LevelSelectionBathroom::SceneTransitionAnimatior);
    // Each dirty entry is a single object reference, while its clean counterpart below is a vector
    // of them, so code that handles a pair cannot treat both sides alike.
    t.Field("DirtyMirror", &LevelSelectionBathroom::DirtyMirror);
    t.Field("DirtySink", &LevelSelectionBathroom::DirtySink);
    t.Field("DirtyToilet", &LevelSelectionBathroom::DirtyToilet);
    t.Field("DirtyShowerArea", &LevelSelectionBathroom::DirtyShowerArea);
    t.Field("DirtyWall", &LevelSelectionBathroom::DirtyWall);
    t.Field("CleanMirror", &LevelSelectionBathroom::CleanMirror);
    t.Field("CleanSink", &LevelSelectionBathroom::CleanSink);
    t.Field("CleanToilet", &LevelSelectionBathroom::CleanToilet);
    t.Field("CleanShowerArea", &LevelSelectionBathroom::CleanShowerArea);
    t.Field("CleanWall", &LevelSelectionBathroom::CleanWall);
    t.Field("MirrorParticles", &LevelSelectionBathroom::MirrorParticles);
    t.Field("SinkParticles", &LevelSelectionBathroom::SinkParticles);
    t.Field("ToiletParticles", &LevelSelectionBathroom::ToiletParticles);
    t.Field("WallParticles", &LevelSelectionBathroom::WallParticles);
    t.Field("ShowerAreaParticles", &LevelSelectionBathroom::ShowerAreaParticles);
    t.Field("AllPanels", &LevelSelectionBathroom::AllPanels);
    t.Field("shiningParticleEffect", &LevelSelectionBathroom::shiningParticleEffect);
    t.Field("FinalNextButton", &LevelSelectionBathroom::FinalNextButton);
    // Adding an overload to one of these methods can make its member pointer ambiguous, and the
    // line would then need a cast to pick the signature.
    t.Method("CheckToSendCompletedEvent", &LevelSelectionBathroom::CheckToSendCompletedEvent);
    t.Method("OnClickShowerArea", &LevelSelectionBathroom::OnClickShowerArea);
    t.Method("OnClickSink", &LevelSelectionBathroom::OnClickSink);
    t.Method("OnClickMirror", &LevelSelectionBathroom::OnClickMirror);
    t.Method("OnClickToilet", &LevelSelectionBathroom::OnClickToilet);
    t.Method("OnClickWall", &LevelSelectionBathroom::OnClickWall);
    t.Method("DisableAllButtons", &LevelSelectionBathroom::DisableAllButtons);
    t.Method("EnableAllButtons", &LevelSelectionBathroom::EnableAllButtons);
    t.Method("EnableCompletedIconsButtons", &LevelSelectionBathroom::EnableCompletedIconsButtons);
    t.Method("EnableRespectiveMirror", &LevelSelectionBathroom::EnableRespectiveMirror);
    t.Method("EnableRespectiveSink", &LevelSelectionBathroom::EnableRespectiveSink);
    t.Method("DisableAllPanels", &LevelSelectionBathroom::DisableAllPanels);
    t.Method("EnableRespectiveToiletSeat", &LevelSelectionBathroom::EnableRespectiveToiletSeat);
    t.Method("EnableRespectiveShowerArea", &LevelSelectionBathroom::EnableRespectiveShowerArea);
    t.Method("EnableRespectiveWallBathroom", &LevelSelectionBathroom::EnableRespectiveWallBathroom);
    // These five take an int, unlike the other registered methods, which take nothing; Method
    // therefore has to accept both signatures.
    t.Method("OnClickRespectiveMirror", &LevelSelectionBathroom::OnClickRespectiveMirror);
    t.Method("OnClickRespectiveSink", &LevelSelectionBathroom::OnClickRespectiveSink);
    t.Method("OnClickRespectiveWall", &LevelSelectionBathroom::OnClickRespectiveWall);
    t.Method("OnClickRespectiveShowerArea", &LevelSelectionBathroom::OnClickRespectiveShowerArea);
    t.Method("OnClickRespectiveToilet", &LevelSelectionBathroom::OnClickRespectiveToilet);
    t.Method("PlayParticles", &LevelSelectionBathroom::PlayParticles);
    t.Method("SetSkin1OfShowerUnlocked", &LevelSelectionBathroom::SetSkin1OfShowerUnlocked);
    // The literal repeats the member's spelling exactly. Correcting the member alone keeps the
    // registered name; correcting the literal changes it for whatever looks it up.
    t.Method("SetSkin2ofShowerUncloked", &LevelSelectionBathroom::SetSkin2ofShowerUncloked);
    t.Method("ClickFinalNext", &LevelSelectionBathroom::ClickFinalNext);
}

// Sits at namespace scope, after the member definitions, and ties the class to its text name.
ENGINE_REGISTER_TYPE(LevelSelectionBathroom, "LevelSelectionBathroom")
