#pragma once
#include <string>

#include "engine/core/Reflect.h"

// Start-up analytics and A/B test hook (shell template): holds its scene data; every operation does nothing.
class Analytics : public engine::Component {
public:
    static inline engine::Ref<Analytics> inst;
    int rulesRecallTime = 0;
    static inline bool isNewUser = false;
    std::string valSt;

    void AbTest();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Analytics>& t);
};
