// The mask mapping of Helper (its other functions are in game/GameCore/).
#include "engine/core/Camera.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Core/ScratchCard/ScratchMapping.h"
#include "game/Core/Triangle.h"
#include "game/GameCore/Helper.h"

using engine::Vector2;
using engine::Vector3;

// Unwraps the manager to its card and hands over to the overload below. A missing manager or card
// gives a default Vector2, which a caller cannot tell from a real position.
Vector2 Helper::WorldToScratchPixel(Vector3 worldPoint, const engine::Ref<Vantrel::ScratchCardManager>& cardManager,
                                    bool isCanvasOverlay, Vector2 boundsSize, Vector2 imageSize, Triangle triangle) {
    if (!cardManager || !cardManager->Card) return {};
    return WorldToScratchPixel(worldPoint, cardManager->Card, isCanvasOverlay, boundsSize, imageSize, triangle);
}

Vector2 Helper::WorldToScratchPixel(Vector3 worldPoint, const engine::Ref<Vantrel::ScratchCard>& Card,
                                    bool isCanvasOverlay, Vector2 boundsSize, Vector2 imageSize, Triangle triangle) {
    const engine::Camera* cam = engine::Camera::main();
    if (!Card || !Card->Surface) return {};
    const engine::Transform& surface = *Card->Surface;
    // Without perspective the world point is mapped directly by boundsSize, and the triangle goes
    // unused.
    if (isCanvasOverlay || (cam && cam->orthographic))
        return Vantrel::ScratchMapping::Flat(surface, worldPoint, boundsSize, imageSize);
    if (!cam) return {};
    // With perspective the point is carried along the line of sight: a tip hovering in front of
    // the surface maps to the spot it covers as seen from the camera, not to the nearest one.
    const Vector3 from = cam->transform().position();
    const engine::Ray ray{from, (worldPoint - from).normalized()};
    return Vantrel::ScratchMapping::Along(surface, ray, triangle, imageSize);
}
