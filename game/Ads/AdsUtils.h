#pragma once

// Small helpers of the ad kit.
class AdsUtils {
public:
    AdsUtils() = delete;
    // The collapsible banner takes the bottom: the facade's banner flag goes off.
    static void ShowCollapse();
};
