#pragma once
// Whether and how the device reaches the internet; local network unless set.
#include "engine/device/DeviceSystem.h"

namespace engine {

class Network {
public:
    static NetworkReachability reachability();
    static void SetReachability(NetworkReachability r);   // tests and the desktop's offline switch
};

}  // namespace engine
