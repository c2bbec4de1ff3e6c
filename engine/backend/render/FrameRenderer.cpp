/*
 * Draws the current world into a CPU-side texture: the camera's scene first, then the canvases
 * over it. Both end in quads or meshes; a quad that lies square to the picture and uses plain
 * blending takes a direct rectangle path, and the rest goes through the general mesh rasteriser.
 * Images and texts are turned into such geometry here, including wrapping and markup. Materials
 * with a swapped texture and halved texture copies are cached between frames and aged by the
 * render count. Rows run bottom-up until WritePNG turns them over.
 */
#include "engine/backend/render/FrameRenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/backend/render/BitmapFont.h"
#include "engine/backend/render/TrueTypeFont.h"
#include "engine/backend/render/Raster.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Material.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace render {

// Maps world points to clip space over the whole picture, in the order view, projection, viewport.
// Depth is not normalised to a near and far range: orthographic cameras leave it at zero,
// perspective ones carry the distance itself.
Matrix4x4 CameraViewProjection(const Camera& cam) {
    const Transform& t = cam.transform();
    Matrix4x4 view = Matrix4x4::Rotate(Quaternion::Inverse(t.rotation())) * Matrix4x4::Translate(-t.position());
    const float aspect = cam.aspect();
    Matrix4x4 proj = Matrix4x4::zero();
    // A zero or non-finite size yields a scale of 0 instead of infinity, so a degenerate camera
    // collapses its picture and does not spread NaNs.
    auto inv = [](float v) { return v != 0.0f && std::isfinite(v) ? 1.0f / v : 0.0f; };
    if (cam.orthographic) {
        proj.m[0][0] = inv(cam.orthographicSize * aspect);
        proj.m[1][1] = inv(cam.orthographicSize);
        proj.m[3][3] = 1.0f;
    } else {
        // At 60 degrees the half-angle tangent is about 0.577, so a point 10 units away reaches
        // the top edge when it is 5.77 units up.
        const float tanHalf = std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
        proj.m[0][0] = inv(tanHalf * aspect);
        proj.m[1][1] = inv(tanHalf);
        proj.m[2][2] = 1.0f;
        proj.m[3][2] = 1.0f;   // w is the distance in front of the camera
    }
    // The camera's viewport rect, as a part of the whole picture.
    const Rect r = cam.rect;
    // Shrinks and shifts the -1 to 1 range to the viewport. A rect with x 0.5 and width 0.5 gives
    // scale 0.5 and offset 0.5, so -1 lands on 0 and 1 stays at 1: the right half. The offset sits
    // in the w column, so it survives the perspective division.
    Matrix4x4 port;
    port.m[0][0] = r.width;
    port.m[0][3] = 2.0f * r.x + r.width - 1.0f;
    port.m[1][1] = r.height;
    port.m[1][3] = 2.0f * r.y + r.height - 1.0f;
    return port * proj * view;
}

// Turns screen pixels into clip space with the origin at the lower left: on a 1920 wide screen, x
// 0 gives -1, 960 gives 0 and 1920 gives 1. It follows the Screen size, so a target of another
// size shows the same layout scaled.
Matrix4x4 ScreenPixelsProjection() {
    Matrix4x4 m;
    m.m[0][0] = 2.0f / static_cast<float>(Screen::width());
    m.m[0][3] = -1.0f;
    m.m[1][1] = 2.0f / static_cast<float>(Screen::height());
    m.m[1][3] = -1.0f;
    m.m[2][2] = 0.0f;
    return m;
}

}  // namespace render

namespace {

using render::BitmapFont;

// Clip space to picture pixels, as the engine rasteriser maps them.
bool ToPixel(const Matrix4x4& vp, Vector3 p, float W, float H, Vector2& out) {
    Vector4 c = vp.Multiply({p.x, p.y, p.z, 1.0f});
    // Points at or behind the camera have no place in the picture; the negated test also refuses a
    // NaN w.
    if (!(c.w > 0.0f)) return false;
    // Clip -1 to 1 becomes 0 to the picture size, so clip (0, 0) in an 800 x 600 picture is pixel
    // (400, 300), counted from the bottom left.
    out = {(c.x / c.w * 0.5f + 0.5f) * W, (c.y / c.w * 0.5f + 0.5f) * H};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Equality for projected positions, with a slack of a thousandth of a pixel for the rounding of
// the matrix product.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f; }

// A view onto the texture's own pixels; it owns nothing and must not be kept past the texture.
render::PixelTarget TargetOf(RenderTexture& rt) {
    return {reinterpret_cast<uint32_t*>(rt.pixels32()), rt.width(), rt.height()};
}

// ---------------------------------------------------------- radial fill --

// Sutherland-Hodgman against one side of the unit square.
void ClipAgainst(std::vector<Vector2>& poly, int axis, bool keepBelow, float edge) {
    std::vector<Vector2> out;
    out.reserve(poly.size() + 2);
    // Points exactly on the edge count as inside, so a polygon touching the border keeps its
    // corner.
    auto inside = [&](Vector2 p) {
        float v = axis == 0 ? p.x : p.y;
        return keepBelow ? v <= edge : v >= edge;
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        // The side is crossed between a and b, so va and vb differ and the division is sound. From
        // (-1, 0) to (3, 4) against x = 0, k is 0.25 and the new point is (0, 1).
        if (ia != ib) {
            float va = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
            float k = (edge - va) / (vb - va);
            out.push_back(a + (b - a) * k);
        }
    }
    poly.swap(out);
}

// Triangles (unit-square coordinates, three points each) of the part of the
// square inside the sector from startDeg sweeping sweepDeg (counter-clockwise
// when positive) around c.
void SectorTriangles(Vector2 c, float startDeg, float sweepDeg, std::vector<Vector2>& tris) {
    // Slices of at most 45 degrees keep each piece convex and its chord far out: a sweep of 100
    // degrees becomes 3 slices of about 33. The chord of a 45 degree slice with R = 4 stays about
    // 3.7 from the centre, while the square reaches no further than 1.42 from any point in it.
    const int slices = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDeg) / 45.0f)));
    const float R = 4.0f;   // chords this far out lie beyond the square
    for (int i = 0; i < slices; ++i) {
        float a = (startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(slices)) * Mathf::Deg2Rad;
        float b = (startDeg + sweepDeg * static_cast<float>(i + 1) / static_cast<float>(slices)) * Mathf::Deg2Rad;
        std::vector<Vector2> poly = {c, c + Vector2{std::cos(a), std::sin(a)} * R, c + Vector2{std::cos(b), std::sin(b)} * R};
        ClipAgainst(poly, 0, false, 0.0f);
        ClipAgainst(poly, 0, true, 1.0f);
        ClipAgainst(poly, 1, false, 0.0f);
        ClipAgainst(poly, 1, true, 1.0f);
        // A clipped convex polygon is cut into a fan around its first point. One that was clipped
        // away has fewer than 3 points and adds nothing; the bound is written as k + 1 so that an
        // empty polygon does not wrap below zero.
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            tris.push_back(poly[0]);
            tris.push_back(poly[k]);
            tris.push_back(poly[k + 1]);
        }
    }
}

