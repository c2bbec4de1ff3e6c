#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Attribution settings; no attribution event is sent.
class AttributionManager : public engine::Component {
public:
    static inline engine::Ref<AttributionManager> Instance;

    enum class AttributionEvent {
        level_achieved,
        tutorial_completion,
        purchase,
        ad_view,
        ad_click,
        login,
        complete_registration,
        achievement_unlocked,
        content_view,
        share,
    };

    // Set in the scene data (empty: nothing is configured).
    std::string devKey;
    std::string appID;

    void Awake() override { Instance = this; }

    static void Reflect(engine::TypeInfo<AttributionManager>& t);
};
