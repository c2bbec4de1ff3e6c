// The settings popup as the HUD opens it: the three switches bound to the
// settings service, their punch and pictures, the open and close animations.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/data/SceneFile.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Setting/SettingsPanelController.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace {

using engine::Prefs;

// One switch: the toggle, its icon button and its two pictures.
std::string ToggleJson(const std::string& id) {
    // The id is spliced between raw string pieces, and the names of the parts derive from it:
    // "sound" gives soundIcon, soundOn and soundOff. The prefix keeps the ids distinct when three
    // switches share one scene, and the tests build the same names to find the parts.
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(",
      "components": [{"type": "SettingToggleUI", "iconButton": {"ref": ")" + id + R"(Icon", "component": "Button"},
                      "onState": {"ref": ")" + id + R"(On", "component": "RectTransform"},
                      "offState": {"ref": ")" + id + R"(Off", "component": "RectTransform"}}],
      "children": [
        {"id": ")" + id + R"(Icon", "name": ")" + id + R"(Icon",
         "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"id": ")" + id + R"(On", "name": ")" + id + R"(On", "components": [{"type": "RectTransform"}]},
        {"id": ")" + id + R"(Off", "name": ")" + id + R"(Off", "components": [{"type": "RectTransform"}]}]})";
}

std::string RoomJson() {
    // The popup starts inactive, so its components first run when the gear button opens it. The
    // fade acts on the popup's own CanvasGroup and the scaling on the Frame child, which is why
    // the tests read alpha and scale from different objects.
    return R"({"format": 1, "objects": [
      {"id": "hud", "name": "HUD", "components": [{"type": "HUDManager",
        "settingButton": {"ref": "gear", "component": "Button"}, "settingPanel": {"ref": "popup"}}]},
      {"id": "gear", "name": "Gear", "components": [{"type": "Button"}]},
      {"id": "popup", "name": "Popup", "active": false,
       "components": [{"type": "CanvasGroup"},
         {"type": "SettingsPanelController",
          "volumeToggle": {"ref": "sound", "component": "SettingToggleUI"},
          "musicToggle": {"ref": "music", "component": "SettingToggleUI"},
          "vibrationToggle": {"ref": "vibra", "component": "SettingToggleUI"},
          "closeButton": {"ref": "close", "component": "Button"},
          "panel": {"ref": "frame", "component": "RectTransform"},
          "canvasGroup": {"ref": "popup", "component": "CanvasGroup"}}],
       "children": [
         {"id": "frame", "name": "Frame", "components": [{"type": "RectTransform"}],
          "children": [)" +
           ToggleJson("sound") + "," + ToggleJson("music") + "," + ToggleJson("vibra") + R"(,
            {"id": "close", "name": "Close", "components": [{"type": "Button"}]}]}]}
    ]})";
}

// Boot() sets up the services and then loads the room; Open() presses the gear. The helpers look
// objects up by name on each call, so they need Boot() to have run first.
class SettingsPopup : public ::testing::Test {
protected:
    // 1/100 s frames: the punch (0.15 s, 0.12 s back) and the 0.25 s animations are whole frames.
    engine::testing::Harness h{{.frameStep = 0.01f}};
    FeedbackServices services;
    engine::Scene* room = nullptr;

    // Not part of the set-up on purpose: a test can write Prefs before calling it, and the
    // settings service then comes up with those values.
    void Boot() {
        services = BuildFeedbackServices(h.NewScene("Boot"));
        // The name matters, because Clicks() counts the recorded sounds by it.
        services.sound->clickSFX = engine::AudioClip::Make("click", 0.05f);
        h.RegisterScene("Room", [](engine::Scene& s) {
            engine::data::LoadSceneJson(engine::Json::parse(RoomJson()), s, "Room");
        });
        engine::SceneManager::LoadScene("Room");
        h.StepFrames(2);
        room = &engine::SceneManager::GetActiveScene();
    }
    // Also finds inactive objects, which the checks on the closed popup need. A misspelt name
    // throws and ends the test with a clear message instead of a null access.
    engine::GameObject& Obj(const std::string& name) {
        for (auto& o : room->objects())
            if (o->name == name) return *o;
        throw std::runtime_error("no object " + name);
    }
    // The named object must have a Button; the result is not checked for null.
    engine::Button& Btn(const std::string& name) { return *Obj(name).GetComponent<engine::Button>(); }
    float Alpha() { return Obj("Popup").GetComponent<engine::CanvasGroup>()->alpha; }
    float FrameScale() { return Obj("Frame").transform().localScale().x; }
    void Open() { Btn("Gear").Press(); }
    // Counts from the start of the test, so the HUD's click on opening is included. Compare with
    // an earlier count to measure one step.
    int Clicks() { return h.audio().Count("click", engine::AudioCallKind::PlayOneShot); }
};

