#pragma once
#include "engine/core/Reflect.h"

// Close button of the banner (shell template): holds its scene data; every operation does nothing.
class Banner_Listener : public engine::Component {
public:
    void OnClickCross();

    static void Reflect(engine::TypeInfo<Banner_Listener>& t);
};
