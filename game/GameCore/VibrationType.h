#pragma once

// Holds the vibration patterns' enumeration.
class VibrationType {
public:
    enum class vibType { rigid = 0, success = 1, selection = 2, failure = 3, warning = 4 };
};
