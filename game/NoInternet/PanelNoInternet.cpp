/*
 * Polls the network every frame and moves the panel between two states held in _isShow. Going
 * offline opens it only if the remote switch allows it; coming back online closes it whatever the
 * switch says by then. The OK button does not close the panel: that is left to Update(), once a
 * connection is seen.
 */
#include "game/NoInternet/PanelNoInternet.h"

#include "engine/device/DeviceBridge.h"
#include "engine/device/Network.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/RemoteConfigControl.h"

void PanelNoInternet::Awake() {
    if (_btnOk) _btnOk->onClick.AddListener(this, &PanelNoInternet::OnBtnOkClicked);
}

void PanelNoInternet::Update() {
    const engine::NetworkReachability r = engine::Network::reachability();
    // OnShow() is called only from the hidden state, so staying offline does not reopen the panel
    // or overwrite _isShowMREC every frame.
    if (!_isShow) {
        if (r == engine::NetworkReachability::NotReachable && RemoteBool(EnumRemoteVarible::offline_play_on_off))
            OnShow();
    } else if (r == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
               r == engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        OnHide();
    }
}

void PanelNoInternet::OnShow() {
    if (_content) _content->SetActive(true);
    _isShow = true;
    // Without an AdsManager the earlier value stays.
    if (AdsManager* ads = AdsManager::Instance.get()) _isShowMREC = ads->IsMrecShow;
}

void PanelNoInternet::OnHide() {
    _isShow = false;
    if (_content) _content->SetActive(false);
}

void PanelNoInternet::OnBtnOkClicked() { engine::DeviceBridge::OpenWifiSettings(); }

void PanelNoInternet::Reflect(engine::TypeInfo<PanelNoInternet>& t) {
    t.Base<engine::Component>();
    t.Field("_content", &PanelNoInternet::_content);
    t.Field("_btnOk", &PanelNoInternet::_btnOk);
    t.Field("_isShow", &PanelNoInternet::_isShow);
    t.Field("_isShowMREC", &PanelNoInternet::_isShowMREC);
    t.Method("OnShow", &PanelNoInternet::OnShow);
    t.Method("OnHide", &PanelNoInternet::OnHide);
    t.Method("OnBtnOkClicked", &PanelNoInternet::OnBtnOkClicked);
}

ENGINE_REGISTER_TYPE(PanelNoInternet, "PanelNoInternet")
