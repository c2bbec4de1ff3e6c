#pragma once
// Alpha, interactivity and raycast blocking for a whole UI subtree.
// Groups multiply down the hierarchy; ignoreParentGroups stops the groups
// above from counting. A disabled group counts as absent.
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class TypeInfo;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;      // false: selectables below ignore the pointer
    bool blocksRaycasts = true;    // false: graphics below are not hit at all
    bool ignoreParentGroups = false;

    static void Reflect(TypeInfo<CanvasGroup>& t);
};

// Calls fn(group) for each enabled CanvasGroup from `start` up its parents,
// stopping after an object whose group ignores parent groups, or when fn
// returns false. Returns false when fn did.
template <class Fn>
bool ForEachCanvasGroupAbove(const Transform& start, Fn fn) {
    for (const Transform* t = &start; t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            if (!fn(*g)) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
