#pragma once
// State of the phone's services (vibration, reachability, system screens)
// for one world. Headless, every request is recorded with its time; the
// desktop backend listens to the events below to show what a phone would do.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {

struct VibrationPulse {
    int milliseconds = 0;
    float unscaledTime = 0.0f;
    float time = 0.0f;   // game time
    int frame = 0;
};

class VibrationRecord {
public:
    const std::vector<VibrationPulse>& Pulses() const { return pulses_; }
    int Count() const { return static_cast<int>(pulses_.size()); }
    // Game times of the pulses, in order.
    std::vector<float> Times() const;
    void Clear() { pulses_.clear(); }
    void Add(const VibrationPulse& p) { pulses_.push_back(p); }

private:
    std::vector<VibrationPulse> pulses_;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class BridgeCallKind { OpenWifiSettings, ShowToast };

struct BridgeCall {
    BridgeCallKind kind = BridgeCallKind::ShowToast;
    std::string text;   // the toast's text
    float unscaledTime = 0.0f;
    int frame = 0;
};

// Reached through Vibration, Network and DeviceBridge.
class DeviceSystem : public System {
public:
    static DeviceSystem& Get() { return World::Current().GetSystem<DeviceSystem>(); }

    VibrationRecord vibration;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<BridgeCall> bridgeCalls;

    // For a backend that shows these.
    Event<const VibrationPulse&> vibrated;
    Event<const BridgeCall&> bridgeCalled;
};

}  // namespace engine
