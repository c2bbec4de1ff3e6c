/*
 * Describes the tool flags to the engine, one entry per flag. Nineteen booleans are listed: five
 * without a suffix, then four for Path, three for Car, three for Board and four for Pool.
 */
#include "game/Template/GameStates.h"

// No base is declared, because GameStates derives from nothing; the static instance pointer is not
// listed either.
void GameStates::Reflect(engine::TypeInfo<GameStates>& t) {
    t.Field("isRewBroomTool", &GameStates::isRewBroomTool);
    t.Field("isRewSoapTool", &GameStates::isRewSoapTool);
    t.Field("isRewWaterTool", &GameStates::isRewWaterTool);
    t.Field("isRewWindowTool", &GameStates::isRewWindowTool);
    t.Field("isRewPaintTool", &GameStates::isRewPaintTool);
    // The suffix is part of the key and keeps similar tools apart: isRewSoapTool,
    // isRewSoapTool_Car and isRewSoapTool_Pool are three independent flags.
    t.Field("isRewLeavesTool_Path", &GameStates::isRewLeavesTool_Path);
    t.Field("isRewMopTool_Path", &GameStates::isRewMopTool_Path);
    t.Field("isRewGrassTool_Path", &GameStates::isRewGrassTool_Path);
    t.Field("isRewPolishTool_Path", &GameStates::isRewPolishTool_Path);
    t.Field("isRewLeavesTool_Car", &GameStates::isRewLeavesTool_Car);
    t.Field("isRewSoapTool_Car", &GameStates::isRewSoapTool_Car);
    t.Field("isRewShowerTool_Car", &GameStates::isRewShowerTool_Car);
    t.Field("isRewBrushTool_Board", &GameStates::isRewBrushTool_Board);
    t.Field("isRewScrubTool_Board", &GameStates::isRewScrubTool_Board);
    t.Field("isRewPolishTool_Board", &GameStates::isRewPolishTool_Board);
    t.Field("isRewPumpTool_Pool", &GameStates::isRewPumpTool_Pool);
    t.Field("isRewSoapTool_Pool", &GameStates::isRewSoapTool_Pool);
    t.Field("isRewWaterTool_Pool", &GameStates::isRewWaterTool_Pool);
    t.Field("isRewWaterFillingTool_Pool", &GameStates::isRewWaterFillingTool_Pool);
}

ENGINE_REGISTER_TYPE(GameStates, "GameStates")
