#pragma once
// Base of everything a canvas draws. A graphic needs a RectTransform (one is
// added when it wakes without one) and belongs to the nearest Canvas above it.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeInfo;
class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplies color when drawn; written by selectable colour transitions
    // and a toggle's check mark, so the game's own color stays as it set it.
    Color tint = Color::white();

    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    // Whether the canvas groups above let a raycast reach this graphic
    // (the rectangle test is the raycaster's).
    virtual bool Raycast(Vector2 screen, const Camera* eventCamera) const;
    // Product of the canvas groups' alpha above (and on) this object.
    float groupAlpha() const;
    // color * tint, alpha times groupAlpha(): what is drawn.
    Color drawColor() const;

    void Awake() override;
    static void Reflect(TypeInfo<Graphic>& t);

protected:
    Graphic() = default;
};

}  // namespace engine
