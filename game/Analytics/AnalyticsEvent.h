/*
 * Holds the event names that AnalyticsManager sends for levels and currency; changing a string
 * changes the name the analytics client receives.
 */
#pragma once

// Names of the level and currency events.
class AnalyticsEvent {
public:
    AnalyticsEvent() = delete;
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LEVEL_FAIL = "level_fail";
    static constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
    static constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
};
