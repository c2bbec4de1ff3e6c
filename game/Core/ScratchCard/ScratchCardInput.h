#pragma once
#include <array>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vantrel {

class ScratchCard;

// The card's own touch and mouse input: every finger on the screen scratches
// the card under itself, a hole on its first moving frame and a line from
// its previous position on every later one. Slot 0 is the mouse, finger f
// uses slot f + 1.
class ScratchCardInput {
public:
    static constexpr int MaxTouchCount = 10;

    // Screen position -> image position.
    using ScratchHandler = std::function<engine::Vector2(engine::Vector2)>;

    ScratchHandler OnScratch;
    engine::Event<> OnScratchStart;
    engine::Event<engine::Vector2, engine::Vector2> OnScratchLine;
    engine::Event<engine::Vector2> OnScratchHole;

    explicit ScratchCardInput(ScratchCard& card);

    // Reads this frame's touches (or the mouse when there are none).
    void Update();
    // Stamps for every slot that is scratching, in slot order.
    void Scratch();
    bool IsScratching() const;

private:
    void TryScratch(int slot, engine::Vector2 screen);

    engine::Ref<ScratchCard> scratchCard;
    std::array<engine::Vector2, MaxTouchCount> eraseStartPositions{};
    std::array<engine::Vector2, MaxTouchCount> eraseEndPositions{};
    std::array<bool, MaxTouchCount> isScratching{};
    std::array<bool, MaxTouchCount> isStartPosition{};
    engine::Vector2 erasePosition;   // the last mapped position, of any slot
    bool isWebgl = false;
};

}  // namespace Vantrel
