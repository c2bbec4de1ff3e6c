#pragma once
#include <cstdint>

namespace engine {
class Texture;
}

namespace Vantrel {

// The scratch card's four pixel programs, registered with the engine at
// start-up under these names (scene data names them as
// {"asset": "shaders/ScratchCard/Brush.shader"} and so on):
//   Mask     the surface picture ("_MainTex") with its opacity scaled by
//            1 - the mask ("_MaskTex"): mask 0 shows it, 1 hides it.
//   Brush    the eraser picture ("_MainTex"); its alpha is the amount added
//            to (or, with "_BlendOpValue" 2, subtracted from) every channel.
//   MaskProgress        red = mean of the mask's red ("_MainTex").
//   MaskProgressCutOff  the same over the texels where the surface
//            picture ("_SourceTex") is opaque.
// Both progress programs write the mean as the nearest multiple of 1/255.
struct ScratchShaders {
    static constexpr const char* kMask = "ScratchCard/Mask";
    static constexpr const char* kBrush = "ScratchCard/Brush";
    static constexpr const char* kMaskProgress = "ScratchCard/MaskProgress";
    static constexpr const char* kMaskProgressCutOff = "ScratchCard/MaskProgressCutOff";

    // Idempotent; runs at start-up.
    static void Register();

    // What the progress programs write, as an 8-bit value: the mean of the
    // red channel of `mask`, over the opaque part of `source` when given.
    static uint8_t MeanRed(engine::Texture* mask, const engine::Texture* source);
};

}  // namespace Vantrel
