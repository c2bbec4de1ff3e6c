#pragma once
// Vibration of the phone: a pulse of the platform's default length, or of a
// given length. Recorded by the device state (h.vibration() in tests).
#include "engine/device/DeviceSystem.h"

namespace engine {

class Vibration {
public:
    // The platform's default pulse.
    static constexpr int kDefaultMilliseconds = 400;
    static void Vibrate();
    static void Vibrate(int milliseconds);
};

}  // namespace engine
