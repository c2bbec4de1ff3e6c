/*
 * Implements the static device calls on top of the current world's DeviceSystem, which holds all
 * their state. Vibrations and bridge calls are stamped with time and frame, stored, and then
 * announced through an event, so a listener already finds the new entry in the record.
 */
#include "engine/device/DeviceBridge.h"
#include "engine/device/Network.h"
#include "engine/device/Vibration.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<float> VibrationRecord::Times() const {
    std::vector<float> t;
    t.reserve(pulses_.size());
    for (auto& p : pulses_) t.push_back(p.time);
    return t;
}

void Vibration::Vibrate() { Vibrate(kDefaultMilliseconds); }

void Vibration::Vibrate(int milliseconds) {
    DeviceSystem& d = DeviceSystem::Get();
    VibrationPulse p;
    // Zero and negative lengths become 0 but are still recorded and announced: -5 adds a pulse of
    // 0 ms.
    p.milliseconds = milliseconds > 0 ? milliseconds : 0;
    p.unscaledTime = Time::unscaledTime();
    p.time = Time::time();
    p.frame = Time::frameCount();
    d.vibration.Add(p);
    d.vibrated.Invoke(p);
}

NetworkReachability Network::reachability() { return DeviceSystem::Get().reachability; }
void Network::SetReachability(NetworkReachability r) { DeviceSystem::Get().reachability = r; }

namespace {
void Bridge(BridgeCallKind kind, const std::string& text, const std::string& logLine) {
    DeviceSystem& d = DeviceSystem::Get();
    BridgeCall c;
    c.kind = kind;
    c.text = text;
    c.unscaledTime = Time::unscaledTime();
    c.frame = Time::frameCount();
    d.bridgeCalls.push_back(c);
    Log::Info(logLine);
    // Listeners get the local copy, not the stored element, so one that makes another bridge call
    // cannot invalidate it by growing the vector.
    d.bridgeCalled.Invoke(c);
}
}  // namespace

void DeviceBridge::OpenWifiSettings() {
    Bridge(BridgeCallKind::OpenWifiSettings, "", "DeviceBridge: open the Wi-Fi settings screen");
}

void DeviceBridge::ShowToast(const std::string& text) {
    Bridge(BridgeCallKind::ShowToast, text, "DeviceBridge: toast \"" + text + "\"");
}

// This is the live list, so a later bridge call may reallocate it and invalidate iterators held by
// the caller.
const std::vector<BridgeCall>& DeviceBridge::Calls() { return DeviceSystem::Get().bridgeCalls; }

int DeviceBridge::Count(BridgeCallKind kind) {
    auto& c = Calls();
    return static_cast<int>(std::count_if(c.begin(), c.end(), [&](const BridgeCall& b) { return b.kind == kind; }));
}

// The numbers must match the declaration order of the enum, which sets no explicit values.
ENGINE_REGISTER_ENUM(NetworkReachability, {{"NotReachable", 0},
                                           {"ReachableViaCarrierDataNetwork", 1},
                                           {"ReachableViaLocalAreaNetwork", 2}})

}  // namespace engine
