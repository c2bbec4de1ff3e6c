#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// The kit's analytics: the interstitial gate's ad event, the user
// properties set when the analytics client is ready, and level and
// currency loggers. A failing call is logged and dropped.
class AnalyticsManager : public engine::Component {
public:
    static inline engine::Ref<AnalyticsManager> Instance;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);
    void SetUserproperties(const std::string& nameP, const std::string& valP);
    // On CloudServiceManager::OnInitDone: "level", "retent_type", "days_played".
    void OnInitDone();

    void LogLevelStartEvent(const std::string& level);
    void LogLevelStartNoParamEvent();
    void LogLevelCompleteEvent(const std::string& level);
    void LogLevelCompleteNoParamEvent();
    void LogLevelFailEvent(const std::string& level, const std::string& failCount);
    void LogLevelFailNoParamEvent();
    void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                     const std::string& source);
    void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                      const std::string& item_name);
    void LogEventCheckPoint(const std::string& checkPoint);
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);

    static void Reflect(engine::TypeInfo<AnalyticsManager>& t);
};
