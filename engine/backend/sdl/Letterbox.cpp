/*
 * Scales the game screen to the largest centred picture that keeps its proportions, and maps
 * window points back through the same scale and offsets.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
    Letterbox b;
    b.screenWidth = std::max(1, screenWidth);
    b.screenHeight = std::max(1, screenHeight);
    const float ww = static_cast<float>(std::max(1, windowWidth)), wh = static_cast<float>(std::max(1, windowHeight));
    // The smaller ratio fits both ways: 1080 x 1920 in a 1920 x 1080 window takes 0.5625, giving a
    // 607.5 x 1080 picture at x = 656.25.
    b.scale = std::min(ww / static_cast<float>(b.screenWidth), wh / static_cast<float>(b.screenHeight));
    b.width = static_cast<float>(b.screenWidth) * b.scale;
    b.height = static_cast<float>(b.screenHeight) * b.scale;
    b.x = (ww - b.width) * 0.5f;
    b.y = (wh - b.height) * 0.5f;
    return b;
}

Vector2 Letterbox::ToScreen(Vector2 w, bool* inside) const {
    const float sw = static_cast<float>(screenWidth), sh = static_cast<float>(screenHeight);
    Vector2 s{(w.x - x) / scale, sh - (w.y - y) / scale};
    // Tested before the clamp, which would hide a miss. Flipping y swaps the open end, so the
    // picture's top edge gives s.y == sh and counts as inside.
    if (inside) *inside = s.x >= 0 && s.x < sw && s.y > 0 && s.y <= sh;
    s.x = std::clamp(s.x, 0.0f, sw);
    s.y = std::clamp(s.y, 0.0f, sh);
    return s;
}

int Letterbox::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(width))); }
int Letterbox::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(height))); }

}  // namespace engine::sdl
