/*
 * Gives the pop-up component empty operations and registers ten fields and five methods. Enabling,
 * disabling and waking return without consulting the play and reset flags, so those flags select
 * no branch here.
 */
#include "game/Template/BubblePopUp.h"

void BubblePopUp::PlayPopUpAnimation() {}
void BubblePopUp::PlayPopDownAnimation() {}
void BubblePopUp::ResetBubble() {}
void BubblePopUp::UpdateOriginalScale() {}
// Leaves isDeactivating untouched and does not call PlayPopDownAnimation; the object's active
// state is also unchanged on return.
void BubblePopUp::DeactivateWithPopDown() {}
void BubblePopUp::Awake() {}
void BubblePopUp::OnEnable() {}
void BubblePopUp::OnDisable() {}

// popUpSequence and popDownSequence have no entries, so code that walks this table sees the
// durations and eases but not the sequence handles.
void BubblePopUp::Reflect(engine::TypeInfo<BubblePopUp>& t) {
    t.Base<engine::Component>();
    t.Field("startScale", &BubblePopUp::startScale);
    t.Field("popUpDuration", &BubblePopUp::popUpDuration);
    t.Field("popUpEase", &BubblePopUp::popUpEase);
    t.Field("playOnEnable", &BubblePopUp::playOnEnable);
    t.Field("resetOnDisable", &BubblePopUp::resetOnDisable);
    t.Field("popDownDuration", &BubblePopUp::popDownDuration);
    t.Field("popDownEase", &BubblePopUp::popDownEase);
    t.Field("playPopDownOnDisable", &BubblePopUp::playPopDownOnDisable);
    t.Field("originalScale", &BubblePopUp::originalScale);
    t.Field("isDeactivating", &BubblePopUp::isDeactivating);
    t.Method("PlayPopUpAnimation", &BubblePopUp::PlayPopUpAnimation);
    t.Method("PlayPopDownAnimation", &BubblePopUp::PlayPopDownAnimation);
    t.Method("ResetBubble", &BubblePopUp::ResetBubble);
    t.Method("UpdateOriginalScale", &BubblePopUp::UpdateOriginalScale);
    t.Method("DeactivateWithPopDown", &BubblePopUp::DeactivateWithPopDown);
}

ENGINE_REGISTER_TYPE(BubblePopUp, "BubblePopUp")
