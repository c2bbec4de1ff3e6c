#pragma once
// Engine kinds that scene data may name but the game never uses: an audio
// mixer, 2D lights, sprite masks, per-renderer shader values, colour
// gradients and curves, the immediate-mode GUI style, a slider, a layout
// group, a contact filter, a scene-configured tween and a page-turning book.
// They exist so that components can hold fields of these kinds; none of
// them draws, plays or computes anything.
//
// The authoring-time passes (validation, gizmos) and the immediate-mode GUI
// pass have no counterpart here: a component that declares OnValidate,
// OnDrawGizmos, OnDrawGizmosSelected or OnGUI gets plain methods that
// nothing calls.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

// The mixer of audio groups (a data asset).
class AudioMixer : public Asset {};

// Components of the 2D renderer and UI that have no behaviour of their own here.
class Light2D : public Component {
public:
    static void Reflect(TypeInfo<Light2D>& t);
};
class SpriteMask : public Component {
public:
    static void Reflect(TypeInfo<SpriteMask>& t);
};
class Slider : public Component {
public:
    static void Reflect(TypeInfo<Slider>& t);
};
class HorizontalLayoutGroup : public Component {
public:
    static void Reflect(TypeInfo<HorizontalLayoutGroup>& t);
};
// A tween set up in scene data.
class TweenAnimation : public Component {
public:
    static void Reflect(TypeInfo<TweenAnimation>& t);
};
// The page-turning book of a page-curl effect.
class PageFlipBook : public Component {
public:
    static void Reflect(TypeInfo<PageFlipBook>& t);
};

// Plain values.
struct MaterialPropertyBlock {};
struct GUIStyle {};
struct ContactFilter2D {};
struct Gradient {
    std::vector<std::pair<float, Color>> colorKeys;   // time 0…1, colour
};
struct AnimationCurve {
    std::vector<Vector2> keys;   // (time, value)
};

}  // namespace engine
