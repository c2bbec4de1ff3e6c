/*
 * Turns image positions into textured quads in 0 to 1 mask space and draws them into the card's
 * mask through a command buffer. Holes and lines take the same path: Prepare checks the card and
 * picks the material, Append adds one quad per stamp, and Draw submits the mesh. A Plan travels
 * along that path and collects the box of texels touched, which Draw reports to the mask so that
 * it can re-measure only that part. CreateRenderTexture has to run first, as stamps and fills do
 * nothing while the card has no mask.
 */
#include "game/Core/ScratchCard/ScratchCardRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Shader.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/ScratchCard/ScratchMask.h"

namespace Vantrel {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Upper limit on cached stamp sizes. Reaching it empties the whole cache rather than dropping one
// entry.
constexpr size_t kMaxScaled = 32;

// Area-weighted resampling of a picture to w x h texels (each output texel
// averages the source area it covers).
std::shared_ptr<engine::Texture2D> Resample(const engine::Texture& src, int w, int h) {
    // One source texel and the share it contributes to an output texel. The shares of one output
    // texel add up to 1, apart from rounding.
    struct Tap {
        int index;
        float weight;
    };
    // Works out the shares along one axis. Going from 5 texels to 2, the step is 2.5: output 0
    // takes texels 0, 1 and 2 with weights 0.4, 0.4 and 0.2, and output 1 takes texels 2, 3 and 4
    // with 0.2, 0.4 and 0.4. When enlarging from 2 to 4, each output lies inside one source texel
    // and copies it with weight 1.
    auto taps = [](int from, int to) {
        std::vector<std::vector<Tap>> out(static_cast<size_t>(to));
        const double step = static_cast<double>(from) / to;
        for (int j = 0; j < to; ++j) {
            const double a = j * step, b = (j + 1) * step;
            // The test against `from` keeps the index inside the picture if rounding pushes the
            // last end point slightly past it.
            for (int i = static_cast<int>(std::floor(a)); i < static_cast<int>(std::ceil(b)) && i < from; ++i) {
                const double lo = std::max(a, static_cast<double>(i)), hi = std::min(b, static_cast<double>(i + 1));
                if (hi > lo) out[static_cast<size_t>(j)].push_back({i, static_cast<float>((hi - lo) / step)});
            }
        }
        return out;
    };
    const auto tx = taps(src.width(), w), ty = taps(src.height(), h);
    const engine::Color32* sp = src.pixels32();
    // Rows first, then columns.
    std::vector<float> rows(static_cast<size_t>(w) * src.height() * 4, 0.0f);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < w; ++x) {
            float* o = &rows[(static_cast<size_t>(y) * w + x) * 4];
            for (const Tap& t : tx[static_cast<size_t>(x)]) {
                // The four channels are read as consecutive bytes starting at r, so this relies on
                // the member layout of Color32.
                const uint8_t* p = &sp[static_cast<size_t>(y) * src.width() + t.index].r;
                for (int c = 0; c < 4; ++c) o[c] += p[c] * t.weight;
            }
        }
    auto out = std::make_shared<engine::Texture2D>(w, h);
    engine::Color32* dp = out->pixels32();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (const Tap& t : ty[static_cast<size_t>(y)]) {
                const float* r = &rows[(static_cast<size_t>(t.index) * w + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += r[c] * t.weight;
            }
            uint8_t* d = &dp[static_cast<size_t>(y) * w + x].r;
            // Rounding happens only here, since the row pass keeps floats. The clamp catches sums
            // that float error moves outside the byte range.
            for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(std::clamp(std::lround(acc[c]), 0L, 255L));
        }
    out->name = src.name + " (stamp)";
    return out;
}

}  // namespace

// What one draw call of stamps needs, worked out once per call.
struct ScratchCardRenderer::Plan {
    std::shared_ptr<engine::RenderTexture> mask;
    std::shared_ptr<engine::Material> material;
    bool snapped = false;   // whole texels with a resampled picture
    int w = 0, h = 0;       // stamp size in mask texels, when snapped
    // Size of the whole mask in texels.
    int mw = 0, mh = 0;
    // Texels the draw may change.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Set once at least one quad has been appended; ScratchLine uses it to skip an empty draw.
    bool any = false;
};

