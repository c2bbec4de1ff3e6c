/*
 * Builds shapes as closures that map a point to a signed distance, then turns those distances into
 * soft-edged coverage on a float pixel buffer. The shape builders capture their inputs by value,
 * so shapes nest freely and outlive the parts they were made from. Fill, Paint and Shadow sample
 * at pixel centres and pass the colour to Over, which blends it onto what earlier calls left, so
 * call order is layer order. Noise and Fbm depend on position and seed alone, which makes the
 * pictures repeatable.
 */
#include "Canvas.h"

#include <stb_image_write.h>

namespace gen {

Rgba Hex(uint32_t rgb, float a) {
    return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, a};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// 1.12 moves each channel 12% of the way to white, 0.8 multiplies it by 0.8; alpha stays as it
// was.
Rgba Shade(Rgba c, float k) {
    if (k >= 1.0f) {
        float t = Clamp01(k - 1.0f);
        return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
    }
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Sdf Circle(V2 c, float r) {
    return [=](V2 p) { return Len(p - c) - r; };
}

Sdf Ellipse(V2 c, float rx, float ry) {
    // Scaled-circle distance: exact enough for the soft edges drawn here.
    return [=](V2 p) {
        V2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
        float l = Len(q);
        // Scaling by the smaller radius understates distance along the longer axis: with radii 26
        // and 40, a point 4 px past the long tip gives 0.1 * 26 = 2.6.
        return (l - 1.0f) * std::min(rx, ry);
    };
}

// `half` is the full half-size, rounding included: the core shrinks by `round`, then the final
// subtraction grows it back.
Sdf Box(V2 c, V2 half, float round) {
    return [=](V2 p) {
        float qx = std::fabs(p.x - c.x) - half.x + round;
        float qy = std::fabs(p.y - c.y) - half.y + round;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - round;
    };
}

static float SegDist(V2 p, V2 a, V2 b, float* t = nullptr) {
    V2 pa = p - a, ba = b - a;
    float bb = Dot(ba, ba);
    // Position of the nearest point, 0 at a and 1 at b; a zero-length segment counts as a point
    // instead of dividing by zero.
    float h = bb > 0 ? Clamp01(Dot(pa, ba) / bb) : 0.0f;
    if (t) *t = h;
    return Len(pa - ba * h);
}

Sdf Capsule(V2 a, V2 b, float r) {
    return [=](V2 p) { return SegDist(p, a, b) - r; };
}

// Needs at least one vertex and no equal neighbours, because each edge's squared length is a
// divisor. `round` pushes the outline outward.
Sdf Polygon(std::vector<V2> v, float round) {
    return [v = std::move(v), round](V2 p) {
        float d = Dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, i++) {
            V2 e = v[j] - v[i], w = p - v[i];
            V2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
            d = std::min(d, Dot(b, b));
            // The sign flips at each edge crossed on one side of p, so an odd count means inside,
            // whichever way the vertices wind.
            bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d) - round;
    };
}

Sdf Ring(Sdf s, float half) {
    return [=](V2 p) { return std::fabs(s(p)) - half; };
}
Sdf Union(Sdf a, Sdf b) {
    return [=](V2 p) { return std::min(a(p), b(p)); };
}
Sdf SmoothUnion(Sdf a, Sdf b, float k) {
    return [=](V2 p) {
        float da = a(p), db = b(p);
        // Where the distances differ by k or more this is a plain minimum; where they are equal it
        // dips k / 4 lower, 3.5 px for k = 14.
        float h = Clamp01(0.5f + 0.5f * (db - da) / k);
        return db + (da - db) * h - k * h * (1 - h);
    };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](V2 p) { return std::max(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [=](V2 p) { return std::max(a(p), -b(p)); };
}

Sdf Curve(const std::vector<V2>& pts, float r0, float r1) {
    // Sample the spline into short segments; radius runs along their count.
    std::vector<V2> s;
    for (size_t i = 0; i + 1 < pts.size(); i++) {
        // The end points stand in for their missing neighbours, so the curve starts and ends
        // exactly on the given points.
        V2 p0 = pts[i ? i - 1 : 0], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, pts.size() - 1)];
        for (int k = 0; k < 12; k++) {
            float t = float(k) / 12.0f, t2 = t * t, t3 = t2 * t;
            auto f = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            s.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // The samples stop at t = 11/12 of the last span, so the end point is added here; `pts` must
    // not be empty.
    s.push_back(pts.back());
    return [s, r0, r1](V2 p) {
        float best = 1e9f;
        float n = float(s.size() - 1);
        for (size_t i = 0; i + 1 < s.size(); i++) {
            float t;
            float d = SegDist(p, s[i], s[i + 1], &t);
            float r = r0 + (r1 - r0) * ((float(i) + t) / n);
            best = std::min(best, d - r);
        }
        return best;
    };
}

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

static float Lattice(int x, int y, uint32_t seed) {
    return float(Hash(uint32_t(x) * 73856093U ^ Hash(uint32_t(y) * 19349663U ^ seed)) & 0xffffff) / float(0xffffff);
}

float Noise(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    // Easing flattens the slope at cell borders, which hides the lattice.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; i++) {
        sum += Noise(x, y, seed + uint32_t(i) * 101U) * amp;
        norm += amp;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
        amp *= 0.5f;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that restores the range 0…1.
    // Needs at least one octave.
    return sum / norm;
}

Canvas::Canvas(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * size_t(h_), Rgba{0, 0, 0, 0}) {}

static void Over(Rgba& dst, Rgba src, float cover) {
    float a = src.a * cover;
    // Also guards the division below: a positive a makes outA positive. Colours are stored
    // unmultiplied by alpha.
    if (a <= 0.0f) return;
    float outA = a + dst.a * (1 - a);
    auto ch = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
    dst = {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), outA};
}

void Canvas::Fill(const Sdf& sdf, const std::function<Rgba(V2, float)>& shader, float soft) {
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            V2 p{float(x) + 0.5f, float(y) + 0.5f};
            float d = sdf(p);
            // With soft = 1, coverage is 1 at d = -0.5, one half on the outline and 0 at d = 0.5.
            float cover = Clamp01(0.5f - d / soft);
            if (cover > 0.0f) Over(At(x, y), shader(p, d), cover);
        }
}

