/*
 * Offers the home screen's click, toggle and unlock handlers by name, each with an empty body. No
 * setting or level state is kept here, so repeated or out-of-order calls leave the object
 * unchanged.
 */
#include "game/Template/HomeIcons_Listener.h"

void HomeIcons_Listener::OnClickLivingRoom() {}
void HomeIcons_Listener::OnClickKitchen() {}
void HomeIcons_Listener::OnClickBathRoom() {}
void HomeIcons_Listener::PlayButtonClick() {}
// On and off are separate handlers without a parameter, so whoever wires a toggle has to pick the
// right one for each state.
void HomeIcons_Listener::SoundToggleOn() {}
void HomeIcons_Listener::SoundToggleOff() {}
void HomeIcons_Listener::MusicToggleOn() {}
void HomeIcons_Listener::MusicToggleOff() {}
void HomeIcons_Listener::VibrationToggleOn() {}
void HomeIcons_Listener::VibrationToggleOff() {}
void HomeIcons_Listener::PlayPopUpRewardGlow() {}
void HomeIcons_Listener::UnlockLevel2() {}

void HomeIcons_Listener::Reflect(engine::TypeInfo<HomeIcons_Listener>& t) {
    t.Base<engine::Component>();
    // The twelve handlers are all listed and there are no fields. A new handler needs its own line
    // here to be found by name.
    t.Method("OnClickLivingRoom", &HomeIcons_Listener::OnClickLivingRoom);
    t.Method("OnClickKitchen", &HomeIcons_Listener::OnClickKitchen);
    t.Method("OnClickBathRoom", &HomeIcons_Listener::OnClickBathRoom);
    t.Method("PlayButtonClick", &HomeIcons_Listener::PlayButtonClick);
    t.Method("SoundToggleOn", &HomeIcons_Listener::SoundToggleOn);
    t.Method("SoundToggleOff", &HomeIcons_Listener::SoundToggleOff);
    t.Method("MusicToggleOn", &HomeIcons_Listener::MusicToggleOn);
    t.Method("MusicToggleOff", &HomeIcons_Listener::MusicToggleOff);
    t.Method("VibrationToggleOn", &HomeIcons_Listener::VibrationToggleOn);
    t.Method("VibrationToggleOff", &HomeIcons_Listener::VibrationToggleOff);
    t.Method("PlayPopUpRewardGlow", &HomeIcons_Listener::PlayPopUpRewardGlow);
    t.Method("UnlockLevel2", &HomeIcons_Listener::UnlockLevel2);
}

ENGINE_REGISTER_TYPE(HomeIcons_Listener, "HomeIcons_Listener")
