/*
 * Draws meshes and blits textures into render textures on the CPU, either at once or by replaying
 * a CommandBuffer. DrawMeshImpl projects vertices to fixed-point pixels, resolves the material
 * into a Program, and then takes the triangles in order: a pair that forms a plain rectangle goes
 * to FastStamp or FillRect, anything else to FillTriangle. Blits shade every target pixel in
 * BlitRows. Apart from the stamp, fragments reach the target through Write, compiled once per
 * blend kind. PrepareTexture must run before a textured Program is sampled. The fast-path switch,
 * the counters and the screen target are shared by all calls, while the scratch vectors are per
 * thread.
 */
#include "engine/draw/Graphics.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/draw/Kernels.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTexture.h"

namespace engine {

namespace {

struct GraphicsState {
    bool fast = true;
    DrawStats stats;
    // Held weakly, so being the screen target does not keep a texture alive; once its owner lets
    // go, lock() yields null.
    std::weak_ptr<RenderTexture> screen;
};
GraphicsState& State() {
    // Built on first use, so it is ready even when called from another file's static initialiser.
    static GraphicsState s;
    return s;
}

// Vertex positions snap to 1/256 pixel; coverage tests are exact integers.
constexpr int kSubBits = 8;
constexpr int64_t kSub = int64_t(1) << kSubBits;
constexpr int64_t kHalf = kSub / 2;
// Bounds the integer maths. Positions stay within 2^20 pixels, or 2^28 in 1/256 units, so
// differences reach at most 2^29, their products 2^58, and the difference of two products 2^59,
// which fits int64_t.
constexpr float kMaxPixel = float(1 << 20);

// A projected vertex. X and Y are in 1/256 pixel and mean something only when ok is set: the array
// is reused between draws, so a rejected vertex keeps old coordinates.
struct PixelVertex {
    int64_t X = 0, Y = 0;
    Vector2 uv;
    Color color;
    bool ok = false;
};

// Integer division truncates towards zero, which would round negative positions the wrong way.
// FloorDiv(-1, 256) is -((1 + 255) / 256) = -1 rather than 0. b must be positive.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// ------------------------------------------------------------ pixel maths --
// Fragments travel as four floats r, g, b, a in 0…255 units.

inline __m128 Unpack(uint32_t t) {
    // Interleaving with zero twice widens four bytes to four 32-bit integers. The lowest byte, red
    // in memory order, lands in lane 0.
    const __m128i z = _mm_setzero_si128();
    __m128i v = _mm_cvtsi32_si128(static_cast<int>(t));
    v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(v, z), z);
    return _mm_cvtepi32_ps(v);
}

// Clamped to 0…255 (NaN to 0) and rounded half up.
inline uint32_t Pack(__m128 v) {
    // The operand order matters: when a value is NaN, _mm_max_ps returns its second operand, here
    // zero.
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f));
    // Adding a half and truncating rounds correctly because the value is already non-negative:
    // 127.5 becomes 128.
    __m128i i = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
    i = _mm_packs_epi32(i, i);
    i = _mm_packus_epi16(i, i);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(i));
}

inline __m128 ToVec(Color c) { return _mm_setr_ps(c.r, c.g, c.b, c.a); }

inline int FloorInt(float f) {
    // The cast truncates towards zero, so a negative fraction needs one less: -0.25 casts to 0 and
    // gives -1. The input must fit an int, which is why callers apply Bound first.
    int i = static_cast<int>(f);
    return i - (f < static_cast<float>(i));
}

// Keeps int conversions in range; NaN goes to the low end.
inline float Bound(float f) { return f > 1e7f ? 1e7f : (f >= -1e7f ? f : -1e7f); }

// A texture as the inner loops read it.
struct TexView {
    // Not owned. It points at the texture's own pixels or at this thread's swizzled copy, which
    // the next swizzled PrepareTexture on the thread overwrites.
    const uint32_t* px = nullptr;
    int w = 0, h = 0;
    float fw = 0, fh = 0;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool point = false;

    // Bilinear between the four nearest texel centres (or the nearest texel).
    __m128 Sample(float u, float v) const {
        if (point) {
            int x = FloorInt(Bound(u * fw)), y = FloorInt(Bound(v * fh));
            // Most coordinates fall inside the texture, so WrapIndex is called only for those that
            // do not.
            if (x < 0 || x >= w) x = detail::WrapIndex(x, w, wrap);
            if (y < 0 || y >= h) y = detail::WrapIndex(y, h, wrap);
            return Unpack(px[static_cast<size_t>(y) * w + x]);
        }
        // Texel i has its centre at i + 0.5, hence the half subtracted. With w = 4 and u = 0.375,
        // tx is 1.5 - 0.5 = 1, so x0 is 1, fx is 0 and texel 1 comes back unchanged.
        float tx = Bound(u * fw - 0.5f), ty = Bound(v * fh - 0.5f);
        int x0 = FloorInt(tx), y0 = FloorInt(ty);
        float fx = tx - static_cast<float>(x0), fy = ty - static_cast<float>(y0);
        int xa = x0, xb = x0 + 1, ya = y0, yb = y0 + 1;
        // The two taps can leave the texture separately: at x0 = w - 1 only the second is outside.
        // Each is therefore wrapped by itself, not derived from the other.
        if (x0 < 0 || xb >= w) xa = detail::WrapIndex(x0, w, wrap), xb = detail::WrapIndex(x0 + 1, w, wrap);
        if (y0 < 0 || yb >= h) ya = detail::WrapIndex(y0, h, wrap), yb = detail::WrapIndex(y0 + 1, h, wrap);
        const uint32_t* r0 = px + static_cast<size_t>(ya) * w;
        const uint32_t* r1 = px + static_cast<size_t>(yb) * w;
        __m128 a = Unpack(r0[xa]), b = Unpack(r0[xb]), c = Unpack(r1[xa]), d = Unpack(r1[xb]);
        __m128 vfx = _mm_set1_ps(fx), vfy = _mm_set1_ps(fy);
        __m128 top = _mm_add_ps(a, _mm_mul_ps(_mm_sub_ps(b, a), vfx));
        __m128 bottom = _mm_add_ps(c, _mm_mul_ps(_mm_sub_ps(d, c), vfx));
        return _mm_add_ps(top, _mm_mul_ps(_mm_sub_ps(bottom, top), vfy));
    }
};

