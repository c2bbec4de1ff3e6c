#pragma once
// An item scene of a room played as shipped: the room first (its level
// manager stays for the item), then the item scene, with helpers that find
// its objects and touch them through the real input path.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/data/SceneFile.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/GameCore/LevelManager.h"
#include "game/UI/FinalButton.h"

namespace itemscene {

using engine::Vector2;
using engine::Vector3;

inline std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

struct Rig {
    engine::testing::Harness& h;

    engine::GameObject& Get(const std::string& name) const {
        for (auto& o : engine::SceneManager::GetActiveScene().objects())
            if (o->name == name) return *o;
        throw std::runtime_error("no object " + name + " in " + Active());
    }
    template <class T>
    T& Get(const std::string& name) const {
        T* c = Get(name).GetComponent<T>();
        if (!c) throw std::runtime_error("object " + name + " has no such component");
        return *c;
    }
    // Every component of type T in the active scene, in scene order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (auto& o : engine::SceneManager::GetActiveScene().objects())
            if (T* c = o->GetComponent<T>()) out.push_back(c);
        return out;
    }

    Vector2 px(Vector3 world) const {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The screen point at the middle of a UI element, on an overlay or a
    // world-space canvas.
    Vector2 UiCentre(engine::GameObject& o, bool worldSpace = false) const {
        const std::array<Vector3, 4> c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        const Vector3 mid = (c[0] + c[2]) * 0.5f;
        return worldSpace ? px(mid) : Vector2{mid.x, mid.y};
    }

    // Frames until `done` holds, at most `frames`; false when it never does.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) h.StepFrame();
        return done();
    }

    // The room as the player left it, then the item's scene.
    void EnterFromRoom(const std::string& room, const std::string& item) {
        engine::SceneManager::LoadScene(room);
        h.StepFrame();
        ASSERT_EQ(Active(), room) << h.log().Dump();
        ASSERT_TRUE(LevelManager::Instance) << "the room keeps a level manager";
        engine::SceneManager::LoadScene(item);
        h.StepFrames(2);
        ASSERT_EQ(Active(), item) << h.log().Dump();
    }

    // The finger runs through `points` (world), `frames` each, while `go`.
    void Through(const std::vector<Vector3>& points, int frames, const std::function<bool()>& go) {
        for (Vector3 p : points) {
            const Vector2 a = h.touch(0).position(), b = px(p);
            for (int f = 1; f <= frames && go(); ++f)
                h.touch(0).MoveTo(a + (b - a) * (static_cast<float>(f) / static_cast<float>(frames)));
        }
    }
    // Rows `step` apart from bottom to top over [x0, x1] × [y0, y1], back and forth.
    static std::vector<Vector3> Rows(float x0, float x1, float y0, float y1, float step) {
        std::vector<Vector3> pts;
        bool right = true;
        for (float y = y0; y <= y1 + 1e-3f; y += step, right = !right) {
            pts.push_back({right ? x0 : x1, y, 0});
            pts.push_back({right ? x1 : x0, y, 0});
        }
        return pts;
    }

    // Picks look `index` on the item's panel and expects the room back with
    // the item's keys written.
    void PickLook(const std::string& id, int index, const std::string& room) {
        engine::GameObject& panel = Get("Final Looks");
        ASSERT_TRUE(panel.activeInHierarchy());
        engine::GameObject& button = Get("look" + std::to_string(index));
        h.touch(0).Tap(UiCentre(button));
        ASSERT_TRUE(StepUntil([&] { return Active() == room; }, 10)) << h.log().Dump();
        h.StepFrame();
        EXPECT_EQ(engine::Prefs::GetInt("ItemComplete_" + id), 1);
        EXPECT_EQ(engine::Prefs::GetInt("Item_" + id), index);
    }

    // The two finish buttons of the item, each back to its room.
    void ExpectLookButtons(const std::string& id, const std::string& room) const {
        for (int index : {1, 2}) {
            auto& b = Get<FinalButton>("look" + std::to_string(index));
            EXPECT_EQ(b.id, id);
            EXPECT_EQ(b.index, index);
            EXPECT_EQ(b.backTo, room);
            EXPECT_FALSE(b.isAdsOption);
        }
    }
};

// A test of one item scene: the harness, the rig, and the rig's finders
// under short names.
struct ItemTest : ::testing::Test {
    engine::testing::Harness h;
    Rig rig{h};

    engine::GameObject& Get(const std::string& name) const { return rig.Get(name); }
    template <class T>
    T& Get(const std::string& name) const {
        return rig.Get<T>(name);
    }
    template <class T>
    std::vector<T*> All() const {
        return rig.All<T>();
    }
    Vector2 px(Vector3 world) const { return rig.px(world); }
    Vector2 UiCentre(engine::GameObject& o) const { return rig.UiCentre(o); }
};

}  // namespace itemscene
