/*
 * Gives step names their text for logs and registers the same spellings for scene data.
 */
#include "game/GamePlay/StateController/StateName.h"

#include "engine/core/Reflect.h"

std::string_view ToString(StateName name) {
    switch (name) {
        case StateName::state_1: return "state_1";
        case StateName::state_2: return "state_2";
        case StateName::state_3: return "state_3";
        case StateName::state_4: return "state_4";
        case StateName::state_5: return "state_5";
        case StateName::state_6: return "state_6";
        case StateName::NULL_: return "NULL";
    }
    // Reached only by a value outside the enumerators, such as 7.
    return "";
}

// These numbers must match the enum: state_1 is 0 and NULL_ is 6.
ENGINE_REGISTER_ENUM(StateName, {{"state_1", 0}, {"state_2", 1}, {"state_3", 2}, {"state_4", 3}, {"state_5", 4},
                                 {"state_6", 5}, {"NULL", 6}})
