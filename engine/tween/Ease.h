#pragma once
// Easing curves: map the linear progress of a tween (0…1) to the progress
// of its value. Back curves overshoot; Elastic and Bounce oscillate.
#include <cmath>
#include <cstdint>

namespace engine::tween {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back curves overshoot (about 10%).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress at linear progress t. Exactly 0 at t <= 0 and exactly 1 at
// t >= 1, so a finished tween lands on its end value.
inline float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "OutQuad" and so on; "?" for a value outside the enumeration.
const char* EaseName(Ease ease);

// ---------------------------------------------------------------------------
// Inline: every tween evaluates its curve every frame.

namespace detail::ease {

inline constexpr float kPi = 3.14159265358979323846f;

inline float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

inline float Pow2(float t) { return t * t; }
inline float Pow3(float t) { return t * t * t; }
inline float Pow4(float t) { return Pow2(t) * Pow2(t); }
inline float Pow5(float t) { return Pow4(t) * t; }

// The In curve mirrored: Out(t) = 1 - In(1 - t); InOut joins both halves.
template <class F>
inline float Out(F in, float t) { return 1.0f - in(1.0f - t); }
template <class F>
inline float InOut(F in, float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

inline float InExpo(float t) { return std::exp2(10.0f * t - 10.0f); }
inline float InCirc(float t) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t)); }

inline float InElastic(float t) {
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
}

}  // namespace detail::ease

inline float Evaluate(Ease ease, float t, float s) {
    using namespace detail::ease;
    if (!(t > 0.0f)) return 0.0f;   // NaN lands on the start too
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad: return Pow2(t);
        case Ease::OutQuad: return Out(Pow2, t);
        case Ease::InOutQuad: return InOut(Pow2, t);
        case Ease::InCubic: return Pow3(t);
        case Ease::OutCubic: return Out(Pow3, t);
        case Ease::InOutCubic: return InOut(Pow3, t);
        case Ease::InQuart: return Pow4(t);
        case Ease::OutQuart: return Out(Pow4, t);
        case Ease::InOutQuart: return InOut(Pow4, t);
        case Ease::InQuint: return Pow5(t);
        case Ease::OutQuint: return Out(Pow5, t);
        case Ease::InOutQuint: return InOut(Pow5, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out(InElastic, t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBack: return (s + 1.0f) * Pow3(t) - s * Pow2(t);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * Pow3(u) + s * Pow2(u);
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            u -= 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    return t;
}

}  // namespace engine::tween
