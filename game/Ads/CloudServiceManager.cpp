/*
 * Polls the analytics client until it reports its dependencies available, then raises OnInitDone,
 * which starts the remote fetch and the user-property report.
 */
#include "game/Ads/CloudServiceManager.h"

#include "engine/core/Log.h"
#include "kit/Kit.h"

void CloudServiceManager::Awake() { Instance = this; }

void CloudServiceManager::Start() { StartRoutine(CheckRoutine()); }

engine::Routine CloudServiceManager::CheckRoutine() {
    // _timeInit counts checks, not seconds; the loop ends on success or after the 60th check.
    while (!_isInitialized && _timeInit < kMaxChecks) {
        _timeInit += 1;
        // A check does not wait for the one before it.
        engine::Ref<CloudServiceManager> self = this;
        // The answer may come after this component is gone, so the callback tests its reference
        // before use.
        kit::Kit::Get().analytics.CheckDependencies([self](kit::DependencyStatus status) {
            if (self) self->OnCheckDone(static_cast<int>(status));
        });
        co_await engine::WaitSeconds{1.0f};
    }
}

void CloudServiceManager::OnCheckDone(int status) {
    const auto s = static_cast<kit::DependencyStatus>(status);
    if (s != kit::DependencyStatus::Available) {
        engine::Log::Info(engine::Format("[CloudService] Could not resolve all analytics dependencies: {0}", kit::ToString(s)));
        return;
    }
    engine::Log::Info("[CloudService] Analytics client is ready.");
    // Set before the event, so listeners that ask IsInitialized get true.
    _isInitialized = true;
    OnInitDone.Invoke();
}

void CloudServiceManager::Reflect(engine::TypeInfo<CloudServiceManager>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(CloudServiceManager, "CloudServiceManager")
