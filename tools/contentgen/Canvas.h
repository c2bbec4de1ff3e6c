#pragma once
// A float RGBA picture with antialiased shape filling from signed distances
// (in pixels, negative inside), plus the deterministic noise the pictures use.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gen {

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float Len(V2 a) { return std::sqrt(Dot(a, a)); }

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};
Rgba Hex(uint32_t rgb, float a = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float k);  // k > 1 lightens toward white, < 1 darkens

constexpr float kPi = 3.14159265f;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Signed distances.
using Sdf = std::function<float(V2)>;
Sdf Circle(V2 c, float r);
Sdf Ellipse(V2 c, float rx, float ry);
Sdf Box(V2 c, V2 half, float round = 0.0f);
Sdf Capsule(V2 a, V2 b, float r);
Sdf Polygon(std::vector<V2> pts, float round = 0.0f);
Sdf Ring(Sdf s, float half);
Sdf Union(Sdf a, Sdf b);
Sdf SmoothUnion(Sdf a, Sdf b, float k);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
// A thick curve through points (Catmull-Rom), radius from r0 to r1.
Sdf Curve(const std::vector<V2>& pts, float r0, float r1);

// Deterministic value noise 0…1 and its fractal sum.
float Noise(float x, float y, uint32_t seed);
float Fbm(float x, float y, int octaves, uint32_t seed);
uint32_t Hash(uint32_t x);

// Shaders for Canvas::Fill: lit from the upper left by `light` per radius,
// darkened toward the rim over `rim` pixels; a vertical gradient.
inline std::function<Rgba(V2, float)> LitShader(Rgba base, V2 centre, float radius, float rim, float light) {
    return [=](V2 p, float d) {
        V2 q = (p - centre) * (1.0f / radius);
        Rgba c = Shade(base, 1.0f + light * (-q.x - q.y));
        return Shade(c, 1.0f - 0.22f * Smooth(-rim, 0.0f, d));
    };
}
inline std::function<Rgba(V2, float)> VGrad(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](V2 p, float) { return Mix(top, bottom, Clamp01((p.y - y0) / (y1 - y0))); };
}

class Canvas {
public:
    Canvas(int w, int h);
    int w, h;
    std::vector<Rgba> px;

    Rgba& At(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
    // Composites `shader(p, d)` over the canvas wherever `sdf` covers it
    // (d is the distance, for edge shading); `soft` widens the edge.
    void Fill(const Sdf& sdf, const std::function<Rgba(V2, float)>& shader, float soft = 1.0f);
    void Fill(const Sdf& sdf, Rgba c, float soft = 1.0f);
    // Every pixel through `shader`, composited over.
    void Paint(const std::function<Rgba(V2)>& shader);
    // A blurred dark copy of `sdf` below, offset.
    void Shadow(const Sdf& sdf, V2 offset, float blur, float alpha);
    bool SavePng(const std::string& path) const;
};

}  // namespace gen
