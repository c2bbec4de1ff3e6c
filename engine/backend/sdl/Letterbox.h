#pragma once
// Fitting the game's screen (the reference resolution) into a window with
// black bars, and mapping window points back to screen pixels.
#include "engine/core/Math.h"

namespace engine::sdl {

// The reference resolution the game is laid out for.
inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;

struct Letterbox {
    // Where the picture goes in the window: top-left origin, window units.
    float x = 0, y = 0, width = 0, height = 0;
    float scale = 1;   // window units per screen pixel
    int screenWidth = kReferenceWidth, screenHeight = kReferenceHeight;

    static Letterbox Fit(int windowWidth, int windowHeight, int screenWidth = kReferenceWidth,
                         int screenHeight = kReferenceHeight);
    // A window point (top-left origin) as a screen pixel (bottom-left
    // origin); `inside` tells whether it lies on the picture. Points off the
    // picture are clamped onto its edge.
    Vector2 ToScreen(Vector2 window, bool* inside = nullptr) const;
    // The picture's size in whole pixels (at least 1 x 1).
    int pixelWidth() const;
    int pixelHeight() const;
};

}  // namespace engine::sdl
