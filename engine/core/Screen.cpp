/*
 * Forwards the static screen calls to the current world's Screen system, so size and density
 * belong to that world.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

Screen& Screen::Get() { return World::Current().GetSystem<Screen>(); }

int Screen::width() { return Get().width_; }
int Screen::height() { return Get().height_; }
float Screen::dpi() { return Get().dpi_; }
Rect Screen::safeArea() {
    Screen& s = Get();
    return {0, 0, static_cast<float>(s.width_), static_cast<float>(s.height_)};
}

void Screen::SetResolution(int width, int height) {
    Screen& s = Get();
    s.width_ = std::max(1, width);
    s.height_ = std::max(1, height);
}

// Zero, negative and NaN values all become 1.
void Screen::SetDpi(float dpi) { Get().dpi_ = dpi > 0 ? dpi : 1.0f; }

}  // namespace engine
