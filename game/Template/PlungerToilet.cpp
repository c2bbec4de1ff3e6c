/*
 * Registers sixteen fields and six methods under string names and gives every operation an empty
 * body. Fourteen of the fields and all six methods carry the same names as those of Plunger, and
 * isToiletSeat and plungerDraggable come on top. Calls from the engine or by name return at once
 * without touching that state.
 */
#include "game/Template/PlungerToilet.h"

#include "game/Template/Draggable.h"

void PlungerToilet::PlayPlungeAndDrainWater() {}
void PlungerToilet::CreatePlungeSequence() {}
void PlungerToilet::ShowSprites() {}
void PlungerToilet::StartPlunging() {}
// The sprite passed in is not stored, so spritesToShow keeps its length.
void PlungerToilet::AddSpriteToShow(engine::Ref<engine::SpriteRenderer>) {}
void PlungerToilet::ClearSpritesToShow() {}
void PlungerToilet::Start() {}
void PlungerToilet::OnDestroy() {}

// Each string must match the name used by the data, and the compiler cannot check it; only the
// member pointer is verified.
void PlungerToilet::Reflect(engine::TypeInfo<PlungerToilet>& t) {
    // The registered base is Component and not Plunger, so the shared names are listed again here.
    // A field added to Plunger's Reflect does not appear in this type until it is added here too.
    t.Base<engine::Component>();
    t.Field("plungerAnimator", &PlungerToilet::plungerAnimator);
    t.Field("waterAnimator", &PlungerToilet::waterAnimator);
    t.Field("plungerTransform", &PlungerToilet::plungerTransform);
    t.Field("drainHoleCenter", &PlungerToilet::drainHoleCenter);
    t.Field("plungerAnimationTrigger", &PlungerToilet::plungerAnimationTrigger);
    t.Field("waterDrainAnimationTrigger", &PlungerToilet::waterDrainAnimationTrigger);
    t.Field("numberOfPlunges", &PlungerToilet::numberOfPlunges);
    t.Field("plungeHeight", &PlungerToilet::plungeHeight);
    t.Field("plungeDuration", &PlungerToilet::plungeDuration);
    t.Field("plungeEase", &PlungerToilet::plungeEase);
    t.Field("spritesToShow", &PlungerToilet::spritesToShow);
    t.Field("alphaChangeDuration", &PlungerToilet::alphaChangeDuration);
    t.Field("alphaChangeEase", &PlungerToilet::alphaChangeEase);
    t.Field("isPlunging", &PlungerToilet::isPlunging);
    t.Field("isToiletSeat", &PlungerToilet::isToiletSeat);
    t.Field("plungerDraggable", &PlungerToilet::plungerDraggable);
    t.Method("PlayPlungeAndDrainWater", &PlungerToilet::PlayPlungeAndDrainWater);
    t.Method("CreatePlungeSequence", &PlungerToilet::CreatePlungeSequence);
    t.Method("ShowSprites", &PlungerToilet::ShowSprites);
    t.Method("StartPlunging", &PlungerToilet::StartPlunging);
    t.Method("AddSpriteToShow", &PlungerToilet::AddSpriteToShow);
    t.Method("ClearSpritesToShow", &PlungerToilet::ClearSpritesToShow);
}

ENGINE_REGISTER_TYPE(PlungerToilet, "PlungerToilet")