// ------------------------------------------------------------------ blend --

enum class BlendKind { Replace, AddSaturate, SubtractSaturate, Alpha, Generic };

// Recognises the blends that have a dedicated loop. The op is tested along with the factors, so
// Min or Max with One and One still goes to Generic, as does any other combination.
BlendKind KindOf(const BlendState& b) {
    using F = BlendFactor;
    if (b.op == BlendOp::Add && b.src == F::One && b.dst == F::Zero) return BlendKind::Replace;
    if (b.src == F::One && b.dst == F::One) {
        if (b.op == BlendOp::Add) return BlendKind::AddSaturate;
        if (b.op == BlendOp::ReverseSubtract) return BlendKind::SubtractSaturate;
    }
    if (b.op == BlendOp::Add && b.src == F::SrcAlpha && b.dst == F::OneMinusSrcAlpha) return BlendKind::Alpha;
    return BlendKind::Generic;
}

// s and d are whole colours in 0…1 and c is the channel being blended. For c = 3 the colour
// factors therefore read alpha.
float Factor(BlendFactor f, const float* s, const float* d, int c) {
    switch (f) {
        case BlendFactor::Zero: return 0.0f;
        case BlendFactor::One: return 1.0f;
        case BlendFactor::SrcColor: return s[c];
        case BlendFactor::OneMinusSrcColor: return 1.0f - s[c];
        case BlendFactor::SrcAlpha: return s[3];
        case BlendFactor::OneMinusSrcAlpha: return 1.0f - s[3];
        case BlendFactor::DstColor: return d[c];
        case BlendFactor::OneMinusDstColor: return 1.0f - d[c];
        case BlendFactor::DstAlpha: return d[3];
        case BlendFactor::OneMinusDstAlpha: return 1.0f - d[3];
    }
    return 0.0f;
}

// Any factors and op, in 0…1 units.
uint32_t BlendGeneric(const BlendState& b, uint32_t dst, __m128 frag) {
    alignas(16) float s[4];
    // The fragment may lie outside 0…255 after tinting or a custom program. It is clamped before
    // the factors are taken, so that One minus a source value cannot go negative.
    _mm_store_ps(s, _mm_mul_ps(_mm_min_ps(_mm_max_ps(frag, _mm_setzero_ps()), _mm_set1_ps(255.0f)),
                               _mm_set1_ps(1.0f / 255.0f)));
    alignas(16) float d[4];
    _mm_store_ps(d, _mm_mul_ps(Unpack(dst), _mm_set1_ps(1.0f / 255.0f)));
    alignas(16) float r[4];
    for (int c = 0; c < 4; ++c) {
        float sv = s[c] * Factor(b.src, s, d, c), dv = d[c] * Factor(b.dst, s, d, c);
        switch (b.op) {
            case BlendOp::Subtract: r[c] = sv - dv; break;
            case BlendOp::ReverseSubtract: r[c] = dv - sv; break;
            // Min and Max compare the plain colours and ignore both factors.
            case BlendOp::Min: r[c] = std::min(s[c], d[c]); break;
            case BlendOp::Max: r[c] = std::max(s[c], d[c]); break;
            case BlendOp::Add:
            default: r[c] = sv + dv; break;
        }
    }
    // Pack clamps the result: a negative difference becomes 0 and a sum above one becomes 255.
    return Pack(_mm_mul_ps(_mm_load_ps(r), _mm_set1_ps(255.0f)));
}

// One fragment into one texel. One-one blends work on the fragment rounded
// to 8 bits, so a texel drawn at its own centre adds exactly its bytes.
template <BlendKind K>
inline void Write(uint32_t& dst, __m128 frag, const BlendState& b) {
    if constexpr (K == BlendKind::Replace) {
        dst = Pack(frag);
    } else if constexpr (K == BlendKind::AddSaturate) {
        // Saturating addition on the separate bytes: 200 + 100 stops at 255 and does not carry
        // into the next channel.
        dst = static_cast<uint32_t>(_mm_cvtsi128_si32(
            _mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(dst)), _mm_cvtsi32_si128(static_cast<int>(Pack(frag))))));
    } else if constexpr (K == BlendKind::SubtractSaturate) {
        // Takes the fragment away from what is already in the target, stopping at 0.
        dst = static_cast<uint32_t>(_mm_cvtsi128_si32(
            _mm_subs_epu8(_mm_cvtsi32_si128(static_cast<int>(dst)), _mm_cvtsi32_si128(static_cast<int>(Pack(frag))))));
    } else if constexpr (K == BlendKind::Alpha) {
        __m128 s = _mm_min_ps(_mm_max_ps(frag, _mm_setzero_ps()), _mm_set1_ps(255.0f));
        // Source alpha is spread to all four lanes, so the alpha channel is blended by the same
        // formula as the colours. A source alpha of 0.5 over an opaque texel leaves 0.5 * 0.5 + 1
        // * 0.5 = 0.75.
        __m128 a = _mm_mul_ps(_mm_shuffle_ps(s, s, _MM_SHUFFLE(3, 3, 3, 3)), _mm_set1_ps(1.0f / 255.0f));
        __m128 d = Unpack(dst);
        dst = Pack(_mm_add_ps(_mm_mul_ps(s, a), _mm_mul_ps(d, _mm_sub_ps(_mm_set1_ps(1.0f), a))));
    } else {
        dst = BlendGeneric(b, dst, frag);
    }
}

