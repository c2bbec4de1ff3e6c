/*
 * Gives the shared level base its neutral behaviour: actions return without effect, and queries
 * answer with empty or zero values. Stepping does not happen here, since LoadNextStep reads
 * neither steps nor stepIndex. Reflect exposes the data fields other than steps, together with the
 * methods that take simple arguments.
 */
#include "game/Template/Level.h"

// Ignores both positions and the speed, so a moveSpeed of 0 causes no division by zero; the result
// is 0 for every input.
float Level::GetTime(engine::Vector3, engine::Vector3, float) { return 0.0f; }
void Level::JumpToCenter(engine::Ref<engine::Transform>, bool, bool, std::function<void()>) {}
void Level::JumpToLeft(engine::Ref<engine::Transform>, bool, std::function<void()>) {}
void Level::JumpToRight(engine::Ref<engine::Transform>, bool, std::function<void()>) {}
void Level::EnableHightlighter(bool, const std::vector<engine::Ref<engine::Animator>>&) {}
void Level::DisableHightlighter(const std::vector<engine::Ref<engine::Animator>>&) {}
void Level::LoadNextStep(float) {}
void Level::SendGAEvent(const std::string&) {}
// The callback is released without being called and no wait takes place.
void Level::WaitAndInvoke(float, std::function<void()>) {}
void Level::CallAdAFterLittleDelay() {}
void Level::MustDeactivateLoadingPanel() {}
void Level::DeactivatePanelMustWithoutEvent() {}
void Level::BackToLevelSelection(const std::string&, int) {}
void Level::BackToLevelSelection() {}
void Level::OnSelect_Item(int) {}
// Returns a new empty vector, so size() is 0 even though four separate bound queries exist. Don't
// index the result.
std::vector<engine::Ref<engine::Transform>> Level::AllBounds() const { return {}; }
engine::Ref<engine::Transform> Level::TopBound() const { return {}; }
engine::Ref<engine::Transform> Level::BottomBound() const { return {}; }
engine::Ref<engine::Transform> Level::LeftBound() const { return {}; }
engine::Ref<engine::Transform> Level::RightBound() const { return {}; }
float Level::FarRight() const { return 0.0f; }
float Level::FarLeft() const { return 0.0f; }
void Level::Start() {}

void Level::Reflect(engine::TypeInfo<Level>& t) {
    t.Base<engine::Component>();
    t.Field("stepIndex", &Level::stepIndex);
    t.Field("cameraResize", &Level::cameraResize);
    t.Field("removeCount", &Level::removeCount);
    t.Field("centerPoint", &Level::centerPoint);
    t.Field("pickClip", &Level::pickClip);
    t.Field("dropClip", &Level::dropClip);
    t.Field("currentEventName", &Level::currentEventName);
    t.Method("LoadNextStep", &Level::LoadNextStep);
    t.Method("SendGAEvent", &Level::SendGAEvent);
    t.Method("CallAdAFterLittleDelay", &Level::CallAdAFterLittleDelay);
    t.Method("MustDeactivateLoadingPanel", &Level::MustDeactivateLoadingPanel);
    t.Method("DeactivatePanelMustWithoutEvent", &Level::DeactivatePanelMustWithoutEvent);
    // BackToLevelSelection is overloaded, so its bare name has no single type to deduce. The cast
    // picks the version without parameters; the one taking a string and an int has no entry.
    t.Method("BackToLevelSelection", static_cast<void (Level::*)()>(&Level::BackToLevelSelection));
    t.Method("OnSelect_Item", &Level::OnSelect_Item);
}

ENGINE_REGISTER_TYPE(Level, "Level")
