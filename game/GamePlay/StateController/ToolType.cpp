/*
 * Ties the text name of each tool kind to its number, from 0 to 21, for reading and writing scene
 * data.
 */
#include "game/GamePlay/StateController/ToolType.h"

#include "engine/core/Reflect.h"

// ToolTypeDictionary reads its keys through this table, so changing a spelling makes existing data
// with the old name unreadable.
ENGINE_REGISTER_ENUM(ToolType, {{"Broom", 0},         {"Blower_Rew", 1},  {"SoapPump", 2},
                                {"SoapGun", 3},       {"WaterNozzle", 4}, {"WaterPump_Rew", 5},
                                {"Cloth", 6},         {"Wiper", 7},       {"PaintBrush", 8},
                                {"PaintGun", 9},      {"Hammer", 10},     {"HandPump", 11},
                                {"VaccumPump", 12},   {"WaterPipe", 13},  {"WaterHoze", 14},
                                {"Polish", 15},       {"Wheel_1", 16},    {"Wheel_2", 17},
                                {"Mob", 18},          {"CleaningMachine", 19}, {"GrassCutter", 20},
                                {"GrassCutterMachine", 21}})
