/*
 * Gives the component empty operations and lists its scene references and four callable methods
 * for the reflection system. OnMouseDown is an engine hook and is not listed among the methods.
 */
#include "game/Template/Cloth.h"

void Cloth::PlayTapeSfx() {}
void Cloth::PlayTapSqueakSfx() {}
void Cloth::EnableTape() {}
void Cloth::EnableFixTapAnim() {}
void Cloth::OnMouseDown() {}

void Cloth::Reflect(engine::TypeInfo<Cloth>& t) {
    t.Base<engine::Component>();
    t.Field("Tape", &Cloth::Tape);
    // Names here differ in case from one another and from the type, so "cloth" and "Cloth" are
    // distinct strings.
    t.Field("cloth", &Cloth::cloth);
    t.Field("clothAnimator", &Cloth::clothAnimator);
    t.Field("TutorialThumb", &Cloth::TutorialThumb);
    t.Field("waterDrop", &Cloth::waterDrop);
    t.Field("Tap2", &Cloth::Tap2);
    t.Field("tapCollider", &Cloth::tapCollider);
    t.Method("PlayTapeSfx", &Cloth::PlayTapeSfx);
    t.Method("PlayTapSqueakSfx", &Cloth::PlayTapSqueakSfx);
    t.Method("EnableTape", &Cloth::EnableTape);
    t.Method("EnableFixTapAnim", &Cloth::EnableFixTapAnim);
}

ENGINE_REGISTER_TYPE(Cloth, "Cloth")