TEST_F(SettingsPopup, OpensFromTheHudAnimatingInWithTheServicesSwitches) {
    // Written before Boot(), so the music switch has a stored "off" to show while the other two
    // have no stored value and show "on".
    Prefs::SetInt("music", 0);
    Boot();
    Open();
    EXPECT_TRUE(Obj("Popup").activeSelf());
    // No frame has run since the press: the start values must be set at once, or the popup would
    // flash at full size for a frame.
    EXPECT_EQ(Alpha(), 0.0f);
    // The frame is shrunk in the plane alone; z keeps its 1.
    EXPECT_FLOAT_EQ(FrameScale(), 0.8f);
    EXPECT_FLOAT_EQ(Obj("Frame").transform().localScale().z, 1.0f);
    // 12 of the 25 frames are 48% of the time. An alpha above 0.5 therefore also shows that the
    // fade starts faster than linear.
    h.StepFrames(12);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_LT(Alpha(), 1.0f);
    // 12 + 13 = 25 frames, the full 0.25 s.
    h.StepFrames(13);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(FrameScale(), 1.0f);

    // Set from the service without a punch.
    for (const char* id : {"sound", "vibra"}) {
        EXPECT_TRUE(Obj(std::string(id) + "On").activeSelf()) << id;
        EXPECT_FALSE(Obj(std::string(id) + "Off").activeSelf()) << id;
    }
    EXPECT_FALSE(Obj("musicOn").activeSelf());
    EXPECT_TRUE(Obj("musicOff").activeSelf());
    // An icon scale of exactly 1 tells that filling in the initial state did not go through the
    // tap path.
    EXPECT_FLOAT_EQ(Obj("soundIcon").transform().localScale().x, 1.0f);
    EXPECT_EQ(Clicks(), 1);   // the HUD's own click
    EXPECT_EQ(h.vibration().Count(), 0);
}

// Expected feedback for one switch. The numbers belong to a single tap each, and the test adds
// them up because its counters run on.
struct SwitchCase {
    const char* id;
    const char* key;
    int clicksOff, clicksOn;   // click sounds heard switching off, then on
    int pulsesOff, pulsesOn;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.id; }
};

class Switch : public SettingsPopup, public ::testing::WithParamInterface<SwitchCase> {};

// Taps the switch off and on again. The state, pictures and feedback are checked right after each
// press, without a frame between, while the punch needs frames to play.
TEST_P(Switch, TapFlipsTheServiceWithAPunchAndFeedbackAfterTheFlip) {
    const SwitchCase& c = GetParam();
    Boot();
    Open();
    // Covers the 25 frames of the opening animation and leaves the switches bound before the first
    // tap.
    h.StepFrames(30);
    const std::string id = c.id;
    engine::Transform& icon = Obj(id + "Icon").transform();
    // Taken after opening, so the HUD's own click drops out of the differences below.
    const int clicks0 = Clicks();

    Btn(id + "Icon").Press();
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetInt(c.key, -1), 0);
    EXPECT_FALSE(Obj(id + "On").activeSelf());
    EXPECT_TRUE(Obj(id + "Off").activeSelf());
    EXPECT_EQ(Clicks() - clicks0, c.clicksOff);
    EXPECT_EQ(h.vibration().Count(), c.pulsesOff);
    // 15 frames are 0.15 s, the top of the punch. Unlike the panel's opening, the punch scales z
    // too.
    h.StepFrames(15);
    EXPECT_NEAR(icon.localScale().x, 1.15f, 1e-4f);
    EXPECT_NEAR(icon.localScale().z, 1.15f, 1e-4f);
    // The way back takes 12 frames, so 15 leave a margin of three.
    h.StepFrames(15);
    EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f);

    Btn(id + "Icon").Press();
    EXPECT_EQ(Prefs::GetInt(c.key, -1), 1);
    EXPECT_TRUE(Obj(id + "On").activeSelf());
    EXPECT_FALSE(Obj(id + "Off").activeSelf());
    // Totals over both taps: for music 1 + 1 = 2, for sound 0 + 1 = 1.
    EXPECT_EQ(Clicks() - clicks0, c.clicksOff + c.clicksOn);
    EXPECT_EQ(h.vibration().Count(), c.pulsesOff + c.pulsesOn);
    // Two taps bring each service back to where it began, so neither source may stay muted.
    EXPECT_FALSE(services.sound->sfxSource->mute);
    EXPECT_FALSE(services.sound->musicSource->mute);
}

