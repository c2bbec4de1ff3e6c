#pragma once
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"

// Progress bar SO (progress UI template): a data asset whose operations do nothing.
class ProgressBarSO : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::Sprite>> _UnCompletedSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _CompletedSprites;

    void Start();
    void Update();

    static void Reflect(engine::TypeInfo<ProgressBarSO>& t);
};
