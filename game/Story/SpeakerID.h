#pragma once

// Whose chat box shows a dialogue line.
enum class SpeakerID { Mom = 0, Child = 1, Man = 2, Matcha = 3 };
