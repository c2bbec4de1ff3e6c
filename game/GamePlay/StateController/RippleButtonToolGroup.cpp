/*
 * Lets a step's set of buttons hide itself by switching off its own object, which MyPanel can show
 * again on a later notice.
 */
#include "game/GamePlay/StateController/RippleButtonToolGroup.h"

void RippleButtonToolGroup::onClickCompleted() { gameObject().SetActive(false); }

void RippleButtonToolGroup::Reflect(engine::TypeInfo<RippleButtonToolGroup>& t) {
    t.Base<engine::Component>();
    t.Field("stateName", &RippleButtonToolGroup::stateName);
    t.Method("onClickCompleted", &RippleButtonToolGroup::onClickCompleted);
}

ENGINE_REGISTER_TYPE(RippleButtonToolGroup, "RippleButtonToolGroup")
