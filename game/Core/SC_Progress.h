#pragma once
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/Core/ScratchCard/ScratchCard.h"

// A completion callback without arguments (SC_Progress, the pool tools).
using OnCompleteHandler = std::function<void()>;

// Watches one card's erase progress in the staged levels: turns it into a
// done-fraction for either mode, completes the step at reqProgress, then
// finishes the card with a burst of growing centre stamps and raises
// OnCompleted.
class SC_Progress : public engine::Component {
public:
    engine::Ref<Vantrel::ScratchCard> scratchCard;
    engine::Ref<Vantrel::EraseProgress> _eraseProgress;
    bool isErase = true;
    bool isRestore = false;
    float reqProgress = 0.8f;
    bool updateProgBar = true;
    int toolIndex = 0;
    bool isCompleted = false;
    float maxProgressAchieved = 0.0f;
    // Raised once the auto-finish has ended.
    engine::Event<> OnCompleted;
    // Every done-fraction 0…1.
    engine::Event<float> onProgress;
    float easeTime = 0.6f;
    float startBrushScale = 0.1f;
    float endBrushScale = 2.0f;
    int scratchesPerFrame = 5;

    void ResetProgress();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<SC_Progress>& t);

private:
    void OnProgressChanged(float progress);
    void Complete();
    engine::Routine EaseScratch();
    bool easing = false;
};
