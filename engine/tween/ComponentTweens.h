#pragma once
// Tweens of renderer, UI and camera properties. Each has the component as
// its target: Kill(component) ends it, and it dies with the component.
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

// Alpha of color only; the other channels stay as whatever else sets them.
Handle Fade(SpriteRenderer& r, float endAlpha, float duration);
Handle Fade(Graphic& g, float endAlpha, float duration);   // Image, Text
Handle Fade(CanvasGroup& g, float endAlpha, float duration);

// All four channels.
Handle Color(SpriteRenderer& r, engine::Color endValue, float duration);
Handle Color(Graphic& g, engine::Color endValue, float duration);

Handle FillAmount(Image& image, float endValue, float duration);
Handle OrthoSize(Camera& camera, float endValue, float duration);

}  // namespace engine::tween
