#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Home icons listener (panel listeners template): holds its scene data; every operation does nothing.
class HomeIcons_Listener : public engine::Component {
public:
    void OnClickLivingRoom();
    void OnClickKitchen();
    void OnClickBathRoom();
    void PlayButtonClick();
    void SoundToggleOn();
    void SoundToggleOff();
    void MusicToggleOn();
    void MusicToggleOff();
    void VibrationToggleOn();
    void VibrationToggleOff();
    void PlayPopUpRewardGlow();
    void UnlockLevel2();

    static void Reflect(engine::TypeInfo<HomeIcons_Listener>& t);
};
