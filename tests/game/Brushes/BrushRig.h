#pragma once
// A room for the brush tools: an orthographic camera, the feedback
// services, a 4 x 4 unit card at the origin (64 x 64 px) and a tool object
// built as scene data would: a drag controller, the tool, a kinematic body
// with a trigger box for contacts and an "Effect" child as working point.
#include <functional>
#include <vector>

#include "../Core/ScratchRig.h"
#include "../GameCore/FeedbackServices.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/Core/DragController.h"
#include "game/Core/Tool.h"
#include "game/Process/ProcessStepUI.h"

namespace brushes {

using engine::Vector2;
using engine::Vector3;
using rig::Mode;

struct Room {
    engine::testing::Harness& h;
    engine::Scene& scene;
    engine::Camera& cam;
    FeedbackServices services;

    explicit Room(engine::testing::Harness& harness)
        : h(harness), scene(h.NewScene("Room")), cam(rig::MainCamera(scene)),
          services(BuildFeedbackServices(scene)) {}

    Vector2 px(Vector3 world) const {
        const Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // eraser: stamp size in image pixels (16 = one world unit); the default
    // overlaps the rows of Serpentine().
    rig::Card Card(Mode mode = Mode::Erase, int eraser = 20) {
        rig::CardOptions o;
        o.pixelsPerUnit = 16;
        o.mode = mode;
        o.eraser = rig::Brush(eraser, eraser);
        return rig::MakeCard(scene, o);
    }

    ProcessStepUI& Bar() {
        auto& barObject = scene.CreateObject("Bar");
        barObject.SetActive(false);
        auto& fill = scene.CreateObject("Fill", &barObject.transform()).AddComponent<engine::Image>();
        auto& bar = barObject.AddComponent<ProcessStepUI>();
        bar.fillBar = fill;
        return bar;
    }

    // A static trigger region tagged `tag`.
    engine::GameObject& Region(const char* tag, Vector3 at, Vector2 size) {
        auto& o = scene.CreateObject(tag);
        o.tag = tag;
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider2D>().size = size;
        return o;
    }
};

// A tool of type T, inactive until Enter().
template <class T>
struct ToolRig {
    Room& room;
    engine::GameObject& object;
    engine::GameObject& effect;
    DragController& drag;
    T& tool;
    int completions = 0;

    ToolRig(Room& r, const char* name, Vector3 start = {-1.5f, -1.5f, 0})
        : room(r), object(MakeObject(r, name, start)), effect(r.scene.CreateObject("Effect", &object.transform())),
          drag(object.AddComponent<DragController>()), tool(object.AddComponent<T>()) {
        drag.isRotateAnim = false;
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.bodyType = engine::RigidbodyType2D::Kinematic;
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        tool.startPosition = start;
        tool.endPosition = {-9, -4, 0};
        tool.OnCompleteEvent.AddListener([this] { ++completions; });
    }

    static engine::GameObject& MakeObject(Room& r, const char* name, Vector3 at) {
        auto& o = r.scene.CreateObject(name);
        o.SetActive(false);
        o.transform().SetPosition(at);
        return o;
    }

    // Activates the tool and waits out its entry jump.
    void Enter() {
        object.SetActive(true);
        room.h.AdvanceSeconds(0.6f);
    }

    // Presses on the tool, then runs the finger through `points`, `frames`
    // each, while `go` holds; the finger stays down.
    void Press() { room.h.touch(0).Down(room.px(object.transform().position())); }
    void Through(const std::vector<Vector3>& points, int frames, const std::function<bool()>& go = [] { return true; }) {
        for (Vector3 p : points) {
            const Vector2 a = room.h.touch(0).position(), b = room.px(p);
            for (int f = 1; f <= frames; ++f) {
                if (!go()) return;
                room.h.touch(0).MoveTo(a + (b - a) * (static_cast<float>(f) / static_cast<float>(frames)));
            }
        }
    }
    // Keeps the finger still until `done` (a contact waits for a physics step).
    void HoldUntil(const std::function<bool()>& done, int maxFrames = 12) {
        for (int f = 0; f < maxFrames && !done(); ++f) room.h.touch(0).Hold(1);
    }
};

// Serpentine over the whole card from its lower-left corner, rows one unit apart.
inline std::vector<Vector3> Serpentine() {
    return {{1.5f, -1.5f, 0}, {1.5f, -0.5f, 0}, {-1.5f, -0.5f, 0}, {-1.5f, 0.5f, 0},
            {1.5f, 0.5f, 0},  {1.5f, 1.5f, 0},  {-1.5f, 1.5f, 0}};
}

}  // namespace brushes
