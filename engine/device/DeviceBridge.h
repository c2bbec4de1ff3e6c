#pragma once
// Calls into the phone's system screens.
#include "engine/device/DeviceSystem.h"

namespace engine {

// Each call is written to the log and recorded.
class DeviceBridge {
public:
    static void OpenWifiSettings();
    static void ShowToast(const std::string& text);
    static const std::vector<BridgeCall>& Calls();
    static int Count(BridgeCallKind kind);
};

}  // namespace engine