// Only stores the card and picture size. The mask comes from CreateRenderTexture.
ScratchCardRenderer::ScratchCardRenderer(ScratchCard& card, Vector2 size) : scratchCard(card), imageSize(size) {}

ScratchCardRenderer::~ScratchCardRenderer() { Release(); }

// Can be called more than once, since each step tolerates state that is already empty. The card's
// reference is dropped too, so later stamps stop in Prepare until a new mask is made.
void ScratchCardRenderer::Release() {
    if (scratchCard && scratchCard->RenderTexture) {
        scratchCard->RenderTexture->Release();
        scratchCard->RenderTexture.reset();
    }
    commandBuffer.Clear();
    meshHole.reset();
    meshLine.reset();
    scaled_.clear();
    stampMaterial_.reset();
}

void ScratchCardRenderer::CreateRenderTexture() {
    ScratchCard& card = *scratchCard;
    if (card.RenderTexture) card.RenderTexture->Release();
    card.RenderTexture.reset();
    // The numeric value of the quality setting is the divisor. With a value of 2, a 1001 x 500
    // picture gives a 500 x 250 mask, as fractions are cut off.
    const float q = static_cast<float>(static_cast<int>(card.RenderTextureQuality));
    const int w = static_cast<int>(imageSize.x / q), h = static_cast<int>(imageSize.y / q);
    if (w < 1 || h < 1) {
        engine::Log::Error(engine::Format("{0}: the surface picture is {1} x {2} pixels; the card has no mask",
                                          card.name(), imageSize.x, imageSize.y));
        // The old mask is already gone at this point, so the render target is cleared with it.
        rti = {};
        return;
    }
    auto mask = std::make_shared<ScratchMask>(w, h);
    mask->name = "ScratchCard mask";
    card.RenderTexture = mask;
    // The mask is a new object, so both materials have to be pointed at it or they would go on
    // referring to the released one.
    if (card.ScratchSurface) card.ScratchSurface->SetTexture("_MaskTex", mask);
    if (card.Progress) {
        card.Progress->SetTexture("_MainTex", mask);
        if (card.Progress->HasProperty(ScratchCard::SourceTexProperty) && card.ScratchSurface)
            card.Progress->SetTexture(ScratchCard::SourceTexProperty, card.ScratchSurface->mainTexture());
    }
    // Draw and FillRenderTextureWithColor bind this target, so it must change together with
    // card.RenderTexture.
    rti = engine::RenderTargetIdentifier(mask);
}

// Example: a 64 x 64 eraser at scale 1, centred on (256, 128) of a 512 x 256 picture, gives x =
// 224 / 512 = 0.4375, y = 96 / 256 = 0.375, width 0.125 and height 0.25. Without an eraser picture
// the result is a rectangle of zero size at the position.
Rect ScratchCardRenderer::StampRect(Vector2 p) const {
    const ScratchCard& card = *scratchCard;
    float tw = 0, th = 0;
    if (card.Eraser)
        if (auto t = card.Eraser->mainTexture()) tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    const float sx = card.BrushScale.x, sy = card.BrushScale.y;
    return {(p.x - tw / 2.0f * sx) / imageSize.x, (p.y - th / 2.0f * sy) / imageSize.y, sx * tw / imageSize.x,
            sy * th / imageSize.y};
}

bool ScratchCardRenderer::IsInBounds(const Rect& r) {
    auto in = [](float x, float y) { return x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f; };
    return in(r.x, r.y) || in(r.x + r.width, r.y) || in(r.x, r.y + r.height) || in(r.x + r.width, r.y + r.height);
}

std::shared_ptr<engine::Texture> ScratchCardRenderer::ScaledBrush(const std::shared_ptr<engine::Texture>& source, int w,
                                                                  int h) {
    if (w == source->width() && h == source->height()) return source;
    // The cache belongs to one picture in one version. The weak pointer does not keep that picture
    // alive, and the version number catches a change made to the same object.
    if (scaledSource_.lock() != source || scaledVersion_ != source->version()) {
        scaled_.clear();
        scaledSource_ = source;
        scaledVersion_ = source->version();
    }
    for (const Scaled& s : scaled_)
        if (s.w == w && s.h == h) return s.texture;
    if (scaled_.size() >= kMaxScaled) scaled_.clear();
    scaled_.push_back({w, h, Resample(*source, w, h)});
    return scaled_.back().texture;
}