// ---------------------------------------------------------------- program --

thread_local std::vector<uint32_t> t_swizzled;

// What one draw needs from its material, resolved once.
struct Program {
    // Borrowed, like desc and mainTex, so the material has to outlive the Program.
    const Material* material = nullptr;
    const ShaderDesc* desc = nullptr;   // null: textured, opaque
    bool textured = true;
    draw::Swizzle swizzle = draw::kSwizzleRGBA;
    const Texture* mainTex = nullptr;
    TexView tex;
    Color tint = Color::white();
    BlendState blend;
    BlendKind kind = BlendKind::Replace;

    explicit Program(const Material& m) : material(&m), blend(m.blendState()) {
        if (m.shader) desc = &m.shader->desc();
        // A material without a shader counts as textured.
        textured = !desc || desc->textured;
        if (desc) swizzle = desc->swizzle;
        mainTex = m.FindTexture("_MainTex");
        // A texture without pixels is treated as no texture, so later code only has to test for
        // null.
        if (mainTex && mainTex->pixelCount() == 0) mainTex = nullptr;
        tint = m.GetColor("_Color");
        kind = KindOf(blend);
    }
    // Readies the texture for the inner loops (a swizzled copy when needed).
    void PrepareTexture() {
        if (!textured || !mainTex) return;
        tex.px = reinterpret_cast<const uint32_t*>(mainTex->pixels32());
        tex.w = mainTex->width();
        tex.h = mainTex->height();
        tex.fw = static_cast<float>(tex.w);
        tex.fh = static_cast<float>(tex.h);
        tex.wrap = mainTex->wrapMode;
        tex.point = mainTex->filterMode == FilterMode::Point;
        // The reordering is done for the whole texture up front so that the samplers need no
        // per-pixel work. The cost grows with the texture size, which is why DrawMeshImpl puts
        // this call off until a general path is needed.
        if (swizzle != draw::kSwizzleRGBA) {
            size_t n = mainTex->pixelCount();
            t_swizzled.resize(n);
            const Color32* src = mainTex->pixels32();
            for (size_t i = 0; i < n; ++i) {
                const uint8_t* b = &src[i].r;
                // Output channel i takes source channel swizzle[i]; {2, 1, 0, 3}, for instance,
                // would exchange red and blue.
                t_swizzled[i] = uint32_t(b[swizzle[0]]) | uint32_t(b[swizzle[1]]) << 8 | uint32_t(b[swizzle[2]]) << 16 |
                                uint32_t(b[swizzle[3]]) << 24;
            }
            tex.px = t_swizzled.data();
        }
    }
    // colour: vertex colour times tint, 0…1.
    __m128 ShadeTextured(Vector2 uv, __m128 colour) const {
        // Without a texture the sample is white, so the result is the colour alone, in 0…255
        // units.
        __m128 t = mainTex ? tex.Sample(uv.x, uv.y) : _mm_set1_ps(255.0f);
        return _mm_mul_ps(t, colour);
    }
    __m128 ShadeCustom(Vector2 uv, Color vc, int x, int y) const {
        // A shader program receives the vertex colour untinted, together with the material; the
        // tint is applied here only in the fallback. Its result is taken as 0…1 and scaled to the
        // units Write expects.
        Color c = desc && desc->program ? desc->program(Fragment{uv, vc, x, y}, *material) : vc * tint;
        return _mm_mul_ps(ToVec(c), _mm_set1_ps(255.0f));
    }
};

struct Target {
    // Borrowed pixels in rows of w with no padding. Row 0 is the bottom one, as a y of -1 after
    // the divide by w projects to it.
    uint32_t* px;
    int w, h;
};

// --------------------------------------------------------- general path --

struct Edge {
    int64_t ax, ay, dx, dy, bias;
    // Cross product of the edge with the vector to the point: zero on the line, positive to the
    // left of the direction of travel with y up. That is the inside of a triangle whose area is
    // positive.
    int64_t At(int64_t px, int64_t py) const { return dx * (py - ay) - dy * (px - ax); }
};

// A pixel centre on an edge belongs to the triangle that owns that edge;
// the two triangles on either side see it in opposite directions.
Edge MakeEdge(const PixelVertex& p, const PixelVertex& q) {
    int64_t dx = q.X - p.X, dy = q.Y - p.Y;
    // In a triangle of positive area this picks the left edges, which run downwards, and the level
    // bottom edge, which runs right. The bias turns the test into w >= 0 for owned edges and w >=
    // 1, meaning strictly inside, for the others, so a shared edge is neither drawn twice nor left
    // open.
    bool owned = dy < 0 || (dy == 0 && dx > 0);
    return Edge{p.X, p.Y, dx, dy, owned ? 0 : 1};
}

