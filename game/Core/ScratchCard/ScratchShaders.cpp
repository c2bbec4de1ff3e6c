/*
 * Builds the scratch card's four pixel programs as C++ lambdas and registers them during static
 * initialisation. The two progress programs ignore the fragment they are given and return one flat
 * grey, so every pixel they write holds the same mean. A mask that is a ScratchMask answers from
 * its cached tile sums, while other textures are added up texel by texel. Both routes end in
 * Quantised, so they round alike.
 */
#include "game/Core/ScratchCard/ScratchShaders.h"

#include <memory>

#include "engine/draw/Kernels.h"
#include "engine/draw/Material.h"
#include "engine/draw/Shader.h"
#include "game/Core/ScratchCard/ScratchMask.h"

namespace Vantrel {

namespace {

using engine::Color;

// Nearest multiple of 1/255 to sum / (count * 255), halves upward.
uint8_t Quantised(uint64_t sum, uint64_t count) {
    // Without texels there is no mean; returning 0 also avoids a division by zero.
    if (count == 0) return 0;
    // Adding half the divisor first makes the integer division round: sum 5 over 2 texels gives
    // (10 + 2) / 4 = 3 for a mean of 2.5.
    return static_cast<uint8_t>(std::min<uint64_t>(255, (2 * sum + count) / (2 * count)));
}

uint8_t PlainMean(const engine::Texture& mask) {
    const size_t n = mask.pixelCount();
    return Quantised(engine::draw::SumChannel(mask.pixels32(), n, 0), n);
}

Color Gray(uint8_t v) {
    const float f = static_cast<float>(v) / 255.0f;
    return {f, f, f, 1.0f};
}

}  // namespace

uint8_t ScratchShaders::MeanRed(engine::Texture* mask, const engine::Texture* source) {
    if (!mask || mask->pixelCount() == 0) return 0;
    const engine::Texture& cmask = *mask;
    auto* sm = dynamic_cast<ScratchMask*>(mask);
    // Taken up front because two exits below need the whole-mask mean: no source picture, and a
    // source without an opaque texel.
    const uint8_t all = sm ? Quantised(sm->RedSum(), mask->pixelCount()) : 0;
    if (!source || source->pixelCount() == 0) return sm ? all : PlainMean(cmask);
    uint64_t sum = 0, count = 0;
    const int w = mask->width(), h = mask->height();
    const engine::Color32* px = cmask.pixels32();
    // Even a ScratchMask is walked in full here: RedSumWhereOpaque wants a shared_ptr, and this
    // function has only a raw pointer.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ScratchMask::OpaqueAt(*source, x, y, w, h)) {
                sum += px[static_cast<size_t>(y) * w + x].r;
                ++count;
            }
    // A picture without an opaque texel has nothing to hide: measure it all.
    if (count == 0) return sm ? all : PlainMean(cmask);
    return Quantised(sum, count);
}

void ScratchShaders::Register() {
    using engine::BlendState;
    using engine::Fragment;
    using engine::Material;
    using engine::ShaderDesc;

    // A missing or empty texture drops out of the product, leaving the tint or the opacity as it
    // was. A mask red of 0.25 keeps 75% of the alpha.
    ShaderDesc mask = ShaderDesc::Custom([](const Fragment& f, const Material& m) {
        Color c = f.color * m.GetColor("_Color");
        if (const engine::Texture* t = m.FindTexture("_MainTex"); t && t->pixelCount()) c = c * t->Sample(f.uv);
        if (const engine::Texture* k = m.FindTexture("_MaskTex"); k && k->pixelCount())
            c.a *= 1.0f - k->Sample(f.uv).r;
        return c;
    });
    mask.Texture("_MainTex").Texture("_MaskTex").ColorProperty("_Color", Color::white());
    mask.Blend(BlendState::Alpha());
    engine::Shader::Register(kMask, mask);

    ShaderDesc brush = ShaderDesc::Textured(engine::draw::Swizzle{3, 3, 3, 3}).Int("_BlendOpValue", 0);
    brush.Blend(BlendState::Additive("_BlendOpValue"));
    engine::Shader::Register(kBrush, brush);

    ShaderDesc progress = ShaderDesc::Custom([](const Fragment&, const Material& m) {
        return Gray(MeanRed(m.FindTexture("_MainTex"), nullptr));
    });
    progress.Texture("_MainTex");
    engine::Shader::Register(kMaskProgress, progress);

    ShaderDesc cutOff = ShaderDesc::Custom([](const Fragment&, const Material& m) {
        // Fetched as a shared_ptr, not with FindTexture, because RedSumWhereOpaque takes one.
        auto source = m.GetTexture("_SourceTex");
        engine::Texture* maskTex = m.FindTexture("_MainTex");
        if (auto* sm = dynamic_cast<ScratchMask*>(maskTex); sm && source && source->pixelCount()) {
            ScratchMask::Masked r = sm->RedSumWhereOpaque(source);
            // A count of 0 falls back to the whole mask, the same rule as in MeanRed.
            return Gray(r.count > 0 ? Quantised(r.sum, r.count) : Quantised(sm->RedSum(), sm->pixelCount()));
        }
        return Gray(MeanRed(maskTex, source.get()));
    });
    cutOff.Texture("_MainTex").Texture("_SourceTex");
    engine::Shader::Register(kMaskProgressCutOff, cutOff);
}

namespace {
// The comma expression runs Register as this constant is initialised and then yields true, since
// Register itself returns nothing.
[[maybe_unused]] const bool g_registered = (ScratchShaders::Register(), true);
}

}  // namespace Vantrel
