/*
 * Registers movement settings, three state references and two tutorial objects by name, and leaves
 * RemoveDish and OnDestroy empty. The included state headers complete the types that the class
 * header forward-declares.
 */
#include "game/Template/RemoveDishes.h"

#include "game/Template/BathroomSinkState_RemoveBottles.h"
#include "game/Template/SinkState_RemoveDishes.h"
#include "game/Template/WallState_RemoveClothes.h"

// The dish is neither moved nor destroyed, and no state component is told about it, so a null
// reference has no effect either.
void RemoveDishes::RemoveDish(engine::Ref<engine::GameObject>) {}
void RemoveDishes::OnDestroy() {}

void RemoveDishes::Reflect(engine::TypeInfo<RemoveDishes>& t) {
    t.Base<engine::Component>();
    t.Field("moveUpDistance", &RemoveDishes::moveUpDistance);
    t.Field("moveOutDistance", &RemoveDishes::moveOutDistance);
    t.Field("animationDuration", &RemoveDishes::animationDuration);
    t.Field("moveEase", &RemoveDishes::moveEase);
    t.Field("sinkState", &RemoveDishes::sinkState);
    t.Field("bathroomClothes", &RemoveDishes::bathroomClothes);
    t.Field("bathroomBottles", &RemoveDishes::bathroomBottles);
    t.Field("TutorialThumb", &RemoveDishes::TutorialThumb);
    t.Field("TutorialThumbRod", &RemoveDishes::TutorialThumbRod);
    t.Method("RemoveDish", &RemoveDishes::RemoveDish);
}

ENGINE_REGISTER_TYPE(RemoveDishes, "RemoveDishes")