// Where a radial fill turns, in unit-square coordinates. clockwiseStart is the angle at which a
// clockwise fill begins, counted counter-clockwise from the right, and span is the sweep of a full
// fill.
struct RadialSetup {
    Vector2 centre;
    float clockwiseStart;   // degrees
    float span;
};

RadialSetup RadialOf(FillMethod m, int origin) {
    // Wraps any origin into 0 to 3, negative ones included: 5 becomes 1 and -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    switch (m) {
        case FillMethod::Radial90: {
            // The corners in turn from the lower left. For origin 0 a clockwise fill starts
            // pointing up at 90 degrees and ends pointing right at 0, which sweeps just the
            // square.
            static const RadialSetup t[4] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
            return t[o];
        }
        case FillMethod::Radial180: {
            static const RadialSetup t[4] = {
                {{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
            return t[o];
        }
        // Methods without a table of their own turn a full circle around the middle; the origin
        // only picks the starting side: down, right, up or left.
        default: {
            static const RadialSetup t[4] = {
                {{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360}, {{0.5f, 0.5f}, 180, 360}};
            return t[o];
        }
    }
}

// ------------------------------------------------------------ rich text --

struct RichGlyph {
    char32_t cp;
    Color color;
    bool bold;
};

// Reads a colour given as hex digits after # or as a lower-case name, with quotes and spaces
// stripped first. `out` is written only on success, so the caller can fall back to something else.
bool ParseColor(std::string v, Color& out) {
    v.erase(std::remove_if(v.begin(), v.end(), [](char ch) { return ch == '"' || ch == '\'' || ch == ' '; }), v.end());
    if (!v.empty() && v[0] == '#') {
        auto hex = [](char ch) -> int {
            if (ch >= '0' && ch <= '9') return ch - '0';
            if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
            if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
            return -1;
        };
        const size_t n = v.size() - 1;
        if (n != 6 && n != 8) return false;
        // Six digits leave alpha at 1, eight set it: "#FF8000" gives 1, about 0.502, 0 and 1.
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < n / 2; ++i) {
            int hi = hex(v[1 + 2 * i]), lo = hex(v[2 + 2 * i]);
            if (hi < 0 || lo < 0) return false;
            ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    static const std::pair<const char*, Color> names[] = {
        {"white", Color::white()},          {"black", Color::black()},        {"red", Color::red()},
        {"green", {0, 0.5f, 0, 1}},         {"lime", Color::green()},         {"blue", Color::blue()},
        {"yellow", {1, 1, 0, 1}},           {"orange", {1, 0.647f, 0, 1}},    {"grey", Color::gray()},
        {"gray", Color::gray()},            {"cyan", {0, 1, 1, 1}},           {"magenta", {1, 0, 1, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},     {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    for (auto& [n, c] : names)
        if (v == n) {
            out = c;
            return true;
        }
    return false;
}

// Flattens the text into one entry per drawn character with its colour and weight already settled.
// Later steps index this list and not the string, since tags take up no entries: "a<b>c</b>"
// yields a plain a and a bold c.
std::vector<RichGlyph> ParseRich(const Text& t, Color base) {
    std::u32string s = render::DecodeUtf8(t.text);
    std::vector<RichGlyph> out;
    out.reserve(s.size());
    // A stack for nested colour tags. The base colour at the bottom is never popped, so back() is
    // valid even after stray closing tags.
    std::vector<Color> colors{base};
    int bold = (t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (t.supportRichText && s[i] == U'<') {
            // A '<' with no '>' after it is ordinary text.
            size_t close = s.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string tag;
                // Characters outside ASCII become '?', so they cannot be cut down to a byte that
                // happens to spell a known tag.
                for (size_t k = i + 1; k < close; ++k) tag.push_back(s[k] < 0x80 ? static_cast<char>(s[k]) : '?');
                std::string name = tag.substr(0, tag.find('='));
                bool known = true;
                if (tag == "b") ++bold;
                else if (tag == "/b") bold = std::max(0, bold - 1);
                else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (name == "color") {
                    Color c;
                    // An unreadable colour still pushes an entry, so its closing tag pops that one
                    // and not the colour around it.
                    if (!ParseColor(tag.substr(tag.find('=') + 1), c)) c = colors.back();
                    c.a *= base.a;
                    colors.push_back(c);
                } else if (tag == "i" || tag == "/i" || tag == "/size" || name == "size" || name == "material" ||
                           tag == "/material") {
                    // Drawn without: the built-in font has one size and no slant.
                } else {
                    known = false;
                }
                // A known tag is skipped as a whole; an unknown one falls through and is drawn
                // literally, starting with its '<'.
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({s[i], colors.back(), bold > 0});
    }
    return out;
}

}  // namespace

// ------------------------------------------------------------ renderer --

FrameRenderer::FrameRenderer(int width, int height) : requestedW_(width), requestedH_(height) {}
FrameRenderer::~FrameRenderer() = default;

// Zero, or a negative value, which is turned into zero, means following the Screen in that
// direction. The texture itself is replaced at the next render, so width and height still report
// the old size until then.
void FrameRenderer::SetSize(int width, int height) {
    requestedW_ = std::max(0, width);
    requestedH_ = std::max(0, height);
}

int FrameRenderer::width() const { return target_ ? target_->width() : 0; }
int FrameRenderer::height() const { return target_ ? target_->height() : 0; }

// Reads the last rendered picture, with y counted from the bottom. Before the first render and
// outside the picture the result is a default Color32.
Color32 FrameRenderer::GetPixel(int x, int y) const {
    if (!target_ || x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return {};
    return target_->GetPixel32(x, y);
}

// Keeps the same texture while the size holds and makes a new one when it changes, at least 1 x 1.
// A holder of the old texture keeps the old picture.
void FrameRenderer::EnsureTarget() {
    int w = requestedW_ > 0 ? requestedW_ : Screen::width();
    int h = requestedH_ > 0 ? requestedH_ : Screen::height();
    w = std::max(1, w);
    h = std::max(1, h);
    if (!target_ || target_->width() != w || target_->height() != h) {
        target_ = std::make_shared<RenderTexture>(w, h);
        target_->name = "Frame";
        target_->Create();
    }
}

// Draws one frame. The order matters: the target is sized and published before anything draws,
// canvases are brought up to date before their graphics are read, and the clear comes before scene
// and UI.
void FrameRenderer::Render() {
    stats_ = {};
    // Serves as the clock for the caches: lastUsed values are render counts, not times.
    ++renders_;
    EnsureTarget();
    Graphics::SetScreenTarget(target_);
    if (!World::TryCurrent()) {
        Graphics::ClearNow(*target_, Color::black());
        return;
    }
    Canvas::ForceUpdateCanvases();

    // Without a main camera the first of the others is used; with none at all the frame is black
    // with just the canvases on it.
    Camera* cam = Camera::main();
    if (!cam) {
        auto all = Camera::allCameras();
        if (!all.empty()) cam = all.front();
    }
    Color bg = Color::black();
    // A skybox is shown as the camera's plain background colour; the remaining clear flags give
    // black.
    if (cam && (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox))
        bg = cam->backgroundColor;
    bg.a = 1.0f;   // the screen is opaque
    Graphics::ClearNow(*target_, bg);

    if (cam) DrawScene(*cam);
    for (Canvas* c : Canvas::CanvasesInDrawOrder()) DrawCanvas(*c);
    // Blending leaves alpha below 255 where translucent things were drawn;
    // the screen shows no alpha.
    render::MakeOpaque(reinterpret_cast<uint32_t*>(target_->pixels32()), target_->pixelCount());
    if (renders_ % 240 == 0) PruneCaches();
}

// Draws what the camera sees, back to front by sorting order, with renderers and particle systems
// mixed in one list.
void FrameRenderer::DrawScene(Camera& cam) {
    View v{render::CameraViewProjection(cam)};
    struct Item {
        int order;
        Renderer* renderer;
        const ParticleSystem* particles;
    };
    std::vector<Item> items;
    // Layers outside 0 to 31 have no bit in the mask and are drawn regardless, which also avoids
    // an invalid shift. A mask of binary 101 shows layers 0 and 2.
    auto seen = [&cam](const GameObject& g) { return g.layer < 0 || g.layer > 31 || ((cam.cullingMask >> g.layer) & 1); };
    for (Renderer* r : Renderer::Visible())
        if (seen(r->gameObject())) items.push_back({r->sortingOrder, r, nullptr});
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>())
        if (ps->isActiveAndEnabled() && ps->particleCount() > 0 && seen(ps->gameObject()))
            items.push_back({ps->sortingOrder, nullptr, ps});
    // The sort must be stable: items of equal order keep the order they were gathered in, so
    // renderers come before particles and do not swap places from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& it : items) {
        if (it.renderer) DrawRenderer(*it.renderer, v);
        else DrawParticles(*it.particles, v, cam);
    }
}

void FrameRenderer::DrawRenderer(Renderer& r, const View& v) {
    // mesh_ is one scratch mesh reused by every draw to spare allocations; its content is gone
    // after the next BuildMesh or DrawQuad.
    if (!r.BuildMesh(mesh_)) return;
    std::shared_ptr<Material> mat = r.sharedMaterial ? r.sharedMaterial : SpriteRenderer::DefaultMaterial();
    // A sprite renderer supplies its own texture, which replaces the material's main texture in a
    // cached copy and leaves the shared material untouched.
    if (auto* sr = dynamic_cast<SpriteRenderer*>(&r)) mat = WithTexture(mat, sr->drawTexture());
    const auto& tri = mesh_.triangles;
    // Recognises a lone quad by its exact index pattern 0 1 2, 2 3 0. A mesh with the same shape
    // but another order is still drawn, by the general path.
    const bool quad = mesh_.vertices.size() == 4 && tri.size() == 6 && tri[0] == 0 && tri[1] == 1 && tri[2] == 2 &&
                      tri[3] == 2 && tri[4] == 3 && tri[5] == 0 && mesh_.uv.size() == 4;
    if (quad) {
        const Color c = mesh_.colors.empty() ? Color::white() : mesh_.colors[0];
        // The rectangle path takes a single tint, so a quad with a colour gradient must go through
        // the mesh path.
        const bool flat = mesh_.colors.empty() || (mesh_.colors[1] == c && mesh_.colors[2] == c && mesh_.colors[3] == c);
        const Vector3 corners[4] = {mesh_.vertices[0], mesh_.vertices[1], mesh_.vertices[2], mesh_.vertices[3]};
        const Vector2 uvs[4] = {mesh_.uv[0], mesh_.uv[1], mesh_.uv[2], mesh_.uv[3]};
        if (flat && TryFastQuad(corners, uvs, c, *mat, v)) {
            ++stats_.fastQuads;
            return;
        }
    }
    DrawMesh(mesh_, *mat, v);
}

// Draws each particle as a plain square facing the picture, without texture or rotation.
void FrameRenderer::DrawParticles(const ParticleSystem& ps, const View& v, const Camera& cam) {
    const float W = static_cast<float>(target_->width()), H = static_cast<float>(target_->height());
    const render::PixelTarget t = TargetOf(*target_);
    const Vector3 right = cam.transform().right();
    for (const Particle& p : ps.particles()) {
        Vector3 w = ps.WorldPosition(p);
        Vector2 c, e;
        // The size on screen comes from projecting a second point half a size along the camera's
        // right: size 0.2 at 100 pixels per unit gives 10 pixels each way. A particle behind the
        // camera is skipped.
        if (!ToPixel(v.vp, w, W, H, c) || !ToPixel(v.vp, w + right * (p.size * 0.5f), W, H, e)) continue;
        // At least half a pixel each way, so a distant particle still covers a pixel's width.
        const float half = std::max(0.5f, (e - c).magnitude());
        render::FillRectBlended(t, c.x - half, c.x + half, c.y - half, c.y + half, ps.CurrentColor(p));
        ++stats_.particles;
    }
}

// Draws the quad as a screen-aligned rectangle when that is possible. It returns false before
// touching any pixel, so the caller can safely draw the same quad as a mesh instead. Corners and
// uvs are expected in the order top-left, top-right, bottom-right, bottom-left.
bool FrameRenderer::TryFastQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color,
                                const Material& material, const View& v) {
    if (!fast_ || !material.shader) return false;
    const ShaderDesc& d = material.shader->desc();
    // The rectangle code knows just the plain case, a textured shader with channels in their usual
    // order.
    if (!d.textured || d.swizzle != draw::kSwizzleRGBA) return false;
    const BlendState b = material.blendState();
    render::RectBlend mode;
    if (b.op == BlendOp::Add && b.src == BlendFactor::SrcAlpha && b.dst == BlendFactor::OneMinusSrcAlpha)
        mode = render::RectBlend::Alpha;
    else if (b.op == BlendOp::Add && b.src == BlendFactor::One && b.dst == BlendFactor::Zero)
        mode = render::RectBlend::Opaque;
    else
        return false;
    const Texture* tex = material.FindTexture("_MainTex");
    // A texture with no pixels is treated as none, which leads to a plain fill in the tint.
    if (tex && tex->pixelCount() == 0) tex = nullptr;
    if (!tex && mode != render::RectBlend::Alpha) return false;

    const float W = static_cast<float>(target_->width()), H = static_cast<float>(target_->height());
    Vector2 p[4];
    for (int i = 0; i < 4; ++i)
        if (!ToPixel(v.vp, corners[i], W, H, p[i])) return false;
    // An axis-aligned rectangle in quad order, u following x and v following y.
    if (!Near(p[0].x, p[3].x) || !Near(p[1].x, p[2].x) || !Near(p[0].y, p[1].y) || !Near(p[2].y, p[3].y)) return false;
    if (uvs[0].x != uvs[3].x || uvs[1].x != uvs[2].x || uvs[0].y != uvs[1].y || uvs[2].y != uvs[3].y) return false;

    const Color tint = color * material.GetColor("_Color");
    const render::PixelTarget t = TargetOf(*target_);
    if (!tex) {
        render::FillRectBlended(t, p[0].x, p[1].x, p[3].y, p[0].y, tint);
        return true;
    }
    render::TexelSource src{reinterpret_cast<const uint32_t*>(tex->pixels32()), tex->width(), tex->height(),
                            tex->wrapMode, tex->filterMode == FilterMode::Point};
    render::TexturedRect r{p[0].x, p[1].x, p[3].y, p[0].y, uvs[0].x, uvs[1].x, uvs[3].y, uvs[0].y};
    if (!src.point) {
        // Two texels or more to a pixel both ways: read a halved copy, which
        // costs a quarter of the memory traffic and shimmers less.
        const float w = std::fabs(r.x1 - r.x0), h = std::fabs(r.y1 - r.y0);
        // Texels stepped over per pixel in each direction. A 512 wide texture shown whole across
        // 100 pixels gives 5.12; the absolute values let mirrored quads work.
        float rx = w > 0 ? std::fabs(r.uR - r.uL) * static_cast<float>(src.width) / w : 0.0f;
        float ry = h > 0 ? std::fabs(r.vT - r.vB) * static_cast<float>(src.height) / h : 0.0f;
        int level = 0;
        // Each level halves both ratios: 5 and 5 become 2.5, then 1.25, which gives level 2. Both
        // directions must shrink, or the less reduced one would blur, and at most four levels are
        // taken.
        for (int tw = src.width, th = src.height; rx >= 2.0f && ry >= 2.0f && tw >= 4 && th >= 4 && level < 4;
             tw /= 2, th /= 2, rx *= 0.5f, ry *= 0.5f)
            ++level;
        if (level > 0) {
            // The uvs are fractions of the texture, so the rectangle needs no change when a
            // smaller copy is read. With no copy to be had, src still points at the full texture.
            if (const MipLevel* m = Halved(material.GetTexture("_MainTex"), level)) {
                src.px = m->texels.data();
                src.width = m->width;
                src.height = m->height;
            }
        }
    }
    render::DrawTexturedRect(t, src, r, tint, mode);
    return true;
}

// Returns the texture reduced `level` times, building missing steps on demand. A 256 x 64 texture
// at level 2 is reduced to 128 x 32 and then 64 x 16. If the texture is too small for the wanted
// level, the smallest copy made is returned, or nullptr when there is none. The pointer leads into
// the cache and holds only until the chain is rebuilt, extended or pruned.
const FrameRenderer::MipLevel* FrameRenderer::Halved(const std::shared_ptr<Texture>& tex, int level) {
    if (!tex || level <= 0) return nullptr;
    MipChain& c = mips_[tex.get()];
    // The map is keyed by address, which a new texture may reuse after the old one is gone; the
    // weak pointer tells them apart. A changed version or size also discards the copies.
    if (c.texture.lock() != tex || c.version != tex->version() || c.width != tex->width() ||
        c.height != tex->height()) {
        c = MipChain{};
        c.texture = tex;
        c.version = tex->version();
        c.width = tex->width();
        c.height = tex->height();
    }
    c.lastUsed = renders_;
    while (static_cast<int>(c.levels.size()) < level) {
        // Each level is made from the one before it, so source and size are looked up again on
        // every turn.
        const bool first = c.levels.empty();
        const uint32_t* from = first ? reinterpret_cast<const uint32_t*>(std::as_const(*tex).pixels32())
                                     : c.levels.back().texels.data();
        const int fw = first ? c.width : c.levels.back().width, fh = first ? c.height : c.levels.back().height;
        // A side of one texel cannot be halved; without this exit the loop would never reach its
        // count.
        if (fw < 2 || fh < 2) break;
        MipLevel m;
        m.width = fw / 2;
        m.height = fh / 2;
        m.texels.resize(static_cast<size_t>(m.width) * m.height);
        render::HalveTexels(from, fw, fh, m.texels.data());
        c.levels.push_back(std::move(m));
    }
    if (c.levels.empty()) return nullptr;
    return &c.levels[std::min<size_t>(c.levels.size(), static_cast<size_t>(level)) - 1];
}

// The common way out for UI quads: the rectangle path if it accepts, else a mesh. It overwrites
// mesh_, so a caller must not be holding data there.
void FrameRenderer::DrawQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color,
                             const std::shared_ptr<Material>& material, const View& v) {
    if (TryFastQuad(corners, uvs, color, *material, v)) {
        ++stats_.fastQuads;
        return;
    }
    MeshBuilder b;
    b.AddQuad(corners, uvs, color);
    b.BuildInto(mesh_);
    DrawMesh(mesh_, *material, v);
}

void FrameRenderer::DrawMesh(const Mesh& mesh, const Material& material, const View& v) {
    // The vertices are already in world or canvas space, so the model matrix is the identity and
    // v.vp does all the mapping.
    Graphics::DrawMeshNow(*target_, mesh, Matrix4x4::identity(), material, v.vp);
    ++stats_.meshDraws;
}

// Gives a material like the base but with `tex` as main texture. Copies are cached per pair of
// base and texture, so drawing many sprites does not make a material each time, and the base
// itself is never changed.
std::shared_ptr<Material> FrameRenderer::WithTexture(const std::shared_ptr<Material>& baseIn,
                                                     const std::shared_ptr<Texture>& tex) {
    const std::shared_ptr<Material>& base = baseIn ? baseIn : SpriteRenderer::DefaultMaterial();
    // Nothing to swap, so the base is used as it is; this also covers no texture wanted and none
    // set.
    if (base->FindTexture("_MainTex") == tex.get()) return base;
    CachedMaterial& e = materials_[{base.get(), tex.get()}];
    // The weak pointers catch an address that now belongs to another object, and the version
    // catches edits to the base, such as a new tint, that the copy would otherwise miss.
    if (!e.material || e.base.lock() != base || e.texture.lock() != tex || e.baseVersion != base->version()) {
        e.material = std::make_shared<Material>(*base);
        e.material->SetMainTexture(tex);
        e.base = base;
        e.texture = tex;
        e.baseVersion = base->version();
    }
    e.lastUsed = renders_;
    return e.material;
}

std::shared_ptr<Material> FrameRenderer::UiMaterial(const std::shared_ptr<Texture>& tex) {
    // One base shared by all renderers, made at the first UI draw. WithTexture relies on it
    // staying alive, since entries with an expired base are pruned.
    static const std::shared_ptr<Material> base = [] {
        auto m = std::make_shared<Material>(Shader::Find(Shader::kSprite));
        m->name = "UI-Default";
        return m;
    }();
    return WithTexture(base, tex);
}

// Drops entries whose owner is gone or that went unused for more than 240 renders. At render 480
// an entry last used at 239 goes and one used at 240 stays.
void FrameRenderer::PruneCaches() {
    std::erase_if(materials_, [this](const auto& kv) {
        const CachedMaterial& e = kv.second;
        return e.base.expired() || (e.lastUsed + 240 < renders_);
    });
    std::erase_if(mips_, [this](const auto& kv) { return kv.second.texture.expired() || kv.second.lastUsed + 240 < renders_; });
}

// ------------------------------------------------------------------ UI --

void FrameRenderer::DrawCanvas(Canvas& c) {
    View v;
    if (c.effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
        v.vp = render::ScreenPixelsProjection();
    } else {
        Camera* cam = c.eventCamera();
        if (!cam) return;
        v.vp = render::CameraViewProjection(*cam);
    }
    for (Graphic* g : c.GraphicsInDrawOrder(true)) {
        if (auto* img = dynamic_cast<Image*>(g)) DrawImage(*img, v);
        else if (auto* txt = dynamic_cast<Text*>(g)) DrawText(*txt, v);
    }
}

// Turns an image into one quad, a grid of quads or a radial fan, depending on its type. All of
// them are laid out in unit coordinates over the rectangle and mapped to the world by P, so a
// rotated or scaled transform needs no special case.
void FrameRenderer::DrawImage(Image& img, const View& v) {
    const Color col = img.drawColor();
    // A fully transparent image is skipped; the negated test does the same for a NaN alpha.
    if (!(col.a > 0.0f)) return;
    const auto wc = img.rectTransform().GetWorldCorners();   // bottom-left, top-left, top-right, bottom-right
    const Vector3 bl = wc[0], ex = wc[3] - wc[0], ey = wc[1] - wc[0];
    Sprite* sp = img.sprite.get();
    std::shared_ptr<Texture> tex = sp && sp->texture ? sp->texture : nullptr;
    const Rect uvr = tex ? sp->uvRect() : Rect{0, 0, 1, 1};

    // The part of the rectangle the picture covers (preserveAspect letterboxes it).
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    if (img.preserveAspect && tex && sp->rect.height > 0 && sp->rect.width > 0 &&
        (img.type == ImageType::Simple || img.type == ImageType::Filled)) {
        const float rw = ex.magnitude(), rh = ey.magnitude();
        if (rw > 0 && rh > 0) {
            const float want = sp->rect.width / sp->rect.height, have = rw / rh;
            // A square sprite in a 200 x 100 rectangle has want 1 and have 2, so k is 0.5 and the
            // picture covers s from 0.25 to 0.75. Too tall a rectangle is cut the same way along
            // t.
            if (have > want) {
                const float k = want / have;
                s0 = 0.5f - 0.5f * k, s1 = 0.5f + 0.5f * k;
            } else {
                const float k = have / want;
                t0 = 0.5f - 0.5f * k, t1 = 0.5f + 0.5f * k;
            }
        }
    }
    // P places a unit-square point in the world inside the fitted part, and UV finds the matching
    // spot in the sprite's part of the texture. Used with the same arguments they keep picture and
    // geometry in step.
    auto P = [&](float s, float t) { return bl + ex * (s0 + (s1 - s0) * s) + ey * (t0 + (t1 - t0) * t); };
    auto UV = [&](float s, float t) { return Vector2{uvr.x + uvr.width * s, uvr.y + uvr.height * t}; };

    if (tex && (img.type == ImageType::Sliced || img.type == ImageType::Tiled) && sp->rect.width > 0 &&
        sp->rect.height > 0) {
        const Rect r = img.rectTransform().rect();
        if (r.width <= 0 || r.height <= 0) return;
        const float texelsPerUnit = img.pixelsPerUnit();   // as SetNativeSize sizes an image
        Mesh m;
        // Collects one cell into a shared mesh, so a whole grid costs a single draw. Cells of no
        // width or height are dropped, which happens when borders or the centre vanish.
        auto quad = [&](float s0q, float s1q, float t0q, float t1q, float u0, float u1, float v0, float v1) {
            if (s1q <= s0q || t1q <= t0q) return;
            const int base = static_cast<int>(m.vertices.size());
            m.vertices.insert(m.vertices.end(), {P(s0q, t0q), P(s1q, t0q), P(s1q, t1q), P(s0q, t1q)});
            m.uv.insert(m.uv.end(), {UV(u0, v0), UV(u1, v0), UV(u1, v1), UV(u0, v1)});
            m.colors.insert(m.colors.end(), 4, col);
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        };
        if (img.type == ImageType::Sliced && sp->hasBorder()) {
            // Nine parts: the corners keep their size, the edges stretch one way, the centre both;
            // a rectangle smaller than its borders shrinks them alike.
            const Vector4 b = sp->border;
            float l = b.x / texelsPerUnit, rr = b.z / texelsPerUnit, bo = b.y / texelsPerUnit, to = b.w / texelsPerUnit;
            // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving no
            // centre column.
            if (l + rr > r.width) { const float k = r.width / (l + rr); l *= k, rr *= k; }
            if (bo + to > r.height) { const float k = r.height / (bo + to); bo *= k, to *= k; }
            // Cell edges on the rectangle and in the sprite, both as fractions. With borders of
            // 10, one texel per unit, a width of 100 and a sprite 40 wide, the cells end at 0.1
            // and 0.9 while the texture is cut at 0.25 and 0.75.
            const float xs[4] = {0, l / r.width, 1 - rr / r.width, 1};
            const float ys[4] = {0, bo / r.height, 1 - to / r.height, 1};
            const float us[4] = {0, b.x / sp->rect.width, 1 - b.z / sp->rect.width, 1};
            const float vs[4] = {0, b.y / sp->rect.height, 1 - b.w / sp->rect.height, 1};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !img.fillCenter) continue;
                    quad(xs[i], xs[i + 1], ys[j], ys[j + 1], us[i], us[i + 1], vs[j], vs[j + 1]);
                }
        } else if (img.type == ImageType::Tiled) {
            // The picture repeats at its own size from the lower-left corner; the last row and
            // column are cut. A tile far smaller than the rectangle is capped at 64 per side.
            const float tw = std::max(sp->rect.width / texelsPerUnit, r.width / 64.0f);
            const float th = std::max(sp->rect.height / texelsPerUnit, r.height / 64.0f);
            for (float y = 0; y < r.height; y += th)
                for (float x = 0; x < r.width; x += tw) {
                    const float x1 = std::min(x + tw, r.width), y1 = std::min(y + th, r.height);
                    // A cut tile shows the matching part of the picture and is not squeezed: 30
                    // wide tiles in a width of 100 end with a piece 10 wide that uses a third of
                    // the sprite.
                    quad(x / r.width, x1 / r.width, y / r.height, y1 / r.height, 0, (x1 - x) / tw, 0, (y1 - y) / th);
                }
        } else {
            // A sliced image whose sprite has no border is drawn as one stretched quad.
            quad(0, 1, 0, 1, 0, 1, 0, 1);
        }
        if (m.vertices.empty()) return;
        DrawMesh(m, *UiMaterial(tex), v);
        ++stats_.graphics;
        return;
    }

    // The filled part in unit coordinates. It goes into P and UV alike, so a partial fill uncovers
    // the picture and does not compress it.
    float sa = 0, sb = 1, ta = 0, tb = 1;
    if (img.type == ImageType::Filled) {
        const float f = img.clampedFillAmount();
        if (f <= 0.0f) return;
        if (f < 1.0f) {
            switch (img.fillMethod) {
                case FillMethod::Horizontal:
                    // Origin 1 fills from the right, or from the top for the vertical method: at
                    // 0.25 the quad runs from 0.75 to 1.
                    if (img.fillOrigin == 1) sa = 1.0f - f;
                    else sb = f;
                    break;
                case FillMethod::Vertical:
                    if (img.fillOrigin == 1) ta = 1.0f - f;
                    else tb = f;
                    break;
                default: {
                    const RadialSetup rs = RadialOf(img.fillMethod, img.fillOrigin);
                    const float sweep = rs.span * f;
                    std::vector<Vector2> tris;
                    // Both directions cover the same full sector but start at opposite ends. For a
                    // quarter fill at origin 0 and half full, clockwise runs from 90 down to 45
                    // degrees and the other way from 0 up to 45.
                    if (img.fillClockwise) SectorTriangles(rs.centre, rs.clockwiseStart, -sweep, tris);
                    else SectorTriangles(rs.centre, rs.clockwiseStart - rs.span, sweep, tris);
                    if (tris.empty()) return;
                    Mesh m;
                    for (Vector2 q : tris) {
                        m.vertices.push_back(P(q.x, q.y));
                        m.uv.push_back(UV(q.x, q.y));
                        m.colors.push_back(col);
                        // Each corner has its own vertex, so its index is simply the number of
                        // indices so far, read before the push.
                        m.triangles.push_back(static_cast<int>(m.triangles.size()));
                    }
                    DrawMesh(m, *UiMaterial(tex), v);
                    ++stats_.graphics;
                    return;
                }
            }
        }
    }
    // Top-left, top-right, bottom-right, bottom-left, the order TryFastQuad tests for.
    const Vector3 corners[4] = {P(sa, tb), P(sb, tb), P(sb, ta), P(sa, ta)};
    const Vector2 uvs[4] = {UV(sa, tb), UV(sb, tb), UV(sb, ta), UV(sa, ta)};
    DrawQuad(corners, uvs, col, UiMaterial(tex), v);
    ++stats_.graphics;
}

namespace {
// A half-open range of glyph indices, with the sum of its advances. The space or line break that
// ended the line lies outside the range.
struct TextLine {
    size_t begin, end;
    float width;
};
// Lines of glyph index ranges, wrapped at spaces to maxW; `gap` is the part
// of a line's last advance that is not ink.
template <class Advance>
std::vector<TextLine> WrapLines(const std::vector<RichGlyph>& glyphs, float maxW, float gap, Advance advance) {
    // With advances of 6, a gap of 1 and a width of 30, "abc defgh" breaks when the e would reach
    // 35. The line goes back to the space and gets width 18, and the next starts at the d, where
    // five letters take 29 and fit.
    std::vector<TextLine> lines;
    const size_t n = glyphs.size();
    size_t i = 0;
    for (;;) {
        const size_t lineStart = i;
        float w = 0, widthAtSpace = 0;
        size_t lastSpace = std::string::npos;
        bool wrapped = false;
        while (i < n && glyphs[i].cp != U'\n') {
            const float adv = advance(i);
            if (glyphs[i].cp == U' ') lastSpace = i, widthAtSpace = w;
            // The first glyph of a line is placed however narrow the box is; otherwise the loop
            // would make no progress.
            if (i > lineStart && w + adv - gap > maxW) {
                if (lastSpace != std::string::npos && lastSpace > lineStart) {
                    lines.push_back({lineStart, lastSpace, widthAtSpace});
                    i = lastSpace + 1;
                } else {
                    // A word with no space before it to break at is split in front of the glyph
                    // that does not fit, and no glyph is lost.
                    lines.push_back({lineStart, i, w});
                }
                wrapped = true;
                break;
            }
            w += adv;
            ++i;
        }
        if (wrapped) continue;
        // Reached at a line break or the end of the text, also with an empty range, so blank lines
        // and a trailing line break still take up height.
        lines.push_back({lineStart, i, w});
        if (i >= n) break;
        ++i;   // past the line break
    }
    return lines;
}
}  // namespace

// Marking the choice as made keeps DrawText from loading the default font over it.
void FrameRenderer::UseBuiltInFont() {
    font_.reset();
    fontChosen_ = true;
}

// A null font is a valid choice and selects the bitmap font, which is also what follows when the
// default font comes back null.
void FrameRenderer::SetFont(std::shared_ptr<render::TrueTypeFont> font) {
    font_ = std::move(font);
    fontChosen_ = true;
}

// Lays the text out in the transform's local units and draws one quad per glyph. Size, weight and
// colour come from ParseRich and the component, line breaks from WrapLines. Both font paths do the
// same steps and differ in their metrics and in how bold is made.
void FrameRenderer::DrawText(Text& t, const View& v) {
    const Color base = t.drawColor();
    if (!(base.a > 0.0f) || t.text.empty() || t.fontSize <= 0) return;
    if (!fontChosen_) SetFont(render::TrueTypeFont::Default());
    RectTransform& rt = t.rectTransform();
    rt.GetWorldCorners();   // lays the transform out before it is read
    const Rect box = rt.rect();
    const Matrix4x4 toWorld = LocalToWorldMatrix(t.transform());
    const std::vector<RichGlyph> glyphs = ParseRich(t, base);

    // Where the text lies square to the picture, glyph edges snap to whole
    // pixels, so every pixel centre samples one font pixel.
    const float W = static_cast<float>(target_->width()), H = static_cast<float>(target_->height());
    // Four projected points show how local units map to pixels. They lie 100 units apart so that
    // rounding weighs little in the per-unit steps kx and ky.
    Vector2 p00, p10, p01, p11;
    bool mapped = ToPixel(v.vp, toWorld.MultiplyPoint3x4({0, 0, 0}), W, H, p00) &&
                  ToPixel(v.vp, toWorld.MultiplyPoint3x4({100, 0, 0}), W, H, p10) &&
                  ToPixel(v.vp, toWorld.MultiplyPoint3x4({0, 100, 0}), W, H, p01) &&
                  ToPixel(v.vp, toWorld.MultiplyPoint3x4({100, 100, 0}), W, H, p11);
    const Vector2 kx = (p10 - p00) / 100.0f, ky = (p01 - p00) / 100.0f;
    // Snapping needs axes that run along the pixel rows and columns and are not flattened to
    // nothing. The fourth point must complete the parallelogram, which rules out perspective,
    // where one step would not hold for the whole text.
    const bool snap = mapped && std::fabs(kx.y) < 1e-4f && std::fabs(ky.x) < 1e-4f && std::fabs(kx.x) > 1e-6f &&
                      std::fabs(ky.y) > 1e-6f && (p11 - (p00 + (kx + ky) * 100.0f)).magnitude() < 1e-2f;
    // Goes to pixels, rounds and comes back to local units. With p00.x 10.3 and 2 pixels per unit,
    // 3 lies at 16.3, rounds to 16 and returns as 2.85.
    auto snapX = [&](float lx) { return snap ? (std::floor(p00.x + kx.x * lx + 0.5f) - p00.x) / kx.x : lx; };
    auto snapY = [&](float ly) { return snap ? (std::floor(p00.y + ky.y * ly + 0.5f) - p00.y) / ky.y : ly; };
    // A box without width does not wrap at all.
    const float maxW = box.width > 0 ? box.width : std::numeric_limits<float>::infinity();
    const int a = static_cast<int>(t.alignment);
    // The alignments are numbered row by row: 4 gives column 1 and row 1, the middle centre.
    const int col = a % 3, row = a / 3;   // 0 left / upper, 1 centre / middle, 2 right / lower
    auto lineLeft = [&](float inkW) {
        return col == 0 ? box.xMin() : (col == 1 ? box.center().x - inkW * 0.5f : box.xMax() - inkW);
    };
    auto blockTop = [&](float blockH) {
        return row == 0 ? box.yMax() : (row == 1 ? box.center().y + blockH * 0.5f : box.yMin() + blockH);
    };

    // Picture pixels per canvas unit: the font is rasterised at the size the
    // text has on screen, so its glyphs land one texel to one pixel.
    const float pxPerUnit = mapped ? std::max(ky.magnitude(), 1e-6f) : 1.0f;
    // A size of 14 at 1.5 pixels per unit is rasterised at 21 pixels. Text that rounds to 0 pixels
    // goes on to the bitmap font.
    const int pixels = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * pxPerUnit));
    if (font_ && pixels >= 1) {
        render::TrueTypeFont& font = *font_;
        const int px = std::clamp(pixels, render::TrueTypeFont::kMinPixels, render::TrueTypeFont::kMaxPixels);
        // When the size is clamped, the first factor stretches the glyphs back to the size wanted;
        // otherwise u just undoes the screen scale, about 0.667 units per font pixel at 1.5.
        const float u = static_cast<float>(pixels) / static_cast<float>(px) / pxPerUnit;   // canvas units per font pixel
        auto advance = [&](size_t i) {
            const RichGlyph& g = glyphs[i];
            float adv = static_cast<float>(font.Glyph(px, g.bold, g.cp).advance);
            // Glyphs are kerned with their successor when both have the same weight, as the pair
            // is looked up in one face.
            if (i + 1 < glyphs.size() && glyphs[i + 1].bold == g.bold)
                adv += static_cast<float>(font.Kerning(px, g.bold, g.cp, glyphs[i + 1].cp));
            return adv * u;
        };
        // The same advance function serves wrapping and drawing; if they differed, lines would not
        // end where they were measured.
        const std::vector<TextLine> lines = WrapLines(glyphs, maxW, 0.0f, advance);
        const float lineH = static_cast<float>(font.LineSkip(px, false)) * u * t.lineSpacing;
        float top = blockTop(lineH * static_cast<float>(lines.size()));
        const Texture2D* atlasOf = nullptr;   // glyphs share a few atlases: one material lookup per change
        std::shared_ptr<Material> atlasMat;
        for (const TextLine& ln : lines) {
            float x = lineLeft(ln.width);
            const float lineTop = snapY(top);
            for (size_t k = ln.begin; k < ln.end; ++k) {
                const RichGlyph& g = glyphs[k];
                const render::TtfGlyph& gl = font.Glyph(px, g.bold, g.cp);
                // Glyphs without an atlas have nothing to draw, but they and tabs still move the
                // pen below.
                if (gl.atlas && g.cp != U'\t') {
                    const Rect& uv = gl.uv;
                    const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
                    // Just the drawn edge is snapped. The pen x keeps its exact value, so rounding
                    // does not add up along the line.
                    const float gl0 = snapX(x + static_cast<float>(gl.left) * u);
                    // The far edges follow from the snapped ones by the glyph's own size, not by
                    // snapping again, which could stretch it by a pixel.
                    const float gr = gl0 + static_cast<float>(gl.width) * u;
                    const float gt = lineTop - static_cast<float>(gl.top) * u;
                    const float gb = gt - static_cast<float>(gl.height) * u;
                    const Vector3 corners[4] = {toWorld.MultiplyPoint3x4({gl0, gt, 0}), toWorld.MultiplyPoint3x4({gr, gt, 0}),
                                                toWorld.MultiplyPoint3x4({gr, gb, 0}), toWorld.MultiplyPoint3x4({gl0, gb, 0})};
                    if (gl.atlas.get() != atlasOf) atlasOf = gl.atlas.get(), atlasMat = UiMaterial(gl.atlas);
                    DrawQuad(corners, uvs, g.color, atlasMat, v);
                    ++stats_.glyphs;
                }
                x += advance(k);
            }
            top -= lineH;
        }
        ++stats_.graphics;
        return;
    }

    const BitmapFont& font = BitmapFont::Get();
    // Local units per font pixel: a font size of 18 gives 2, so a line is 18 high and a glyph
    // advances 12.
    const float s = static_cast<float>(t.fontSize) / static_cast<float>(BitmapFont::kLineHeight);
    // Bold glyphs are drawn twice, one font pixel apart, and therefore advance one font pixel
    // more.
    auto advance = [&](size_t i) { return (BitmapFont::kAdvance + (glyphs[i].bold ? 1 : 0)) * s; };
    const std::vector<TextLine> lines = WrapLines(glyphs, maxW, s, advance);
    const float lineH = BitmapFont::kLineHeight * s * t.lineSpacing;
    float top = blockTop(lineH * static_cast<float>(lines.size()));
    const std::shared_ptr<Material> atlasMat = UiMaterial(font.atlas());
    const float gw = BitmapFont::kGlyphWidth * s, gh = BitmapFont::kGlyphHeight * s;
    for (const TextLine& ln : lines) {
        const float inkW = ln.width > 0 ? ln.width - s : 0;   // the last advance's gap is not ink
        float x = lineLeft(inkW);
        // Centres the 8 pixel glyph in its line; at size 18 with a line spacing of 1 that leaves
        // one unit above and below.
        const float glyphTop = top - (lineH - gh) * 0.5f;
        for (size_t k = ln.begin; k < ln.end; ++k) {
            const RichGlyph& g = glyphs[k];
            if (g.cp != U' ' && g.cp != U'\t') {
                const int gi = font.GlyphIndex(g.cp);
                const Rect uv = font.GlyphUV(gi);
                const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
                const float gt = snapY(glyphTop), gb = snapY(glyphTop - gh);
                for (int pass = 0; pass < (g.bold ? 2 : 1); ++pass) {
                    const float gx = x + static_cast<float>(pass) * s;
                    // Both edges are snapped here, since at an arbitrary scale the glyph's width
                    // is rarely a whole number of pixels.
                    const float gl = snapX(gx), gr = snapX(gx + gw);
                    const Vector3 corners[4] = {toWorld.MultiplyPoint3x4({gl, gt, 0}), toWorld.MultiplyPoint3x4({gr, gt, 0}),
                                                toWorld.MultiplyPoint3x4({gr, gb, 0}), toWorld.MultiplyPoint3x4({gl, gb, 0})};
                    DrawQuad(corners, uvs, g.color, atlasMat, v);
                }
                ++stats_.glyphs;
            }
            x += advance(k);
        }
        top -= lineH;
    }
    ++stats_.graphics;
}

// ----------------------------------------------------------------- PNG --

bool FrameRenderer::WritePNG(const std::string& path) const {
    if (!target_ || target_->pixelCount() == 0) {
        Log::Error(Format("WritePNG {0}: nothing has been rendered", path));
        return false;
    }
    const int w = target_->width(), h = target_->height();
    const uint8_t* src = target_->bytes();
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
    const size_t stride = static_cast<size_t>(w) * 4;
    // The picture is stored bottom row first and PNG expects the top one first, so row 0 goes to
    // the end of the buffer.
    for (int y = 0; y < h; ++y)
        std::memcpy(rows.data() + static_cast<size_t>(h - 1 - y) * stride, src + static_cast<size_t>(y) * stride, stride);
    if (!stbi_write_png(path.c_str(), w, h, 4, rows.data(), static_cast<int>(stride))) {
        Log::Error(Format("WritePNG {0}: the file could not be written", path));
        return false;
    }
    return true;
}

}  // namespace engine
