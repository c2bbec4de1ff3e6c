#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// A cobweb; the blower finds it by this component and sucks it in.
class L3_Web : public engine::Component {
public:
    int counter = 0;   // not read

    // The blower removes the web; the web does nothing itself.
    void SelfDestroy() {}

    static void Reflect(engine::TypeInfo<L3_Web>& t);
};
