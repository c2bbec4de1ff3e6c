/*
 * Runs the popup's opening and closing animations and links its switches to the saved settings.
 * OnEnable plays the opening on each activation, while Start loads the saved values into the
 * switches and attaches the listeners. A click on a switch reaches its handler, which flips the
 * matching setting and then gives feedback. Close plays the opening backwards and deactivates the
 * object at the end; closing_ keeps that timeline so that OnEnable can cancel it.
 */
#include "game/Setting/SettingsPanelController.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Setting/SoundSettingManager.h"

using engine::tween::Ease;

void SettingsPanelController::OnEnable() {
    // Reopened while a close was still under way (someone else hid it).
    closing_.Kill();
    // Close turns the button off and its completion callback turns it on again; a killed close may
    // never get that far, so the button is restored here.
    if (closeButton) closeButton->interactable = true;
    if (canvasGroup) {
        engine::tween::Kill(*canvasGroup);
        // Each opening starts from alpha 0, whatever value the last fade stopped at.
        canvasGroup->alpha = 0.0f;
        engine::tween::Fade(*canvasGroup, 1.0f, fadeTime).SetEase(Ease::OutSine);
    }
    if (panel) {
        engine::Transform& frame = panel->transform();
        engine::tween::Kill(frame);
        // Only x and y shrink: with the default the frame grows from 0.8 to 1 while the alpha
        // rises over the same fadeTime.
        frame.SetLocalScale({panelScaleStart, panelScaleStart, 1.0f});
        engine::tween::Scale(frame, 1.0f, fadeTime).SetEase(Ease::OutBack);
    }
}

void SettingsPanelController::Start() {
    // SetState raises no OnToggleChanged, so loading the saved values cannot flip them in the
    // service. No punch is played either, since nobody has clicked.
    if (SoundSettingManager* settings = SoundSettingManager::instance.get()) {
        if (volumeToggle) volumeToggle->SetState(settings->SoundOn(), false);
        if (musicToggle) musicToggle->SetState(settings->MusicOn(), false);
        if (vibrationToggle) vibrationToggle->SetState(settings->VibrateOn(), false);
    } else {
        engine::Log::Error("[SettingsPanelController] No SoundSettingManager: the switches cannot work");
    }
    // Attached here and not in OnEnable, which runs on every activation: a second listener would
    // flip the setting twice for one click and so leave it unchanged.
    if (closeButton) closeButton->onClick.AddListener(this, &SettingsPanelController::Close);
    if (volumeToggle) volumeToggle->OnToggleChanged.Add(this, &SettingsPanelController::OnSoundToggled);
    if (musicToggle) musicToggle->OnToggleChanged.Add(this, &SettingsPanelController::OnMusicToggled);
    if (vibrationToggle) vibrationToggle->OnToggleChanged.Add(this, &SettingsPanelController::OnVibrationToggled);
}

// The handlers flip the service's switch rather than copy the toggle's
// value: both start equal and both flip on every click. The click and the
// pulse come after the flip, so switching off is silent and switching on
// is heard or felt.
void SettingsPanelController::OnSoundToggled(bool) {
    if (SoundSettingManager::instance) SoundSettingManager::instance->ToggleSound();
    if (SoundManager::instance) SoundManager::instance->PlaySFX(SoundManager::instance->clickSFX);
}

void SettingsPanelController::OnMusicToggled(bool) {
    if (SoundSettingManager::instance) SoundSettingManager::instance->ToggleMusic();
    if (SoundManager::instance) SoundManager::instance->PlaySFX(SoundManager::instance->clickSFX);
}

void SettingsPanelController::OnVibrationToggled(bool) {
    if (SoundSettingManager::instance) SoundSettingManager::instance->ToggleVibration();
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::selection, false);
}

void SettingsPanelController::Close() {
    // Until the popup is gone: no second close.
    if (closeButton) closeButton->interactable = false;
    // Together, both for fadeTime: the timeline ends when both have.
    engine::tween::SequenceHandle seq = engine::tween::Sequence().AppendInterval(fadeTime);
    if (canvasGroup) seq.Insert(0.0f, engine::tween::Fade(*canvasGroup, 0.0f, fadeTime).SetEase(Ease::InSine));
    if (panel)
        seq.Insert(0.0f, engine::tween::Scale(panel->transform(), panelScaleStart, fadeTime).SetEase(Ease::InBack));
    // The interval of fadeTime gives the timeline its length even when canvasGroup and panel are
    // both unset, so the popup still closes.
    seq.SetTarget(*this).OnComplete([this] {
        gameObject().SetActive(false);
        if (closeButton) closeButton->interactable = true;
    });
    // Kept for OnEnable: without the handle, a close still running could deactivate a popup that
    // has just been reopened.
    closing_ = seq;
}

void SettingsPanelController::Reflect(engine::TypeInfo<SettingsPanelController>& t) {
    t.Base<engine::Component>();
    t.Field("volumeToggle", &SettingsPanelController::volumeToggle);
    t.Field("musicToggle", &SettingsPanelController::musicToggle);
    t.Field("vibrationToggle", &SettingsPanelController::vibrationToggle);
    t.Field("closeButton", &SettingsPanelController::closeButton);
    t.Field("panel", &SettingsPanelController::panel);
    t.Field("canvasGroup", &SettingsPanelController::canvasGroup);
    t.Field("fadeTime", &SettingsPanelController::fadeTime);
    t.Field("panelScaleStart", &SettingsPanelController::panelScaleStart);
}

ENGINE_REGISTER_TYPE(SettingsPanelController, "SettingsPanelController")