template <BlendKind K, bool kTextured>
void FillTriangleT(const Target& t, const PixelVertex& v0, const PixelVertex& v1, const PixelVertex& v2, int64_t area,
                   int64_t x0, int64_t x1, int64_t y0, int64_t y1, const Program& prog) {
    // Each edge is the one opposite the vertex of the same number, so its value divided by the
    // area is that vertex's weight.
    const Edge e0 = MakeEdge(v1, v2), e1 = MakeEdge(v2, v0), e2 = MakeEdge(v0, v1);
    const float inv = 1.0f / static_cast<float>(area);
    // With one colour at all three corners the per-pixel interpolation can be skipped.
    const bool flat = v0.color == v1.color && v1.color == v2.color;
    const __m128 tint = ToVec(prog.tint);
    const __m128 flatColour = _mm_mul_ps(ToVec(v0.color), tint);
    // Moving one pixel right adds kSub to px, which lowers an edge value by dy * kSub. The inner
    // loop subtracts this step instead of evaluating the edge again, and stays exact because it is
    // all integer.
    const int64_t s0 = e0.dy * kSub, s1 = e1.dy * kSub, s2 = e2.dy * kSub;

    for (int64_t y = y0; y <= y1; ++y) {
        int64_t py = y * kSub + kHalf, px = x0 * kSub + kHalf;
        int64_t w0 = e0.At(px, py), w1 = e1.At(px, py), w2 = e2.At(px, py);
        uint32_t* row = t.px + static_cast<size_t>(y) * t.w;
        for (int64_t x = x0; x <= x1; ++x, w0 -= s0, w1 -= s1, w2 -= s2) {
            if (w0 < e0.bias || w1 < e1.bias || w2 < e2.bias) continue;
            float l0 = static_cast<float>(w0) * inv, l1 = static_cast<float>(w1) * inv, l2 = static_cast<float>(w2) * inv;
            // Weights are linear in pixel space. PixelVertex keeps no w, so texture coordinates
            // and colours are not perspective-corrected.
            Vector2 uv{l0 * v0.uv.x + l1 * v1.uv.x + l2 * v2.uv.x, l0 * v0.uv.y + l1 * v1.uv.y + l2 * v2.uv.y};
            __m128 frag;
            if constexpr (kTextured) {
                __m128 colour = flatColour;
                if (!flat) colour = _mm_mul_ps(ToVec(v0.color * l0 + v1.color * l1 + v2.color * l2), tint);
                frag = prog.ShadeTextured(uv, colour);
            } else {
                Color vc = flat ? v0.color : v0.color * l0 + v1.color * l1 + v2.color * l2;
                frag = prog.ShadeCustom(uv, vc, static_cast<int>(x), static_cast<int>(y));
            }
            Write<K>(row[x], frag, prog.blend);
        }
    }
}

template <BlendKind K>
void FillTriangleK(bool textured, const Target& t, const PixelVertex& v0, const PixelVertex& v1, const PixelVertex& v2,
                   int64_t area, int64_t x0, int64_t x1, int64_t y0, int64_t y1, const Program& prog) {
    // Turns the run-time flag into a template argument, so the pixel loop holds no branch on it.
    if (textured) FillTriangleT<K, true>(t, v0, v1, v2, area, x0, x1, y0, y1, prog);
    else FillTriangleT<K, false>(t, v0, v1, v2, area, x0, x1, y0, y1, prog);
}

// Fills one triangle (any winding) by the general path.
void FillTriangle(const Target& t, const PixelVertex& a, const PixelVertex& bIn, const PixelVertex& cIn,
                  const Program& prog) {
    const PixelVertex* v0 = &a;
    const PixelVertex* v1 = &bIn;
    const PixelVertex* v2 = &cIn;
    // Twice the signed area in squared 1/256 units. Zero means the corners lie on one line, so
    // nothing is covered and the later division by area is avoided.
    int64_t area = (v1->X - v0->X) * (v2->Y - v0->Y) - (v2->X - v0->X) * (v1->Y - v0->Y);
    if (area == 0) return;
    // Swapping two corners reverses the winding. MakeEdge and the inside test both rely on a
    // positive area.
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    int64_t minX = std::min({v0->X, v1->X, v2->X}), maxX = std::max({v0->X, v1->X, v2->X});
    int64_t minY = std::min({v0->Y, v1->Y, v2->Y}), maxY = std::max({v0->Y, v1->Y, v2->Y});
    // First and last pixels whose centres fall within the bounds, clipped to the target. A
    // triangle spanning X = 256 to 512 gives ceil(0.5) = 1 and floor(1.5) = 1, so only column 1 is
    // visited.
    int64_t x0 = std::max<int64_t>(0, CeilDiv(minX - kHalf, kSub));
    int64_t x1 = std::min<int64_t>(t.w - 1, FloorDiv(maxX - kHalf, kSub));
    int64_t y0 = std::max<int64_t>(0, CeilDiv(minY - kHalf, kSub));
    int64_t y1 = std::min<int64_t>(t.h - 1, FloorDiv(maxY - kHalf, kSub));
    if (x0 > x1 || y0 > y1) return;
    const bool tx = prog.textured;
    switch (prog.kind) {
        case BlendKind::Replace: FillTriangleK<BlendKind::Replace>(tx, t, *v0, *v1, *v2, area, x0, x1, y0, y1, prog); break;
        case BlendKind::AddSaturate: FillTriangleK<BlendKind::AddSaturate>(tx, t, *v0, *v1, *v2, area, x0, x1, y0, y1, prog); break;
        case BlendKind::SubtractSaturate: FillTriangleK<BlendKind::SubtractSaturate>(tx, t, *v0, *v1, *v2, area, x0, x1, y0, y1, prog); break;
        case BlendKind::Alpha: FillTriangleK<BlendKind::Alpha>(tx, t, *v0, *v1, *v2, area, x0, x1, y0, y1, prog); break;
        case BlendKind::Generic: FillTriangleK<BlendKind::Generic>(tx, t, *v0, *v1, *v2, area, x0, x1, y0, y1, prog); break;
    }
}

// ------------------------------------------------------------ rectangles --

// A quad of two triangles covering an axis-aligned rectangle whose u follows
// x alone and v follows y alone, in one flat vertex colour.
struct RectQuad {
    int64_t X0, X1, Y0, Y1;   // fixed point, X0 < X1, Y0 < Y1
    // Unlike the positions these are not ordered: uL is greater than uR for a mirrored image.
    float uL, uR, vB, vT;     // at the left, right, bottom, top edges
    Color color;
};