bool ScratchCardRenderer::Prepare(Plan& plan) {
    if (!scratchCard) return false;
    ScratchCard& card = *scratchCard;
    if (!card.RenderTexture || !card.Eraser) return false;
    auto brush = card.Eraser->mainTexture();
    if (!brush || brush->pixelCount() == 0) return false;
    plan.mask = card.RenderTexture;
    plan.mw = plan.mask->width();
    plan.mh = plan.mask->height();
    // The box starts inverted, with its low corner at the mask size and its high corner at 0, so
    // the first min and max in Append replace both.
    plan.x0 = plan.mw;
    plan.y0 = plan.mh;
    const bool textured = card.Eraser->shader && card.Eraser->shader->desc().textured;
    if (!textured) {
        // Here snapped stays false, so Append uses the exact rectangle.
        plan.material = card.Eraser;
        return true;
    }
    // Every stamp of one call has the same size.
    const Rect r = StampRect({});
    plan.snapped = true;
    // Rounds to the nearest whole texel: a width of 0.1 on a 256 texel mask is 25.6 and becomes
    // 26.
    plan.w = static_cast<int>(std::floor(r.width * static_cast<float>(plan.mw) + 0.5f));
    plan.h = static_cast<int>(std::floor(r.height * static_cast<float>(plan.mh) + 0.5f));
    if (plan.w < 1 || plan.h < 1) return false;   // smaller than half a texel: covers no texel centre
    if (!stampMaterial_ || stampFrom_.lock() != card.Eraser || stampFromVersion_ != card.Eraser->version()) {
        // The resampled picture goes into a copy because StampRect takes the stamp size from the
        // card's own eraser picture. Replacing that one would change the size of the next stamp.
        // The copy is renewed when the card gets another eraser or the eraser's version changes.
        stampMaterial_ = std::make_shared<engine::Material>(*card.Eraser);
        stampFrom_ = card.Eraser;
        stampFromVersion_ = card.Eraser->version();
    }
    auto tex = ScaledBrush(brush, plan.w, plan.h);
    if (stampMaterial_->FindTexture("_MainTex") != tex.get()) stampMaterial_->SetMainTexture(tex);
    plan.material = stampMaterial_;
    return true;
}

void ScratchCardRenderer::Append(engine::Mesh& mesh, const Rect& r, Plan& plan) {
    const float mw = static_cast<float>(plan.mw), mh = static_cast<float>(plan.mh);
    float x0, y0, x1, y1;
    int px0, py0, px1, py1;
    if (plan.snapped) {
        // The first texel whose centre the rectangle covers.
        px0 = static_cast<int>(std::ceil(r.x * mw - 0.5f));
        py0 = static_cast<int>(std::ceil(r.y * mh - 0.5f));
        // The far edge is the near edge plus the fixed size and is not rounded by itself, so every
        // stamp matches the resampled picture texel for texel. With a left edge at 10.6 and w =
        // 32, px0 is ceil(10.1) = 11 and the stamp covers texels 11 to 42.
        px1 = px0 + plan.w;
        py1 = py0 + plan.h;
        x0 = static_cast<float>(px0) / mw, x1 = static_cast<float>(px1) / mw;
        y0 = static_cast<float>(py0) / mh, y1 = static_cast<float>(py1) / mh;
    } else {
        x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        // Unsnapped edges can fall inside a texel, so the reported box is one texel wider on each
        // side. A box that is too large costs only extra summing, while one that is too small
        // would leave sums out of date.
        px0 = static_cast<int>(std::floor(x0 * mw)) - 1, py0 = static_cast<int>(std::floor(y0 * mh)) - 1;
        px1 = static_cast<int>(std::ceil(x1 * mw)) + 1, py1 = static_cast<int>(std::ceil(y1 * mh)) + 1;
    }
    // Indices are relative to the vertices already present, which lets a line put many quads into
    // one mesh.
    const int base = mesh.vertexCount();
    mesh.vertices.insert(mesh.vertices.end(), {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}});
    mesh.uv.insert(mesh.uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    mesh.colors.insert(mesh.colors.end(), 4, Color::white());
    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    // The box may reach outside the mask here; ScratchMask::AfterWrite clips it.
    plan.x0 = std::min(plan.x0, px0);
    plan.y0 = std::min(plan.y0, py0);
    plan.x1 = std::max(plan.x1, px1);
    plan.y1 = std::max(plan.y1, py1);
    plan.any = true;
}

