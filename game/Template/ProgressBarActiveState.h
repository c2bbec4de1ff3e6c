#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"

class ProgressBarFiller;

// Progress bar active state (progress UI template): holds its scene data; every operation does nothing.
class ProgressBarActiveState : public engine::Component {
public:
    engine::Ref<engine::Image> unfilled;
    engine::Ref<engine::Image> filled;
    engine::Ref<ProgressBarFiller> progressBar;

    void SetupActiveStateImage(std::shared_ptr<engine::Sprite> _unfilled, std::shared_ptr<engine::Sprite> _filled);
    void UpdateProgressBarStatus(float _amount);

    static void Reflect(engine::TypeInfo<ProgressBarActiveState>& t);
};
