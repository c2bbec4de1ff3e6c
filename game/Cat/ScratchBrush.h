#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Math.h"
#include "game/Core/Triangle.h"

namespace Vantrel {
class ScratchCard;
}

// What every scratch brush tool shares: reading the surface's measures, the
// stroke step (a hole, then lines under a line rule) and following the finger.
// The tools keep the state in their own fields and pass it in.
class ScratchBrush {
public:
    ScratchBrush() = delete;

    // Texture: image size from the surface's texture (or the rectangle).
    // Card: image size copied from the card.
    enum class SizeFrom { Texture, Card };

    // When a stroke that has begun draws its next line; d in image pixels.
    struct LineRule {
        enum class Kind { Accumulated, Either, Beyond };
        Kind kind = Kind::Beyond;
        float spacing = 0;
        float minDistance = 0;

        // The distances since the last stamp add up to `spacing`, or one is
        // at least `minDistance`.
        static LineRule Accumulated(float spacing, float minDistance) { return {Kind::Accumulated, spacing, minDistance}; }
        // d >= spacing or d >= minDistance.
        static LineRule Either(float spacing, float minDistance) { return {Kind::Either, spacing, minDistance}; }
        // d > threshold.
        static LineRule Beyond(float threshold) { return {Kind::Beyond, threshold, threshold}; }
    };

    // The stroke state a tool keeps; accDistance may be null for rules that
    // do not accumulate.
    struct Stroke {
        engine::Vector2& lastScratchPos;
        bool& hasLastScratch;
        float* accDistance = nullptr;
    };

    // Sets imageSize, boundsSize, isCanvasOverlay (UI surfaces) and triangle
    // from the card's surface as `cam` sees it.
    static void InitScratchGeometry(SizeFrom kind, const Vantrel::ScratchCard& card, const engine::Camera* cam,
                                    engine::Vector2& imageSize, engine::Vector2& boundsSize, bool& isCanvasOverlay,
                                    Triangle& triangle);

    // What one stroke step stamped.
    enum class Stamp { None, Hole, Line };

    // One stamp at `pixel`: a hole when no stroke has begun, else a line from
    // the last stamp when the rule holds (otherwise the last stamp stays).
    static Stamp StrokeStep(Vantrel::ScratchCard& card, engine::Vector2 pixel, Stroke stroke, LineRule rule);
    // The next stroke starts with a hole.
    static void NewStroke(Stroke stroke);

    // `from` moved toward `target` (its z replaced by from's) by clamp01(dt * k)
    // of the way.
    static engine::Vector3 Follow(engine::Vector3 from, engine::Vector3 target, float k, float dt);
    // The world point under a screen position at the depth of z = toolZ.
    static engine::Vector3 PointerWorld(const engine::Camera& cam, engine::Vector2 screen, float toolZ);
};
