#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

// Horizontal bar obj UI (progress UI template): holds its scene data; every operation does nothing.
class HorizontalBarObjUI : public engine::Component {
public:
    engine::Ref<engine::Image> fillBarImage;

    static void Reflect(engine::TypeInfo<HorizontalBarObjUI>& t);
};