bool AsRect(const PixelVertex* pv, const int* idx, RectQuad& r) {
    // Two triangles sharing exactly two vertices, which must be opposite corners.
    const int a[3] = {idx[0], idx[1], idx[2]}, b[3] = {idx[3], idx[4], idx[5]};
    if (a[0] == a[1] || a[1] == a[2] || a[0] == a[2] || b[0] == b[1] || b[1] == b[2] || b[0] == b[2]) return false;
    int shared = 0, onlyB = -1;
    // Corners are matched by index, not by position. A quad that repeats its vertices instead of
    // sharing them is drawn as two triangles.
    for (int i : a) shared += (i == b[0] || i == b[1] || i == b[2]);
    if (shared != 2) return false;
    for (int i : b)
        if (i != a[0] && i != a[1] && i != a[2]) onlyB = i;
    const int corners[4] = {a[0], a[1], a[2], onlyB};
    int64_t minX = pv[a[0]].X, maxX = minX, minY = pv[a[0]].Y, maxY = minY;
    for (int c : corners) {
        minX = std::min(minX, pv[c].X), maxX = std::max(maxX, pv[c].X);
        minY = std::min(minY, pv[c].Y), maxY = std::max(maxY, pv[c].Y);
    }
    // A rectangle without width or height is refused, which also keeps Along from dividing by
    // zero.
    if (minX == maxX || minY == maxY) return false;
    // The four corners, each once, in one colour.
    bool seen[4] = {};
    bool unset[4] = {true, true, true, true};
    float edge[4] = {};   // uL, uR, vB, vT
    // The first corner on an edge records its texture coordinate, and the second must match it
    // exactly. This is what makes u depend on x alone and v on y alone.
    auto same = [&](int slot, float value) {
        if (unset[slot]) {
            edge[slot] = value;
            unset[slot] = false;
            return true;
        }
        return edge[slot] == value;
    };
    for (int c : corners) {
        const PixelVertex& v = pv[c];
        // k is 0 for left and 1 for right, l is 0 for bottom and 1 for top, and -1 marks a vertex
        // that is not at a corner of the bounds. The slot k + 2 * l numbers the corners, so right
        // and top gives 3, and seen refuses two vertices in one slot.
        int k = v.X == minX ? 0 : (v.X == maxX ? 1 : -1), l = v.Y == minY ? 0 : (v.Y == maxY ? 1 : -1);
        if (k < 0 || l < 0 || seen[k + 2 * l] || !(v.color == pv[corners[0]].color)) return false;
        seen[k + 2 * l] = true;
        if (!same(k, v.uv.x) || !same(2 + l, v.uv.y)) return false;
    }
    r = {minX, maxX, minY, maxY, edge[0], edge[1], edge[2], edge[3], pv[corners[0]].color};
    return true;
}

// Pixels whose centres lie in [X0, X1) x [Y0, Y1), clipped to the target:
// the same pixels the two triangles cover.
struct PixelSpan {
    int64_t x0, x1, y0, y1;   // x1, y1 exclusive
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};
PixelSpan SpanOf(const RectQuad& r, const Target& t) {
    // Rounding up at both ends gives an exclusive upper bound. For X0 = 256 and X1 = 768 the
    // limits are ceil(0.5) = 1 and ceil(2.5) = 3, so columns 1 and 2 are filled, and a neighbour
    // starting at 768 begins with column 3.
    return {std::max<int64_t>(0, CeilDiv(r.X0 - kHalf, kSub)), std::min<int64_t>(t.w, CeilDiv(r.X1 - kHalf, kSub)),
            std::max<int64_t>(0, CeilDiv(r.Y0 - kHalf, kSub)), std::min<int64_t>(t.h, CeilDiv(r.Y1 - kHalf, kSub))};
}

// Texture coordinate at the centre of pixel i along one axis of the rectangle.
inline float Along(int64_t i, int64_t lo, int64_t hi, float a, float b) {
    // How far the pixel centre lies from lo to hi. For an edge pair 0 and 1024, pixel 1 gives (256
    // + 128) / 1024 = 0.375.
    float s = (static_cast<float>(i * kSub + kHalf - lo)) / static_cast<float>(hi - lo);
    return a + (b - a) * s;
}

// Bilinear taps along one axis: texel indices (wrapped) and the weight of the second.
struct Taps {
    int a, b;
    float f;
};
// The one-axis half of TexView::Sample. The two have to agree, or rectangles and triangles would
// sample the same texture differently.
inline Taps TapsOf(float coord, int n, float fn, TextureWrapMode wrap, bool point) {
    if (point) {
        int i = FloorInt(Bound(coord * fn));
        if (i < 0 || i >= n) i = detail::WrapIndex(i, n, wrap);
        // Equal taps with weight zero let the bilinear loop serve point filtering without a branch
        // of its own.
        return {i, i, 0.0f};
    }
    float tc = Bound(coord * fn - 0.5f);
    int i = FloorInt(tc);
    float f = tc - static_cast<float>(i);
    int a = i, b = i + 1;
    if (i < 0 || b >= n) a = detail::WrapIndex(i, n, wrap), b = detail::WrapIndex(i + 1, n, wrap);
    return {a, b, f};
}

// Scratch kept between calls to save allocations; the contents belong to the FillRectT call in
// progress.
thread_local std::vector<Taps> t_columns;
thread_local std::vector<float> t_us;

