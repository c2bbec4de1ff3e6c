/*
 * Registers the component with nothing beyond its base's reflection data.
 */
#include "game/Cat/CatScissor.h"

void CatScissor::Reflect(engine::TypeInfo<CatScissor>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(CatScissor, "CatScissor")
