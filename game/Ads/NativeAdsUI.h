#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The native-ad view: shows its loading state when native ads are on; its
// elements take pointer hits only while a native ad is active.
class NativeAdsUI : public engine::Component {
public:
    // Whether a native ad is active now (nothing raises it yet).
    static inline engine::Event<bool> OnActiveNativeAds;

    engine::Ref<engine::GameObject> _content, _loading;
    engine::Ref<engine::Image> _icon, _adChoices;
    engine::Ref<engine::Text> _adHeadline, _adCallToAction, _adAdvertiser;
    bool nativeAdLoaded = false;
    int nativeAdsRetryAttempt = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetActiveElements(bool active);
    std::string GetID() const;
    void OnClick();

    static void Reflect(engine::TypeInfo<NativeAdsUI>& t);
};