// The general path for rectangles: bilinear at every pixel centre.
template <BlendKind K, bool kTextured>
void FillRectT(const Target& t, const RectQuad& r, const PixelSpan& sp, const Program& prog) {
    const int64_t nx = sp.x1 - sp.x0;
    const __m128 colour = _mm_mul_ps(ToVec(r.color), ToVec(prog.tint));
    if constexpr (kTextured) {
        // With nothing to sample every pixel gets the same fragment, so it is worked out once.
        if (!prog.mainTex) {
            const __m128 frag = _mm_mul_ps(_mm_set1_ps(255.0f), colour);
            for (int64_t y = sp.y0; y < sp.y1; ++y) {
                uint32_t* row = t.px + static_cast<size_t>(y) * t.w;
                for (int64_t x = sp.x0; x < sp.x1; ++x) Write<K>(row[x], frag, prog.blend);
            }
            return;
        }
        const TexView& tv = prog.tex;
        auto& cols = t_columns;
        cols.resize(static_cast<size_t>(nx));
        // u depends on x alone, so the column taps are computed once and reused for every row.
        for (int64_t i = 0; i < nx; ++i)
            cols[static_cast<size_t>(i)] = TapsOf(Along(sp.x0 + i, r.X0, r.X1, r.uL, r.uR), tv.w, tv.fw, tv.wrap, tv.point);
        for (int64_t y = sp.y0; y < sp.y1; ++y) {
            const Taps ty = TapsOf(Along(y, r.Y0, r.Y1, r.vB, r.vT), tv.h, tv.fh, tv.wrap, tv.point);
            const uint32_t* r0 = tv.px + static_cast<size_t>(ty.a) * tv.w;
            const uint32_t* r1 = tv.px + static_cast<size_t>(ty.b) * tv.w;
            const __m128 vfy = _mm_set1_ps(ty.f);
            // This row pointer already includes sp.x0 and is indexed by i; the untextured branches
            // index theirs by the absolute x.
            uint32_t* row = t.px + static_cast<size_t>(y) * t.w + sp.x0;
            for (int64_t i = 0; i < nx; ++i) {
                const Taps& c = cols[static_cast<size_t>(i)];
                __m128 a = Unpack(r0[c.a]), b = Unpack(r0[c.b]), d = Unpack(r1[c.a]), e = Unpack(r1[c.b]);
                __m128 vfx = _mm_set1_ps(c.f);
                __m128 top = _mm_add_ps(a, _mm_mul_ps(_mm_sub_ps(b, a), vfx));
                __m128 bottom = _mm_add_ps(d, _mm_mul_ps(_mm_sub_ps(e, d), vfx));
                __m128 texel = _mm_add_ps(top, _mm_mul_ps(_mm_sub_ps(bottom, top), vfy));
                Write<K>(row[i], _mm_mul_ps(texel, colour), prog.blend);
            }
        }
    } else {
        auto& us = t_us;
        us.resize(static_cast<size_t>(nx));
        for (int64_t i = 0; i < nx; ++i) us[static_cast<size_t>(i)] = Along(sp.x0 + i, r.X0, r.X1, r.uL, r.uR);
        for (int64_t y = sp.y0; y < sp.y1; ++y) {
            const float v = Along(y, r.Y0, r.Y1, r.vB, r.vT);
            uint32_t* row = t.px + static_cast<size_t>(y) * t.w;
            for (int64_t i = 0; i < nx; ++i) {
                int64_t x = sp.x0 + i;
                Write<K>(row[x], prog.ShadeCustom({us[static_cast<size_t>(i)], v}, r.color, static_cast<int>(x), static_cast<int>(y)),
                         prog.blend);
            }
        }
    }
}

template <BlendKind K>
void FillRectK(const Target& t, const RectQuad& r, const PixelSpan& sp, const Program& prog) {
    if (prog.textured) FillRectT<K, true>(t, r, sp, prog);
    else FillRectT<K, false>(t, r, sp, prog);
}

void FillRect(const Target& t, const RectQuad& r, const Program& prog) {
    PixelSpan sp = SpanOf(r, t);
    // A rectangle wholly outside the target ends here, before nx is used as a buffer size.
    if (sp.empty()) return;
    switch (prog.kind) {
        case BlendKind::Replace: FillRectK<BlendKind::Replace>(t, r, sp, prog); break;
        case BlendKind::AddSaturate: FillRectK<BlendKind::AddSaturate>(t, r, sp, prog); break;
        case BlendKind::SubtractSaturate: FillRectK<BlendKind::SubtractSaturate>(t, r, sp, prog); break;
        case BlendKind::Alpha: FillRectK<BlendKind::Alpha>(t, r, sp, prog); break;
        case BlendKind::Generic: FillRectK<BlendKind::Generic>(t, r, sp, prog); break;
    }
}

// ------------------------------------------------------------- fast path --

// The stamp the fast path takes: whole pixels, one texel per pixel, inside
// the texture, white, untinted. Stamped with saturating byte arithmetic,
// which is what the bilinear path gives at texel centres.
bool FastStamp(const Target& t, const RectQuad& r, const Program& prog, draw::StampOp op) {
    // Or-ing the four edges lets one mask test them all: any edge off a whole pixel leaves a bit
    // in the low 8.
    if ((r.X0 | r.X1 | r.Y0 | r.Y1) & (kSub - 1)) return false;
    if (!(r.color == Color::white())) return false;
    // Dereferenced without a test, so the caller must have checked mainTex, as fastOk does.
    const Texture& tex = *prog.mainTex;
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    const float txL = r.uL * tw, txR = r.uR * tw, tyB = r.vB * th, tyT = r.vT * th;
    if (txL != std::floor(txL) || tyB != std::floor(tyB)) return false;
    const int64_t pw = (r.X1 - r.X0) / kSub, ph = (r.Y1 - r.Y0) / kSub;
    // One texel per pixel in both directions. For a 64-wide texture, u from 0 to 0.25 spans 16
    // texels and needs a rectangle 16 pixels wide; a mirrored one gives a negative span and fails.
    if (txR - txL != static_cast<float>(pw) || tyT - tyB != static_cast<float>(ph)) return false;
    if (txL < 0 || tyB < 0 || txR > tw || tyT > th) return false;
    PixelSpan sp = SpanOf(r, t);
    if (!sp.empty()) {
        // Clipping at the left or bottom has to move the source by the same amount. A rectangle
        // starting at pixel -3 with txL = 8 is clipped to column 0 and reads from texel 8 + 3 =
        // 11.
        int64_t sx = static_cast<int64_t>(txL) + (sp.x0 - r.X0 / kSub), sy = static_cast<int64_t>(tyB) + (sp.y0 - r.Y0 / kSub);
        // Reads the texture directly and passes the swizzle along, because PrepareTexture may not
        // have run on this path.
        draw::StampBlock(reinterpret_cast<Color32*>(t.px) + sp.y0 * t.w + sp.x0, t.w, tex.pixels32() + sy * tex.width() + sx,
                         tex.width(), static_cast<int>(sp.x1 - sp.x0), static_cast<int>(sp.y1 - sp.y0), op, prog.swizzle);
    }
    // Also true when everything was clipped away: the quad has been dealt with and must not go on
    // to FillRect.
    return true;
}

