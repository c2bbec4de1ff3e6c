/*
 * Answers questions about one graphic from the objects around it: its rectangle, its canvas,
 * whether a raycast may reach it and the colour it is drawn in. The last two combine the
 * CanvasGroup components found up the hierarchy, and no result is stored in the graphic.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Adds the component when it is missing, so even this const call can change the object.
RectTransform& Graphic::rectTransform() const {
    if (auto* rt = GetComponent<RectTransform>()) return *rt;
    return gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

void Graphic::Awake() { rectTransform(); }

bool Graphic::Raycast(Vector2, const Camera*) const {
    bool ignoreAbove = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool boundary = false;
        for (auto& c : t->gameObject().components()) {
            // A canvas that sorts on its own is a boundary for the groups above.
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->overrideSorting && cv->enabled()) boundary = true;
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (ignoreAbove || !group || !group->enabled()) continue;
            if (!group->blocksRaycasts) return false;
            // The group that sets this has already had its own say; what it silences is later
            // groups, on this object too.
            if (group->ignoreParentGroups) ignoreAbove = true;
        }
        // Tested after the whole component loop, so groups beside the overriding canvas still
        // count.
        if (boundary) break;
    }
    return true;
}

float Graphic::groupAlpha() const {
    float a = 1.0f;
    ForEachCanvasGroupAbove(transform(), [&a](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

// With alpha 1 in color and tint, two groups at 0.5 give 0.25.
Color Graphic::drawColor() const {
    Color c = color * tint;
    c.a *= groupAlpha();
    return c;
}

void Graphic::Reflect(TypeInfo<Graphic>& t) {
    t.Base<Component>();
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

ENGINE_REGISTER_TYPE(Graphic, "Graphic")

}  // namespace engine
