/*
 * Connects a panel component to the reflection system: on and off objects for three toggles, two
 * link strings, and the handlers by name. The handlers have empty bodies, so a call changes
 * neither the toggle objects nor the strings, and no link is opened from here.
 */
#include "game/Template/Settings_Listener.h"

void Settings_Listener::SetToggleStates() {}
void Settings_Listener::OnClickClose() {}
void Settings_Listener::PlayButtonClick() {}
void Settings_Listener::OnClickMoreGames() {}
void Settings_Listener::OnClickPrivacyPolicy() {}
void Settings_Listener::OnEnable() {}

void Settings_Listener::Reflect(engine::TypeInfo<Settings_Listener>& t) {
    t.Base<engine::Component>();
    t.Field("MusicToggleOnState", &Settings_Listener::MusicToggleOnState);
    t.Field("MusicToggleOffState", &Settings_Listener::MusicToggleOffState);
    t.Field("SoundToggleOnState", &Settings_Listener::SoundToggleOnState);
    t.Field("SoundToggleOffState", &Settings_Listener::SoundToggleOffState);
    t.Field("VibrationToggleOnState", &Settings_Listener::VibrationToggleOnState);
    t.Field("VibrationToggleOffState", &Settings_Listener::VibrationToggleOffState);
    t.Field("MorePlayLink", &Settings_Listener::MorePlayLink);
    t.Field("PrivacyPolicyLink", &Settings_Listener::PrivacyPolicyLink);
    // A handler's string is a separate literal from its member pointer: renaming the C++ method
    // breaks the build here until the pointer is updated, while the string stays as it was.
    t.Method("SetToggleStates", &Settings_Listener::SetToggleStates);
    t.Method("OnClickClose", &Settings_Listener::OnClickClose);
    t.Method("PlayButtonClick", &Settings_Listener::PlayButtonClick);
    t.Method("OnClickMoreGames", &Settings_Listener::OnClickMoreGames);
    t.Method("OnClickPrivacyPolicy", &Settings_Listener::OnClickPrivacyPolicy);
}

ENGINE_REGISTER_TYPE(Settings_Listener, "Settings_Listener")