// ------------------------------------------------------------------ draws --

thread_local std::vector<PixelVertex> t_vertices;

void DrawMeshImpl(RenderTexture& target, const Mesh& mesh, const Matrix4x4& mvp, const Material& material) {
    auto& st = State();
    // Counted before any check, so a rejected or empty mesh still counts as a draw call.
    ++st.stats.drawCalls;
    // Below, uv, colors and the projected vertices are indexed without bounds checks, so an
    // inconsistent mesh has to be stopped here.
    std::string bad = mesh.Validate();
    if (!bad.empty()) {
        Log::Error(Format("DrawMesh: {0}; nothing drawn", bad));
        return;
    }
    if (mesh.triangles.empty()) return;
    // Must come before the pixel pointer and the size are taken for Target.
    if (!target.IsCreated()) target.Create();
    Target t{reinterpret_cast<uint32_t*>(target.pixels32()), target.width(), target.height()};
    const float W = static_cast<float>(t.w), H = static_cast<float>(t.h);

    auto& pv = t_vertices;
    pv.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        Vector4 c = mvp.Multiply({p.x, p.y, p.z, 1.0f});
        PixelVertex& v = pv[i];
        v.uv = mesh.uv.empty() ? Vector2{} : mesh.uv[i];
        v.color = mesh.colors.empty() ? Color::white() : mesh.colors[i];
        v.ok = false;
        // Written as a negation so that a NaN w is rejected as well. There is no clipping against
        // the near plane: a triangle with a vertex at or behind the eye is left out whole.
        if (!(c.w > 0.0f)) continue;
        // Maps -1…1 to 0…W and 0…H. In a target 640 wide, x / w = 0 lands at 320.
        float sx = (c.x / c.w * 0.5f + 0.5f) * W, sy = (c.y / c.w * 0.5f + 0.5f) * H;
        if (!std::isfinite(sx) || !std::isfinite(sy)) continue;
        // Keeps far-off vertices within the range the integer edge maths allows, at the price of
        // bending triangles that reach beyond it.
        sx = Mathf::Clamp(sx, -kMaxPixel, kMaxPixel);
        sy = Mathf::Clamp(sy, -kMaxPixel, kMaxPixel);
        v.X = std::llround(static_cast<double>(sx) * kSub);
        v.Y = std::llround(static_cast<double>(sy) * kSub);
        v.ok = true;
    }

    Program prog(material);
    // Only the conditions that hold for the whole draw are settled here; FastStamp tests those
    // that depend on the quad.
    const bool fastOk = st.fast && prog.textured && prog.mainTex && prog.tint == Color::white() &&
                        (prog.kind == BlendKind::AddSaturate || prog.kind == BlendKind::SubtractSaturate);
    // For other blend kinds this value is meaningless, but fastOk is then false and it goes
    // unused.
    const draw::StampOp op = prog.kind == BlendKind::AddSaturate ? draw::StampOp::AddSaturate : draw::StampOp::SubtractSaturate;
    // Preparation waits for the first primitive that needs it, so a mesh drawn entirely by stamps
    // never pays for a swizzled copy.
    bool prepared = false;

    const int* idx = mesh.triangles.data();
    const size_t n = mesh.triangles.size();
    size_t i = 0;
    while (i < n) {
        RectQuad rect;
        // Looks at the next six indices as one quad. If that fails only three are consumed, so a
        // quad may start at any triangle of the list.
        if (i + 6 <= n && pv[idx[i]].ok && pv[idx[i + 1]].ok && pv[idx[i + 2]].ok && pv[idx[i + 3]].ok &&
            pv[idx[i + 4]].ok && pv[idx[i + 5]].ok && AsRect(pv.data(), idx + i, rect)) {
            if (fastOk && FastStamp(t, rect, prog, op)) {
                ++st.stats.fastQuads;
            } else {
                if (!prepared) prog.PrepareTexture(), prepared = true;
                FillRect(t, rect, prog);
                ++st.stats.generalQuads;
            }
            i += 6;
            continue;
        }
        const PixelVertex &a = pv[idx[i]], &b = pv[idx[i + 1]], &c = pv[idx[i + 2]];
        if (a.ok && b.ok && c.ok) {
            if (!prepared) prog.PrepareTexture(), prepared = true;
            FillTriangle(t, a, b, c, prog);
            ++st.stats.generalTriangles;
        }
        i += 3;
    }
    target.MarkChanged();
}

