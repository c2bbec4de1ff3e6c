/*
 * Declares a component whose public members pair an On and an Off object for music, sound and
 * vibration, next to two link strings.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Settings listener (panel listeners template): holds its scene data; every operation does nothing.
class Settings_Listener : public engine::Component {
public:
    // An On reference and its Off partner are independent members; nothing in the class ties one
    // to the other or checks that both are set.
    engine::Ref<engine::GameObject> MusicToggleOnState;
    engine::Ref<engine::GameObject> MusicToggleOffState;
    engine::Ref<engine::GameObject> SoundToggleOnState;
    engine::Ref<engine::GameObject> SoundToggleOffState;
    engine::Ref<engine::GameObject> VibrationToggleOnState;
    engine::Ref<engine::GameObject> VibrationToggleOffState;
    std::string MorePlayLink;
    std::string PrivacyPolicyLink;

    void SetToggleStates();
    void OnClickClose();
    void PlayButtonClick();
    void OnClickMoreGames();
    void OnClickPrivacyPolicy();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Settings_Listener>& t);
};
