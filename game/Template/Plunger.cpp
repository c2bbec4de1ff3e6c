/*
 * Registers fourteen fields and six methods of the component under string names, and gives every
 * operation an empty body. Calling PlayPlungeAndDrainWater or StartPlunging starts no sequence and
 * leaves isPlunging unchanged, so no order of calls is required between them.
 */
#include "game/Template/Plunger.h"

void Plunger::PlayPlungeAndDrainWater() {}
void Plunger::CreatePlungeSequence() {}
void Plunger::ShowSprites() {}
void Plunger::StartPlunging() {}
// The argument is dropped: with two sprites in spritesToShow, the list still holds two after this
// call.
void Plunger::AddSpriteToShow(engine::Ref<engine::SpriteRenderer>) {}
// Leaves spritesToShow as it is, so references already in the list stay there.
void Plunger::ClearSpritesToShow() {}
void Plunger::Start() {}
void Plunger::OnDestroy() {}

// plungeSequence and alphaSequence are not registered, so the two tween handles have no name here,
// while the settings and isPlunging do.
void Plunger::Reflect(engine::TypeInfo<Plunger>& t) {
    t.Base<engine::Component>();
    t.Field("plungerAnimator", &Plunger::plungerAnimator);
    t.Field("waterAnimator", &Plunger::waterAnimator);
    t.Field("plungerTransform", &Plunger::plungerTransform);
    t.Field("drainHoleCenter", &Plunger::drainHoleCenter);
    t.Field("plungerAnimationTrigger", &Plunger::plungerAnimationTrigger);
    t.Field("waterDrainAnimationTrigger", &Plunger::waterDrainAnimationTrigger);
    t.Field("numberOfPlunges", &Plunger::numberOfPlunges);
    t.Field("plungeHeight", &Plunger::plungeHeight);
    t.Field("plungeDuration", &Plunger::plungeDuration);
    t.Field("plungeEase", &Plunger::plungeEase);
    t.Field("spritesToShow", &Plunger::spritesToShow);
    t.Field("alphaChangeDuration", &Plunger::alphaChangeDuration);
    t.Field("alphaChangeEase", &Plunger::alphaChangeEase);
    t.Field("isPlunging", &Plunger::isPlunging);
    t.Method("PlayPlungeAndDrainWater", &Plunger::PlayPlungeAndDrainWater);
    t.Method("CreatePlungeSequence", &Plunger::CreatePlungeSequence);
    t.Method("ShowSprites", &Plunger::ShowSprites);
    t.Method("StartPlunging", &Plunger::StartPlunging);
    t.Method("AddSpriteToShow", &Plunger::AddSpriteToShow);
    t.Method("ClearSpritesToShow", &Plunger::ClearSpritesToShow);
}

ENGINE_REGISTER_TYPE(Plunger, "Plunger")