// The feedback comes after the flip and so obeys the new state. Switching sound off is silent and
// switching it on clicks; vibration pulses when switched on and has no click either way. Music
// leaves the effects alone, so both of its taps click.
INSTANTIATE_TEST_SUITE_P(Switches, Switch,
                         ::testing::Values(SwitchCase{"sound", "sound", 0, 1, 0, 0},
                                           SwitchCase{"music", "music", 1, 1, 0, 0},
                                           SwitchCase{"vibra", "vibra", 0, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.id); });

// Each switch must reach its own audio source as well as the service's state. Both are pressed
// within one frame to show that they do not get in each other's way.
TEST_F(SettingsPopup, SwitchingSoundOffMutesEffectsAndMusicOffMutesMusic) {
    Boot();
    Open();
    h.StepFrame();   // the popup's first frame binds the switches
    Btn("soundIcon").Press();
    Btn("musicIcon").Press();
    EXPECT_TRUE(services.sound->sfxSource->mute);
    EXPECT_TRUE(services.sound->musicSource->mute);
    EXPECT_FALSE(services.settings->SoundOn());
    EXPECT_FALSE(services.settings->MusicOn());
}

// Follows one popup through open, close and open again, since the same objects are reused:
// whatever closing leaves behind is what the next opening starts from.
TEST_F(SettingsPopup, CloseAnimatesOutOnceAndReopeningAnimatesInAgain) {
    Boot();
    Open();
    h.StepFrames(30);
    Btn("soundIcon").Press();   // the switch keeps its own state from here on

    Btn("Close").Press();
    // Disabling the button is what refuses a second tap during the animation.
    EXPECT_FALSE(Btn("Close").interactable);
    h.StepFrames(12);
    // Comes at frame 12 of 25. Had it restarted the closing, the popup would go away around frame
    // 37 and the check after frame 26 would still find it open.
    Btn("Close").Press();   // refused while closing
    EXPECT_TRUE(Obj("Popup").activeSelf());
    EXPECT_LT(Alpha(), 1.0f);
    // Frame 20 of 25. InBack first moves away from its target, so an earlier check could find the
    // scale above 1.
    h.StepFrames(8);
    EXPECT_LT(FrameScale(), 1.0f);   // past the InBack wind-up
    // 12 + 8 + 6 = 26 frames, one more than the animation needs.
    h.StepFrames(6);
    EXPECT_FALSE(Obj("Popup").activeSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(FrameScale(), 0.8f);
    // Has to be enabled again here, or the reopened popup could not be closed.
    EXPECT_TRUE(Btn("Close").interactable);
    h.StepFrames(30);
    EXPECT_FALSE(Obj("Popup").activeSelf());   // closed once: nothing reopens it

    Open();
    // Opening sets its start values again, so the second animation matches the first.
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(FrameScale(), 0.8f);
    h.StepFrames(26);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(FrameScale(), 1.0f);
    // The tap made before closing must survive the hide and show.
    EXPECT_TRUE(Obj("soundOff").activeSelf());
    // Still bound once: one tap, one flip.
    Btn("soundIcon").Press();
    // A second listener added on reopening would flip the value from 0 to 1 and back to 0.
    EXPECT_EQ(Prefs::GetInt("sound", -1), 1);
    EXPECT_TRUE(Obj("soundOn").activeSelf());
}

}  // namespace
