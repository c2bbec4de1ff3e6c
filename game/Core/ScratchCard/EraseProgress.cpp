/*
 * Averages a card's mask by drawing it into a single pixel and publishes the red value read back.
 * Start builds the target, quad and read-back texture; Update then measures while the card reports
 * IsScratched, until isCompleted stops it. Without a Card nothing is built, and both Update and
 * UpdateProgress return early.
 */
#include "game/Core/ScratchCard/EraseProgress.h"

#include "engine/core/Log.h"
#include "engine/draw/Graphics.h"
#include "game/Core/ScratchCard/MeshGenerator.h"

namespace Vantrel {

void EraseProgress::Start() {
    if (!Card) {
        engine::Log::Error(gameObject().name + ": EraseProgress has no Card");
        return;
    }
    scratchMode = Card->Mode();
    percentRenderTexture = std::make_shared<engine::RenderTexture>(1, 1, 0, engine::RenderTextureFormat::ARGB32);
    rti = engine::RenderTargetIdentifier(percentRenderTexture);
    // The quad spans (0, 0) to (1, 1), exactly the 0 to 1 view set in UpdateProgress, so it fills
    // the one pixel.
    mesh = MeshGenerator::GenerateQuad({1, 1, 1}, {0, 0, 0});
    readBack = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false, true);
}

void EraseProgress::Update() {
    if (!Card || !percentRenderTexture) return;
    // Each mode ends at the opposite value, so an end reached in the old mode must not stop
    // measuring in the new one.
    if (Card->Mode() != scratchMode) {
        scratchMode = Card->Mode();
        isCompleted = false;
    }
    if (Card->IsScratched() && !isCompleted) UpdateProgress();
}

void EraseProgress::UpdateProgress() {
    if (!Card || !percentRenderTexture || !Card->Progress) return;
    commandBuffer.Clear();
    commandBuffer.SetViewProjectionOrtho01();
    commandBuffer.SetRenderTarget(rti);
    commandBuffer.ClearRenderTarget(false, true, engine::Color::clear());
    commandBuffer.DrawMesh(mesh, engine::Matrix4x4::identity(), Card->Progress);
    engine::Graphics::ExecuteCommandBuffer(commandBuffer);
    commandBuffer.Clear();
    if (isCompleted) return;

    // ReadPixels takes its data from the active target, so ours is made active for the read and
    // the previous one put back for whoever was using it.
    auto previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(percentRenderTexture);
    readBack->ReadPixels(engine::Rect{0, 0, 1, 1}, 0, 0);
    engine::RenderTexture::SetActive(previous);
    currentProgress = static_cast<float>(readBack->GetPixel32(0, 0).r) / 255.0f;

    OnProgress.Invoke(currentProgress);
    const float end = Card->Mode() == ScratchCard::ScratchMode::Erase ? 1.0f : 0.0f;
    // The exact comparison can be met: a red of 255 gives exactly 1 and a red of 0 exactly 0,
    // while 254 gives about 0.996 and does not count as the end.
    if (OnCompleted.HasListeners() && currentProgress == end) {
        OnCompleted.Invoke(currentProgress);
        isCompleted = true;
    }
}

void EraseProgress::OnDestroy() {
    if (percentRenderTexture) percentRenderTexture->Release();
}

void EraseProgress::Reflect(engine::TypeInfo<EraseProgress>& t) {
    t.Base<engine::Component>();
    t.Field("Card", &EraseProgress::Card);
    t.Method("ResetProgress", &EraseProgress::ResetProgress);
    t.Method("UpdateProgress", &EraseProgress::UpdateProgress);
}

}  // namespace Vantrel

ENGINE_REGISTER_TYPE(Vantrel::EraseProgress, "Vantrel::EraseProgress")
