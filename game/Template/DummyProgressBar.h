#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/Core/ScratchCard/EraseProgress.h"

// Dummy progress bar (progress UI template): holds its scene data; every operation does nothing.
class DummyProgressBar : public engine::Component {
public:
    engine::Ref<engine::Text> progressText;
    engine::Ref<Vantrel::EraseProgress> progress;

    void Update() override;

    static void Reflect(engine::TypeInfo<DummyProgressBar>& t);
};
