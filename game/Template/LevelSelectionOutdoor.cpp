/*
 * Supplies the bodies of the outdoor level selection component and describes the type to the
 * engine's reflection system. The operations have empty bodies, so calling one leaves the fields
 * and the scene as they were. The working part is Reflect, which pairs string keys with member
 * pointers for the data and for the operations that return nothing and take either no argument or
 * one int. The registration at the end then ties the class to its type name.
 */
#include "game/Template/LevelSelectionOutdoor.h"

void LevelSelectionOutdoor::UpdatePrefsValues() {}
void LevelSelectionOutdoor::LoadItems() {}
void LevelSelectionOutdoor::OnClickHouseBtn() {}
void LevelSelectionOutdoor::OnClickCarBtn() {}
void LevelSelectionOutdoor::OnClickPathBtn() {}
void LevelSelectionOutdoor::OnClickPoolBtn() {}
void LevelSelectionOutdoor::OnClickBoardBtn() {}
void LevelSelectionOutdoor::OnClickHouseReplay() {}
void LevelSelectionOutdoor::OnClickCarReplay() {}
void LevelSelectionOutdoor::OnClickPathReplay() {}
void LevelSelectionOutdoor::OnClickPoolReplay() {}
void LevelSelectionOutdoor::OnClickBoardReplay() {}
// The parameter is unnamed because the body does not read it, which also avoids an
// unused-parameter warning. All int values, including negative ones, are accepted and leave the
// matching current number unchanged.
void LevelSelectionOutdoor::ChangeHouse(int) {}
void LevelSelectionOutdoor::ChangeCar(int) {}
void LevelSelectionOutdoor::ChangePath(int) {}
void LevelSelectionOutdoor::ChangePool(int) {}
void LevelSelectionOutdoor::ChangeBoard(int) {}
// Both arguments arrive by value, so the caller's Ref and string are unaffected whatever happens
// inside.
void LevelSelectionOutdoor::ZoomInAndTransition(engine::Ref<engine::Transform>, std::string) {}
// Contains no co_await, co_yield or co_return, so this is an ordinary function and not a
// coroutine. It builds an empty Routine and returns it at once, without suspending or waiting for
// a fade. Callers still receive a Routine object, which keeps the signature usable wherever one is
// expected.
engine::Routine LevelSelectionOutdoor::WaitForFadeAndActivateScene() { return {}; }
void LevelSelectionOutdoor::ScaleEffect(engine::Ref<engine::GameObject>, float) {}
void LevelSelectionOutdoor::EnableAllButtons() {}
void LevelSelectionOutdoor::LoadLivingRoomLevel() {}
void LevelSelectionOutdoor::LoadLivingRoomScene() {}
void LevelSelectionOutdoor::Awake() {}
void LevelSelectionOutdoor::Start() {}

