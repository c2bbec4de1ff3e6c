#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

// Circle bar obj UI (progress UI template): holds its scene data; every operation does nothing.
class CircleBarObjUI : public engine::Component {
public:
    engine::Ref<engine::Image> unCompletedImage;
    engine::Ref<engine::Image> completedImage;

    static void Reflect(engine::TypeInfo<CircleBarObjUI>& t);
};
