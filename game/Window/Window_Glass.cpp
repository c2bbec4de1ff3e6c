/*
 * Carries out a pane's shattering: the effect goes on, the broken picture goes off and a flag
 * records it. The hammer reads that flag before it strikes.
 */
#include "game/Window/Window_Glass.h"

// The collider is left as it is, so isGlassCleared is what keeps a later touch from striking this
// pane again.
void Window_Glass::Shatter() {
    if (particleOb) particleOb->SetActive(true);
    if (brokenGlass) brokenGlass->SetActive(false);
    isGlassCleared = true;
}

void Window_Glass::Reflect(engine::TypeInfo<Window_Glass>& t) {
    t.Base<engine::Component>();
    t.Field("bg", &Window_Glass::bg);
    t.Field("_collider", &Window_Glass::_collider);
    t.Field("brokenGlass", &Window_Glass::brokenGlass);
    t.Field("fixedGlass", &Window_Glass::fixedGlass);
    t.Field("mask", &Window_Glass::mask);
    t.Field("particleOb", &Window_Glass::particleOb);
    t.Field("highlightAnimator", &Window_Glass::highlightAnimator);
    t.Field("points", &Window_Glass::points);
    t.Field("sortingOrder", &Window_Glass::sortingOrder);
    t.Field("startPoint", &Window_Glass::startPoint);
    t.Field("isGlassCleared", &Window_Glass::isGlassCleared);
    t.Method("Shatter", &Window_Glass::Shatter);
}

ENGINE_REGISTER_TYPE(Window_Glass, "Window_Glass")
