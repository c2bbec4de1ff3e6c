/*
 * Drives the native-ad view: it picks the loading state at start and turns pointer input on its
 * elements on or off with OnActiveNativeAds. The component listens only while enabled, so an event
 * raised while it is disabled is not made up for later.
 */
#include "game/Ads/NativeAdsUI.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Ads/RemoteConfigControl.h"

void NativeAdsUI::Start() {
    // With native ads off, both objects stay as the scene set them. The switch is read once here,
    // so a later fetch does not change this choice.
    if (!RemoteBool(EnumRemoteVarible::native_ad_on_off)) return;
    if (_content) _content->SetActive(false);
    if (_loading) _loading->SetActive(true);
}

void NativeAdsUI::OnEnable() { OnActiveNativeAds.Add(this, &NativeAdsUI::SetActiveElements); }

void NativeAdsUI::OnDisable() { OnActiveNativeAds.Remove(this, &NativeAdsUI::SetActiveElements); }

void NativeAdsUI::SetActiveElements(bool active) {
    auto set = [active](engine::Graphic* g) {
        // An element that is not assigned is skipped; the others are still set.
        if (!g) return;
        g->raycastTarget = active;
        // The collider, where there is one, follows the raycast flag so that both kinds of hit
        // agree.
        if (auto* box = g->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(active);
    };
    set(_icon.get());
    set(_adChoices.get());
    set(_adHeadline.get());
    set(_adCallToAction.get());
    set(_adAdvertiser.get());
}

std::string NativeAdsUI::GetID() const { return RemoteString(EnumRemoteVarible::native_ad_id); }

void NativeAdsUI::OnClick() { engine::Log::Info("Native Ads Info : Click "); }

void NativeAdsUI::Reflect(engine::TypeInfo<NativeAdsUI>& t) {
    t.Base<engine::Component>();
    t.Field("_content", &NativeAdsUI::_content);
    t.Field("_loading", &NativeAdsUI::_loading);
    t.Field("_icon", &NativeAdsUI::_icon);
    t.Field("_adChoices", &NativeAdsUI::_adChoices);
    t.Field("_adHeadline", &NativeAdsUI::_adHeadline);
    t.Field("_adCallToAction", &NativeAdsUI::_adCallToAction);
    t.Field("_adAdvertiser", &NativeAdsUI::_adAdvertiser);
    t.Field("nativeAdLoaded", &NativeAdsUI::nativeAdLoaded);
    t.Field("nativeAdsRetryAttempt", &NativeAdsUI::nativeAdsRetryAttempt);
    t.Method("OnClick", &NativeAdsUI::OnClick);
}

ENGINE_REGISTER_TYPE(NativeAdsUI, "NativeAdsUI")