template <BlendKind K>
void BlitRows(const Target& t, const Program& prog) {
    // Pixel centres divided by the target size, so the whole source is stretched over the whole
    // target. Two columns sample u = 0.25 and u = 0.75.
    const float iw = 1.0f / static_cast<float>(t.w), ih = 1.0f / static_cast<float>(t.h);
    const __m128 colour = ToVec(prog.tint);
    for (int y = 0; y < t.h; ++y) {
        uint32_t* row = t.px + static_cast<size_t>(y) * t.w;
        float v = (static_cast<float>(y) + 0.5f) * ih;
        for (int x = 0; x < t.w; ++x) {
            Vector2 uv{(static_cast<float>(x) + 0.5f) * iw, v};
            // A blit has no vertices, so a custom program is given white as the vertex colour.
            __m128 frag = prog.textured ? prog.ShadeTextured(uv, colour) : prog.ShadeCustom(uv, Color::white(), x, y);
            Write<K>(row[x], frag, prog.blend);
        }
    }
}

void BlitImpl(const std::shared_ptr<Texture>& source, RenderTexture& dest, const std::shared_ptr<Material>& material) {
    ++State().stats.blits;
    if (!dest.IsCreated()) dest.Create();
    // Declared at function level because the Program keeps a pointer to it until the last row is
    // written.
    Material copy;   // no material: an opaque textured copy of source
    if (!material) copy.SetMainTexture(source);
    else if (source) material->SetMainTexture(source);
    Program prog(material ? *material : copy);
    prog.PrepareTexture();
    Target t{reinterpret_cast<uint32_t*>(dest.pixels32()), dest.width(), dest.height()};
    switch (prog.kind) {
        case BlendKind::Replace: BlitRows<BlendKind::Replace>(t, prog); break;
        case BlendKind::AddSaturate: BlitRows<BlendKind::AddSaturate>(t, prog); break;
        case BlendKind::SubtractSaturate: BlitRows<BlendKind::SubtractSaturate>(t, prog); break;
        case BlendKind::Alpha: BlitRows<BlendKind::Alpha>(t, prog); break;
        case BlendKind::Generic: BlitRows<BlendKind::Generic>(t, prog); break;
    }
    dest.MarkChanged();
}

// Locking gives the caller a share in the texture, so it cannot vanish in the middle of a command.
// Null means that it is gone or was never set.
std::shared_ptr<RenderTexture> Resolve(const RenderTargetIdentifier& id) {
    if (id.screen) return State().screen.lock();
    return id.texture.lock();
}

}  // namespace

void Graphics::ExecuteCommandBuffer(const CommandBuffer& cb) {
    // Target and matrices are local, so each buffer starts from the active texture and an identity
    // view-projection, and nothing carries over from the previous one.
    std::shared_ptr<RenderTexture> target = RenderTexture::active();
    Matrix4x4 vp = Matrix4x4::identity();
    for (const auto& cmd : cb.commands()) {
        if (auto* s = std::get_if<CommandBuffer::SetTarget>(&cmd)) {
            target = Resolve(s->target);
            // A missing screen is passed over silently; only a vanished texture is reported.
            // Either way, clears and draws are skipped until another SetTarget succeeds.
            if (!target && !s->target.screen)
                Log::Warning(Format("CommandBuffer {0}: its render target no longer exists", cb.name));
        } else if (auto* c = std::get_if<CommandBuffer::ClearColor>(&cmd)) {
            if (target) ClearNow(*target, c->color);
        } else if (auto* m = std::get_if<CommandBuffer::SetMatrices>(&cmd)) {
            vp = m->projection * m->view;
        } else if (auto* d = std::get_if<CommandBuffer::Draw>(&cmd)) {
            if (!target || !d->mesh) continue;
            if (!d->material) {
                Log::Error(Format("CommandBuffer {0}: DrawMesh without a material", cb.name));
                continue;
            }
            // Matrices apply from right to left: the object's own, then the view, then the
            // projection.
            DrawMeshImpl(*target, *d->mesh, vp * d->matrix, *d->material);
        } else if (auto* b = std::get_if<CommandBuffer::BlitCmd>(&cmd)) {
            // A blit names its own destination and leaves the current target as it was.
            auto dst = Resolve(b->dest);
            if (dst) BlitImpl(b->source, *dst, b->material);
        }
    }
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& dest,
                    const std::shared_ptr<Material>& material) {
    // A null dest stands for the screen target; if there is none either, the call does nothing.
    auto dst = dest ? dest : State().screen.lock();
    if (dst) BlitImpl(source, *dst, material);
}

void Graphics::CopyTexture(const Texture& source, Texture& dest) {
    // pixelCount is compared too, because it decides how many bytes the memcpy below moves, at
    // four per pixel.
    if (source.width() != dest.width() || source.height() != dest.height() || source.pixelCount() != dest.pixelCount())
        throw std::invalid_argument("CopyTexture: the textures differ in size");
    if (source.pixelCount() == 0) return;
    std::memcpy(dest.pixels32(), source.pixels32(), source.pixelCount() * 4);
}

void Graphics::DrawMeshNow(RenderTexture& target, const Mesh& mesh, const Matrix4x4& matrix, const Material& material,
                           const Matrix4x4& viewProjection) {
    DrawMeshImpl(target, mesh, viewProjection * matrix, material);
}

void Graphics::ClearNow(RenderTexture& target, Color color) {
    ++State().stats.clears;
    if (!target.IsCreated()) target.Create();
    target.Fill(Color32::From(color));
}

// Only a weak reference is kept, so the caller must hold on to the texture for as long as it
// should serve as the screen.
void Graphics::SetScreenTarget(std::shared_ptr<RenderTexture> rt) { State().screen = rt; }
std::shared_ptr<RenderTexture> Graphics::screenTarget() { return State().screen.lock(); }
void Graphics::SetFastPaths(bool on) { State().fast = on; }
bool Graphics::fastPaths() { return State().fast; }
// Returned by mutable reference, so callers can reset the counters as well as read them.
DrawStats& Graphics::stats() { return State().stats; }

}  // namespace engine
