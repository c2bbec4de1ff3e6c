#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// A piece of floating litter (tagged "Trash", with a collider); the pool
// net takes it into its holder.
class L3Pool_Trash : public engine::Component {
public:
    engine::Ref<engine::GameObject> floatingItem;   // not read
    engine::Ref<engine::GameObject> netPos;         // the holder that took it
    bool isStatic = false;                          // collected

    void MakeItemStatic(engine::Ref<engine::GameObject> holder);

    static void Reflect(engine::TypeInfo<L3Pool_Trash>& t);
};
