#pragma once
// A liquid look on a sprite. Its strength is `alpha` (0…1); a change only
// shows once Refresh() is called, which applies it to the alpha of the
// sprite renderer on the same object.
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

class LiquidEffect2D : public Component {
public:
    float alpha = 1.0f;

    // Pushes `alpha` (clamped to 0…1) to the sprite; nothing without one.
    void Refresh();

    static void Reflect(TypeInfo<LiquidEffect2D>& t);
};

}  // namespace engine
