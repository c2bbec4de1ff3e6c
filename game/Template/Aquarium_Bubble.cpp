/*
 * Gives two constant answers and publishes the bubble's two references.
 */
#include "game/Template/Aquarium_Bubble.h"

// Does not look at the bubbles sprite, so its state has no effect.
bool Aquarium_Bubble::IsSoaped() const { return false; }
bool Aquarium_Bubble::IsCleared() const { return false; }

void Aquarium_Bubble::Reflect(engine::TypeInfo<Aquarium_Bubble>& t) {
    t.Base<engine::Component>();
    t.Field("_collider", &Aquarium_Bubble::_collider);
    t.Field("bubbles", &Aquarium_Bubble::bubbles);
}

ENGINE_REGISTER_TYPE(Aquarium_Bubble, "Aquarium_Bubble")
