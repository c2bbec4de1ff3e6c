/*
 * Answers two fixed questions about the algae and publishes its five fields by name.
 */
#include "game/Template/Algae_Rug.h"

// Answers false whatever isClearing and alpha hold, so callers cannot use it to follow progress.
bool Algae_Rug::IsSoaped() const { return false; }
bool Algae_Rug::IsCleared() const { return false; }
void Algae_Rug::OnEnable() {}

void Algae_Rug::Reflect(engine::TypeInfo<Algae_Rug>& t) {
    t.Base<engine::Component>();
    t.Field("isClearing", &Algae_Rug::isClearing);
    t.Field("alpha", &Algae_Rug::alpha);
    t.Field("trigTime", &Algae_Rug::trigTime);
    t.Field("_collider", &Algae_Rug::_collider);
    t.Field("bubbles", &Algae_Rug::bubbles);
}

ENGINE_REGISTER_TYPE(Algae_Rug, "Algae_Rug")
