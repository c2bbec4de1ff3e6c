#pragma once
// The screen the game draws to, in pixels. The backend sets it; the
// headless default is a portrait phone (1080 x 1920). Values belong to the
// current world, so a test may change them freely.
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Screen : public System {
public:
    static int width();
    static int height();
    static float dpi();
    // The whole screen: no notch or rounded corners in our backends.
    static Rect safeArea();
    // Backend and tests. Sizes below 1 pixel are raised to 1.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);

    int Order() const override { return -1100; }

private:
    static Screen& Get();
    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 440.0f;
};

}  // namespace engine