void Canvas::Fill(const Sdf& sdf, Rgba c, float soft) {
    Fill(sdf, [c](V2, float) { return c; }, soft);
}

void Canvas::Paint(const std::function<Rgba(V2)>& shader) {
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) Over(At(x, y), shader({float(x) + 0.5f, float(y) + 0.5f}), 1.0f);
}

void Canvas::Shadow(const Sdf& sdf, V2 offset, float blur, float alpha) {
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Moving the sample point back by the offset moves the shadow forward by it.
            V2 p{float(x) + 0.5f - offset.x, float(y) + 0.5f - offset.y};
            float cover = 1.0f - Smooth(-blur, blur, sdf(p));
            if (cover > 0.0f) Over(At(x, y), {0.1f, 0.06f, 0.08f, alpha}, cover);
        }
}

bool Canvas::SavePng(const std::string& path) const {
    std::vector<uint8_t> bytes(px.size() * 4);
    for (size_t i = 0; i < px.size(); i++) {
        const Rgba& c = px[i];
        auto q = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); };
        // Fully transparent texels carry no colour, which keeps the files small.
        bool clear = c.a <= 0.5f / 255.0f;
        bytes[i * 4 + 0] = clear ? 0 : q(c.r);
        bytes[i * 4 + 1] = clear ? 0 : q(c.g);
        bytes[i * 4 + 2] = clear ? 0 : q(c.b);
        bytes[i * 4 + 3] = q(c.a);
    }
    return stbi_write_png(path.c_str(), w, h, 4, bytes.data(), w * 4) != 0;
}

}  // namespace gen
