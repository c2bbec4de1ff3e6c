// The first level played as shipped: boot, the room, the cat's button, every
// grooming step with scripted touches, a finished look, back to the room, and
// the same look after a restart.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#ifdef GAME_BINARY
#include "engine/backend/sdl/InputScript.h"
#endif
#include "engine/draw/Texture2D.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/Cat/CatMud.h"
#include "game/Cat/CatShampo.h"
#include "game/Cat/CatSope.h"
#include "game/Cat/DragItem.h"
#include "game/Loading/LoadingScreen.h"
#include "game/SelectLevel/LevelButton.h"
#include "tests/game/Cat/CatPlay.h"

using engine::Vector2;
using engine::Vector3;

namespace {

std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
engine::InputFeed& Input() { return engine::Input::feed(); }

struct CatLevel : ::testing::Test {
    engine::testing::Harness h;

    // Frames until `done` holds, at most `frames`; returns the frames taken, or -1.
    int StepUntil(const std::function<bool()>& done, int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return i;
            h.StepFrame();
        }
        return done() ? frames : -1;
    }
    engine::GameObject& Get(const char* name) {
        for (auto& o : engine::SceneManager::GetActiveScene().objects())
            if (o->name == name) return *o;
        throw std::runtime_error(std::string("no object ") + name + " in " + Active());
    }
    CatPlay play{h, [this](const char* n) -> engine::GameObject& { return Get(n); }};
    Vector2 px(Vector3 w) const { return play.px(w); }
    // The middle of a screen-space UI element.
    Vector2 UiCentre(engine::GameObject& o) const {
        const std::array<Vector3, 4> c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    // The app's start: the ad kit first, then the boot scene, up to the room
    // with the loading screen gone.
    void BootToRoom(const std::string& room = "Level1_Room") {
        Bootstrapper3rd::Execute();
        engine::SceneManager::LoadScene("Boot");
        ASSERT_GE(StepUntil([&] {
            return Active() == room && LoadingScreen::IsExist() && !LoadingScreen::instance->Loading();
        }), 0) << h.log().Dump();
        h.StepFrame();
        ASSERT_TRUE(LoadingScreen::instance->canvas);
        EXPECT_FALSE(LoadingScreen::instance->canvas->gameObject().activeSelf());
    }
    void ExpectRoomShowsLook2() {
        EXPECT_FALSE(Get("OldCat").activeSelf());
        EXPECT_FALSE(Get("CatLook1").activeSelf());
        EXPECT_TRUE(Get("CatLook2").activeSelf());
    }
};

TEST_F(CatLevel, FromBootThroughTheCatToTheChosenLookAndAgainAfterARestart) {
    BootToRoom();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Get("OldCat").activeSelf());
    EXPECT_FALSE(Get("CatLook2").activeSelf());

    // Tap the cat: the camera flies onto it and zooms, the cover fades in,
    // the interstitial (none loaded) passes and the cat's scene loads.
    engine::GameObject& button = Get("CatButton");
    const Vector3 catAt = button.transform().position();
    engine::Ref<engine::Image> cover = button.GetComponent<LevelButton>()->fadeImage;
    ASSERT_TRUE(cover);
    h.touch(0).Tap(px(catAt));
    ASSERT_TRUE(button.GetComponent<LevelButton>()->isClicked);
    // What the room showed on its last frame.
    int frames = 0;
    float zoom = 0.0f, coverAlpha = 0.0f;
    Vector3 camAt;
    for (; frames < 400 && Active() == "Level1_Room"; ++frames) {
        const engine::Camera& cam = *engine::Camera::main();
        zoom = cam.orthographicSize;
        camAt = cam.transform().position();
        if (cover) coverAlpha = cover->color.a;
        h.StepFrame();
    }
    ASSERT_EQ(Active(), "Cat") << h.log().Dump();
    EXPECT_FLOAT_EQ(zoom, 3.5f);
    EXPECT_NEAR(camAt.x, catAt.x, 1e-4f);
    EXPECT_NEAR(camAt.y, catAt.y, 1e-4f);
    EXPECT_GT(coverAlpha, 0.95f);
    // 1.2 s of flight and 1 s of fade.
    EXPECT_GE(frames + 2, static_cast<int>(2.2f / h.frameStep()));
    // The entry interstitial was asked for; none is loaded, so it passes at once.
    EXPECT_TRUE(h.log().Contains("[Admob] INTER [Inter_NextLevel] chưa load → SKIP")) << h.log().Dump();
    h.StepFrame();

    play.PlaySteps();
    if (HasFatalFailure()) return;
    h.touch(0).Tap(UiCentre(Get("scarfBlue")));
    EXPECT_TRUE(Get("Scarf").GetComponent<engine::SpriteRenderer>()->sprite);

