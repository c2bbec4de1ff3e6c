/*
 * Groups the tool flags in a plain class that is not a component, with each flag false until
 * something sets it.
 */
#pragma once
#include "engine/core/Reflect.h"

// Which ad-offered outdoor tools were unlocked (shell template); plain data that nothing reads.
class GameStates {
public:
    // Not consulted by Instance() below: assigning this pointer does not change what that method
    // returns.
    static inline GameStates* instance = nullptr;
    bool isRewBroomTool = false;
    bool isRewSoapTool = false;
    bool isRewWaterTool = false;
    bool isRewWindowTool = false;
    bool isRewPaintTool = false;
    bool isRewLeavesTool_Path = false;
    bool isRewMopTool_Path = false;
    bool isRewGrassTool_Path = false;
    bool isRewPolishTool_Path = false;
    bool isRewLeavesTool_Car = false;
    bool isRewSoapTool_Car = false;
    bool isRewShowerTool_Car = false;
    bool isRewBrushTool_Board = false;
    bool isRewScrubTool_Board = false;
    bool isRewPolishTool_Board = false;
    bool isRewPumpTool_Pool = false;
    bool isRewSoapTool_Pool = false;
    bool isRewWaterTool_Pool = false;
    bool isRewWaterFillingTool_Pool = false;

    // Returns null on each call, so a caller must test the result before reading a flag through
    // it.
    static GameStates* Instance() { return nullptr; }

    static void Reflect(engine::TypeInfo<GameStates>& t);
};
