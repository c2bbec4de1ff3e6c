/*
 * Registers the full-bar and single-bar references, sprite lists and flags by name, and gives
 * every operation an empty body. Since Awake does not assign Instance and Update does no work per
 * frame, the component stays in the state its data gave it. The three bar UI headers supply the
 * types that the class header only forward-declares.
 */
#include "game/Template/ProgressBarManager.h"
#include "game/Template/CircleBarObjUI.h"
#include "game/Template/HorizontalBarObjUI.h"
#include "game/Template/VerticalBarObjUI.h"

// Neither the index nor the progress is read, so an index outside the bar lists has no effect.
void ProgressBarManager::UpdateBars(int, float) {}
void ProgressBarManager::CompleteUpdateBars(int, bool) {}
void ProgressBarManager::SetSingleBar(int) {}
void ProgressBarManager::ShowBar(bool, bool) {}
void ProgressBarManager::ShowFullBar() {}
void ProgressBarManager::ShowSingleBar() {}
void ProgressBarManager::Awake() {}
void ProgressBarManager::Start() {}
void ProgressBarManager::Update() {}

// UpdateBars, CompleteUpdateBars and ShowBar, which take two parameters each, are not registered;
// the three methods below take one or none.
void ProgressBarManager::Reflect(engine::TypeInfo<ProgressBarManager>& t) {
    t.Base<engine::Component>();
    t.Field("fullBarObj", &ProgressBarManager::fullBarObj);
    t.Field("_FullContent", &ProgressBarManager::_FullContent);
    t.Field("allFullCircles", &ProgressBarManager::allFullCircles);
    t.Field("allFullBars", &ProgressBarManager::allFullBars);
    t.Field("completedSps", &ProgressBarManager::completedSps);
    t.Field("unCompletedSps", &ProgressBarManager::unCompletedSps);
    t.Field("singleBarObj", &ProgressBarManager::singleBarObj);
    t.Field("singleCircle", &ProgressBarManager::singleCircle);
    t.Field("singleBar", &ProgressBarManager::singleBar);
    t.Field("timeToShowSingleBarAuto", &ProgressBarManager::timeToShowSingleBarAuto);
    t.Field("startPosSingle", &ProgressBarManager::startPosSingle);
    t.Field("offAuto", &ProgressBarManager::offAuto);
    t.Field("isFirstTime", &ProgressBarManager::isFirstTime);
    // The unusual capitals appear in both the string and the member, and the two must be changed
    // together.
    t.Field("isANimating", &ProgressBarManager::isANimating);
    t.Method("SetSingleBar", &ProgressBarManager::SetSingleBar);
    t.Method("ShowFullBar", &ProgressBarManager::ShowFullBar);
    t.Method("ShowSingleBar", &ProgressBarManager::ShowSingleBar);
}

ENGINE_REGISTER_TYPE(ProgressBarManager, "ProgressBarManager")
