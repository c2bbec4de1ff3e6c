#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

struct Triangle;
namespace Vantrel {
class ScratchCard;
class ScratchCardManager;
}  // namespace Vantrel

// Static helpers of the game. The saved-state functions below keep the
// chosen finished look and the first-completion flag of each item in the
// preference store.
class Helper {
public:
    Helper() = delete;

    // "Item_"+id := the chosen look (1-based; 0 = none).
    static void SetCompleteItem(const std::string& id, int CompleteVisualSelect);
    // "Item_"+id, 0 when absent.
    static int GetCompleteVisualSelect(const std::string& id);
    // True while "FirstCompleted"+id reads 0.
    static bool IsFirstComplete(const std::string& id);
    // "FirstCompleted"+id := 1.
    static void FirstCompleted(const std::string& id);

    // The image position on a card's surface under a world point, seen by the
    // main camera; the caller gives the surface's measures. (0, 0) without a
    // manager or card (defined in game/Core/HelperScratch.cpp).
    static engine::Vector2 WorldToScratchPixel(engine::Vector3 worldPoint,
                                               const engine::Ref<Vantrel::ScratchCardManager>& cardManager,
                                               bool isCanvasOverlay, engine::Vector2 boundsSize,
                                               engine::Vector2 imageSize, Triangle triangle);
    static engine::Vector2 WorldToScratchPixel(engine::Vector3 worldPoint, const engine::Ref<Vantrel::ScratchCard>& Card,
                                               bool isCanvasOverlay, engine::Vector2 boundsSize,
                                               engine::Vector2 imageSize, Triangle triangle);
};
