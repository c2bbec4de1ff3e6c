#pragma once
// Scales a root canvas so that a layout authored for one screen fits any.
//   ScaleWithScreenSize, MatchWidthOrHeight: scale = 2^lerp(log2(w / refW), log2(h / refH), match)
//     (match 0 follows the width, 1 the height).
//   Expand: the smaller of w / refW and h / refH (the whole layout stays visible).
//   Shrink: the larger of the two (the layout fills the screen).
//   ConstantPixelSize: scaleFactor as set.
//   ConstantPhysicalSize: Screen::dpi() / defaultSpriteDPI.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeInfo;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float defaultSpriteDPI = 96.0f;

    // The scale for a canvas area of `size` pixels.
    float ComputeScaleFactor(Vector2 size) const;

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeInfo<CanvasScaler>& t);
};

}  // namespace engine