// Static, so it runs without a component instance. It passes member pointers, which say where a
// member sits in the class and carry no value, so the defaults set in the class are not read here.
// A new field or method stays unknown to reflection until a line is added for it.
void LevelSelectionOutdoor::Reflect(engine::TypeInfo<LevelSelectionOutdoor>& t) {
    // Names the parent type, so the description is linked to Component and this function lists
    // only what the class itself adds.
    t.Base<engine::Component>();
    // The key is a separate string literal. Renaming the member forces an edit to the pointer,
    // because the code stops compiling, but the compiler will not notice a key left behind, so
    // anything that looks the field up by text depends on the key staying put.
    t.Field("mainButtons", &LevelSelectionOutdoor::mainButtons);
    t.Field("houseButtons", &LevelSelectionOutdoor::houseButtons);
    t.Field("carButtons", &LevelSelectionOutdoor::carButtons);
    t.Field("pathButtons", &LevelSelectionOutdoor::pathButtons);
    t.Field("poolButtons", &LevelSelectionOutdoor::poolButtons);
    t.Field("boardButtons", &LevelSelectionOutdoor::boardButtons);
    t.Field("mainCamera", &LevelSelectionOutdoor::mainCamera);
    t.Field("zoomDuration", &LevelSelectionOutdoor::zoomDuration);
    t.Field("zoomAmount", &LevelSelectionOutdoor::zoomAmount);
    t.Field("houseTarget", &LevelSelectionOutdoor::houseTarget);
    // Key and member share this spelling. A lookup has to use "carTrget" exactly, as "carTarget"
    // is a different string.
    t.Field("carTrget", &LevelSelectionOutdoor::carTrget);
    t.Field("poolTarget", &LevelSelectionOutdoor::poolTarget);
    t.Field("pathTarget", &LevelSelectionOutdoor::pathTarget);
    t.Field("boardTarget", &LevelSelectionOutdoor::boardTarget);
    // The form lists are added in the order house, path, board, pool, car, while the button lists
    // above go house, car, path, pool, board. Match them by key, not by position.
    t.Field("houseForms", &LevelSelectionOutdoor::houseForms);
    t.Field("pathForms", &LevelSelectionOutdoor::pathForms);
    t.Field("boardForms", &LevelSelectionOutdoor::boardForms);
    t.Field("poolForms", &LevelSelectionOutdoor::poolForms);
    t.Field("carForms", &LevelSelectionOutdoor::carForms);
    t.Field("FinalNextButton", &LevelSelectionOutdoor::FinalNextButton);
    t.Field("starsParticles", &LevelSelectionOutdoor::starsParticles);
    t.Field("houseSpawnEffect", &LevelSelectionOutdoor::houseSpawnEffect);
    t.Field("pathSpawnEffect", &LevelSelectionOutdoor::pathSpawnEffect);
    t.Field("boardSpawnEffect", &LevelSelectionOutdoor::boardSpawnEffect);
    t.Field("carSpawnEffect", &LevelSelectionOutdoor::carSpawnEffect);
    t.Field("poolSpawnEffect", &LevelSelectionOutdoor::poolSpawnEffect);
    // The loading handle asyncLoad, declared next to this flag in the class, has no entry here. It
    // is a shared_ptr to an operation created while running, and reflection does not see it.
    t.Field("isAlreadyCalledRateUs", &LevelSelectionOutdoor::isAlreadyCalledRateUs);
    t.Field("SceneTransitionAnimatior", &LevelSelectionOutdoor::SceneTransitionAnimatior);
    t.Field("curHouseNumber", &LevelSelectionOutdoor::curHouseNumber);
    t.Field("curPathNumber", &LevelSelectionOutdoor::curPathNumber);
    t.Field("curPoolNumber", &LevelSelectionOutdoor::curPoolNumber);
    t.Field("curCarNumber", &LevelSelectionOutdoor::curCarNumber);
    t.Field("curBoardNumber", &LevelSelectionOutdoor::curBoardNumber);
    t.Field("isLoadingAnyLevel", &LevelSelectionOutdoor::isLoadingAnyLevel);
    // Methods are looked up by text as well. ZoomInAndTransition, WaitForFadeAndActivateScene and
    // ScaleEffect have no entry, and neither do Awake and Start, which override virtual functions
    // and can be reached through the base class.
    t.Method("UpdatePrefsValues", &LevelSelectionOutdoor::UpdatePrefsValues);
    t.Method("LoadItems", &LevelSelectionOutdoor::LoadItems);
    t.Method("OnClickHouseBtn", &LevelSelectionOutdoor::OnClickHouseBtn);
    t.Method("OnClickCarBtn", &LevelSelectionOutdoor::OnClickCarBtn);
    t.Method("OnClickPathBtn", &LevelSelectionOutdoor::OnClickPathBtn);
    t.Method("OnClickPoolBtn", &LevelSelectionOutdoor::OnClickPoolBtn);
    t.Method("OnClickBoardBtn", &LevelSelectionOutdoor::OnClickBoardBtn);
    t.Method("OnClickHouseReplay", &LevelSelectionOutdoor::OnClickHouseReplay);
    t.Method("OnClickCarReplay", &LevelSelectionOutdoor::OnClickCarReplay);
    t.Method("OnClickPathReplay", &LevelSelectionOutdoor::OnClickPathReplay);
    t.Method("OnClickPoolReplay", &LevelSelectionOutdoor::OnClickPoolReplay);
    t.Method("OnClickBoardReplay", &LevelSelectionOutdoor::OnClickBoardReplay);
    // This member pointer takes an int, unlike the argument-free ones above, so a caller that goes
    // through reflection must supply one number. The same holds for the four Change entries after
    // it.
    t.Method("ChangeHouse", &LevelSelectionOutdoor::ChangeHouse);
    t.Method("ChangeCar", &LevelSelectionOutdoor::ChangeCar);
    t.Method("ChangePath", &LevelSelectionOutdoor::ChangePath);
    t.Method("ChangePool", &LevelSelectionOutdoor::ChangePool);
    t.Method("ChangeBoard", &LevelSelectionOutdoor::ChangeBoard);
    t.Method("EnableAllButtons", &LevelSelectionOutdoor::EnableAllButtons);
    t.Method("LoadLivingRoomLevel", &LevelSelectionOutdoor::LoadLivingRoomLevel);
    t.Method("LoadLivingRoomScene", &LevelSelectionOutdoor::LoadLivingRoomScene);
}

// Stands at file scope, outside any function, so no method of the class has to be called for it to
// take effect. The first argument is the C++ type and the second the text name, and a class rename
// has to consider both.
ENGINE_REGISTER_TYPE(LevelSelectionOutdoor, "LevelSelectionOutdoor")