// BeforeWrite has to precede the draw and AfterWrite has to follow it, because both compare or
// record the mask's version. A mask of another type is drawn without this bookkeeping.
void ScratchCardRenderer::Draw(const std::shared_ptr<engine::Mesh>& mesh, Plan& plan) {
    auto* tracked = dynamic_cast<ScratchMask*>(plan.mask.get());
    if (tracked) tracked->BeforeWrite();
    commandBuffer.Clear();
    commandBuffer.SetViewProjectionOrtho01();
    commandBuffer.SetRenderTarget(rti);
    commandBuffer.DrawMesh(mesh, engine::Matrix4x4::identity(), plan.material);
    engine::Graphics::ExecuteCommandBuffer(commandBuffer);
    commandBuffer.Clear();   // holds no mesh or material between draws
    if (tracked) tracked->AfterWrite(plan.x0, plan.y0, plan.x1, plan.y1);
    IsScratched = true;
}

void ScratchCardRenderer::ScratchHole(Vector2 position) {
    const Rect r = StampRect(position);
    // Tested before Prepare, so a stamp off the card never causes a resampling.
    if (!IsInBounds(r)) return;
    Plan plan;
    if (!Prepare(plan)) return;
    if (!meshHole) meshHole = std::make_shared<engine::Mesh>();
    meshHole->Clear();
    Append(*meshHole, r, plan);
    Draw(meshHole, plan);
}

void ScratchCardRenderer::ScratchHoleCenter() {
    Plan plan;
    if (!Prepare(plan)) return;
    if (!meshHole) meshHole = std::make_shared<engine::Mesh>();
    meshHole->Clear();
    // A stamp larger than the picture in both directions has all four corners outside, which
    // IsInBounds would reject; at the centre it is still drawn.
    Append(*meshHole, StampRect({imageSize.x / 2.0f, imageSize.y / 2.0f}), plan);
    Draw(meshHole, plan);
}

void ScratchCardRenderer::ScratchLine(Vector2 startPosition, Vector2 endPosition) {
    if (!scratchCard) return;
    const int q = static_cast<int>(scratchCard->RenderTextureQuality);
    // The distance is cut to whole pixels and then divided as integers. A move of 25.7 pixels with
    // q = 2 gives 12 stamps, at 0/12 to 11/12 of the way and about 2.1 pixels apart. A move
    // shorter than q draws nothing.
    const int n = static_cast<int>(Vector2::Distance(startPosition, endPosition)) / q;
    if (n < 1) return;
    Plan plan;
    if (!Prepare(plan)) return;
    if (!meshLine) meshLine = std::make_shared<engine::Mesh>();
    meshLine->Clear();
    const Vector2 d = endPosition - startPosition;
    for (int i = 0; i < n; ++i) {
        const Rect r = StampRect(startPosition + d * (static_cast<float>(i) / static_cast<float>(n)));
        // Each stamp is tested alone, so a line that leaves the card keeps the part that lies on
        // it.
        if (IsInBounds(r)) Append(*meshLine, r, plan);
    }
    if (plan.any) Draw(meshLine, plan);
}

void ScratchCardRenderer::FillRenderTextureWithColor(Color color) {
    if (!scratchCard || !scratchCard->RenderTexture) return;
    auto* tracked = dynamic_cast<ScratchMask*>(scratchCard->RenderTexture.get());
    if (tracked) tracked->BeforeWrite();
    commandBuffer.Clear();
    commandBuffer.SetRenderTarget(rti);
    commandBuffer.ClearRenderTarget(false, true, color);
    engine::Graphics::ExecuteCommandBuffer(commandBuffer);
    commandBuffer.Clear();
    // The mask works out its sums from the fill value's red byte, so no texel has to be read back.
    if (tracked) tracked->AfterFill(engine::Color32::From(color).r);
}

}  // namespace Vantrel
