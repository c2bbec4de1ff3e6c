#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

// Covers the game while the device is offline, when the remote switch
// offline_play_on_off asks for it; its OK button opens the Wi-Fi settings.
// It hides by itself once the device is reachable again.
class PanelNoInternet : public engine::Component {
public:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Button> _btnOk;
    bool _isShow = false;
    bool _isShowMREC = false;   // kept from AdsManager when shown; nothing reads it yet

    void Awake() override;
    void Update() override;

    void OnShow();
    void OnHide();
    void OnBtnOkClicked();

    static void Reflect(engine::TypeInfo<PanelNoInternet>& t);
};
