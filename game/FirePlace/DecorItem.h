#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

class DecorManager;

// The place a fireplace decoration belongs: a blinking outline until the
// piece arrives, then the decoration itself.
class DecorItem : public engine::Component {
public:
    // The outline; its transform is where the piece snaps to.
    engine::Ref<engine::SpriteRenderer> hintRenderer;
    engine::Ref<engine::GameObject> dercord;
    engine::Ref<DecorManager> manager;

    // Shows the outline, fading between full and half alpha for ever.
    void EnableHint();
    // Fades the outline out, shows the decoration and tells the manager.
    void PlaceDercod();

    static void Reflect(engine::TypeInfo<DecorItem>& t);
};
