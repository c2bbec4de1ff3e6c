#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Waits for the analytics service client to report its dependencies ready:
// one check a second of game time, at most 60, the first on the first frame.
class CloudServiceManager : public engine::Component {
public:
    static inline engine::Ref<CloudServiceManager> Instance;
    // Raised on each check that finds the client ready.
    static inline engine::Event<> OnInitDone;

    static constexpr int kMaxChecks = 60;

    void Awake() override;
    void Start() override;

    bool IsInitialized() const { return _isInitialized; }
    float timeInit() const { return _timeInit; }

    static void Reflect(engine::TypeInfo<CloudServiceManager>& t);

private:
    engine::Routine CheckRoutine();
    void OnCheckDone(int status);

    float _timeInit = 0;   // checks started
    bool _isInitialized = false;
};
