#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture2D.h"
#include "game/Core/ScratchCard/ScratchCard.h"

namespace Vantrel {

// Measures one card's mask: on every frame the card may have changed, the
// mask is drawn through the card's progress material into one pixel and
// read back. The red value is the progress, the mean mask value in steps
// of 1/255: towards 1 on an Erase card, towards 0 on a Restore card.
class EraseProgress : public engine::Component {
public:
    using ProgressHandler = std::function<void(float progress)>;

    engine::Ref<ScratchCard> Card;
    // Every measured value.
    engine::Event<float> OnProgress;
    // Once, with the end value (1 on Erase, 0 on Restore); only while it has
    // a subscriber does reaching the end stop the measuring.
    engine::Event<float> OnCompleted;
    bool isCompleted = false;

    float GetProgress() const { return currentProgress; }
    // Measures now.
    void UpdateProgress();
    // Measuring resumes.
    void ResetProgress() { isCompleted = false; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<EraseProgress>& t);

private:
    ScratchCard::ScratchMode scratchMode = ScratchCard::ScratchMode::Erase;
    std::shared_ptr<engine::RenderTexture> percentRenderTexture;
    engine::RenderTargetIdentifier rti;
    engine::CommandBuffer commandBuffer{"EraseProgress"};
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Texture2D> readBack;
    float currentProgress = 0.0f;
};

}  // namespace Vantrel
