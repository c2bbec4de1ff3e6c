#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/Core/Triangle.h"

namespace Vantrel {

// Where a point lands on a card's surface picture, in image pixels ((0, 0)
// its lower-left corner). The surface's pivot is taken to be its centre.
struct ScratchMapping {
    // A world point seen flat onto the surface (orthographic cameras and
    // overlay canvases). A side with no size maps to 0.
    static engine::Vector2 Flat(const engine::Transform& surface, engine::Vector3 world, engine::Vector2 boundsSize,
                                engine::Vector2 imageSize);
    // Where `ray` meets the surface's plane, through the surface's corner
    // mapping; (0, 0) when the ray runs along the plane or the plane lies
    // behind the ray's origin.
    static engine::Vector2 Along(const engine::Transform& surface, engine::Ray ray, const Triangle& triangle,
                                 engine::Vector2 imageSize);
};

}  // namespace Vantrel
