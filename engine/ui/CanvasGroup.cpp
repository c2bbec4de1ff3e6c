/*
 * Registers CanvasGroup and its fields for reflection; the walk that applies groups to a subtree
 * is the ForEachCanvasGroupAbove template in the header.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Reflect.h"

namespace engine {

void CanvasGroup::Reflect(TypeInfo<CanvasGroup>& t) {
    t.Base<Component>();
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

ENGINE_REGISTER_TYPE(CanvasGroup, "CanvasGroup")

}  // namespace engine