    h.touch(0).Tap(UiCentre(Get("look2")));
    ASSERT_GE(StepUntil([] { return Active() == "Level1_Room"; }, 10), 0) << h.log().Dump();
    h.StepFrame();
    ExpectRoomShowsLook2();
    EXPECT_EQ(engine::Prefs::GetInt("ItemComplete_cat"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Item_cat"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("LevelComplete_Level1_Room"), 1);
    EXPECT_TRUE(h.log().Contains("LEVEL COMPLETE: Level1_Room"));
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();

    // The next level's room opens now; the first room keeps the chosen look.
    h.Restart();
    BootToRoom("Level2_Room");
    if (HasFatalFailure()) return;
    engine::SceneManager::LoadScene("Level1_Room");
    h.StepFrame();
    ExpectRoomShowsLook2();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}


#ifdef GAME_BINARY
// The same play, recorded as an input script, replayed by the game's own
// executable (headless): it reaches the same end, writes the same keys, and
// its pictures show the dirty cat in its scene and the clean one in the room.
TEST_F(CatLevel, TheRecordedPlayReplaysInTheGameExecutable) {
    namespace fs = std::filesystem;
    std::ostringstream script;
    Input().fingerObserver = [&](int64_t id, engine::TouchPhase phase, Vector2 p) {
        engine::sdl::ScriptEvent e{h.world().time.frameCount, int(id), phase, engine::sdl::QuantizeScriptPosition(p)};
        script << engine::sdl::FormatScriptEvent(e) << "\n";
    };
    BootToRoom();
    if (HasFatalFailure()) return;
    h.touch(0).Tap(px(Get("CatButton").transform().position()));
    ASSERT_GE(StepUntil([] { return Active() == "Cat"; }, 600), 0);
    h.StepFrames(5);
    const int dirtyFrame = h.world().time.frameCount;
    play.PlaySteps();
    if (HasFatalFailure()) return;
    h.touch(0).Tap(UiCentre(Get("scarfBlue")));
    h.touch(0).Tap(UiCentre(Get("look2")));
    ASSERT_GE(StepUntil([] { return Active() == "Level1_Room"; }, 10), 0);
    h.StepFrames(30);
    const int endFrame = h.world().time.frameCount;
    Input().fingerObserver = nullptr;
    ExpectRoomShowsLook2();

    const fs::path dir = fs::path(h.dataDir()) / "replay";
    fs::create_directories(dir);
    { std::ofstream(dir / "play.txt") << script.str(); }
    // Kept where asked, to replay the level by hand (--script).
    if (const char* keep = std::getenv("GAME_KEEP_REPLAY")) std::ofstream(keep) << script.str();
    // The short run opens the window on SDL's dummy drivers (paced in real
    // time); the whole level runs headless.
    auto run = [&](const std::string& data, int frame, const std::string& png, bool window) {
        std::string cmd = std::string(window ? "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " : "") + GAME_BINARY +
                          (window ? "" : " --headless") + " --content-dir " + std::getenv("GAME_CONTENT_DIR") +
                          " --data-dir " + (dir / data).string() + " --script " + (dir / "play.txt").string() +
                          " --frames " + std::to_string(frame) + " --screenshot-at " + std::to_string(frame - 1) +
                          " " + (dir / png).string() + " > " + (dir / (data + ".log")).string() + " 2>&1";
        return std::system(cmd.c_str());
    };
    ASSERT_EQ(run("dirty", dirtyFrame, "dirty.png", true), 0);
    ASSERT_EQ(run("clean", endFrame, "clean.png", false), 0);

    std::ifstream prefs(dir / "clean" / "prefs.json");
    ASSERT_TRUE(prefs) << "no prefs.json written";
    nlohmann::json keys = nlohmann::json::parse(prefs);
    EXPECT_EQ(keys["ItemComplete_cat"]["int"], 1) << keys.dump();
    EXPECT_EQ(keys["Item_cat"]["int"], 2) << keys.dump();
    EXPECT_EQ(keys["LevelComplete_Level1_Room"]["int"], 1) << keys.dump();

    auto dirty = engine::Texture2D::LoadFromFile((dir / "dirty.png").string());
    auto clean = engine::Texture2D::LoadFromFile((dir / "clean.png").string());
    ASSERT_TRUE(dirty && clean);
    auto colours = [](const engine::Texture2D& t) {
        std::set<uint32_t> seen;
        for (int y = 0; y < t.height(); y += 7)
            for (int x = 0; x < t.width(); x += 7) {
                engine::Color32 c = t.GetPixel32(x, y);
                seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return seen.size();
    };
    EXPECT_GT(colours(*dirty), 20u);   // a picture, not a blank frame
    EXPECT_GT(colours(*clean), 20u);
    ASSERT_EQ(dirty->width(), clean->width());
    int differing = 0;
    for (int y = 0; y < dirty->height(); y += 5)
        for (int x = 0; x < dirty->width(); x += 5)
            if (!(dirty->GetPixel32(x, y) == clean->GetPixel32(x, y))) ++differing;
    EXPECT_GT(differing, 100);
}
#endif

}  // namespace
