#pragma once
#include <string_view>

// Names of the steps of a staged level: they pick the button group a
// ChangeState notice shows and ride along in the step's log lines.
// NULL_ is written "NULL" in scene data and logs (NULL is a macro here).
enum class StateName { state_1 = 0, state_2, state_3, state_4, state_5, state_6, NULL_ };

// "state_1" ... "state_6", "NULL".
std::string_view ToString(StateName name);
