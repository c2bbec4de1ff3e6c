/*
 * Builds the canvas, event system and elements that the UI tests share, and offers two ways to
 * observe input: ClickCounter for button clicks and PointerLog for raw pointer events. MakeButton
 * builds on MakeRect, and both place an element relative to a parent transform, usually the
 * canvas. Tests that tap also need an event system in the scene.
 */
#pragma once
// Small UI scenes for the tests: an overlay canvas laid out for 1080 x 1920,
// an event system, buttons that count their clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using engine::Vector2;
using engine::Vector3;

struct ClickCounter {
    int clicks = 0;
    void Hook(engine::Button& b) {
        // The listener keeps a plain pointer to this counter, so the counter must stay at the same
        // address and alive for as long as the button can be clicked.
        b.onClick.AddListener([this] { ++clicks; });
    }
};

// Writes every pointer event it gets as "name:event" into a shared list.
struct PointerLog : engine::Component {
    // May stay null; events are then kept only in this component's own list. A list shared by
    // several logs shows the order of events across objects, and it must outlive them.
    std::vector<std::string>* out = nullptr;
    std::vector<engine::PointerEventData> events;
    void Note(const char* what, engine::PointerEventData& e) {
        if (out) out->push_back(name() + ":" + what);
        // Stores a copy, so a later change to the event does not alter what was recorded.
        events.push_back(e);
    }
    void OnPointerDown(engine::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(engine::PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(engine::PointerEventData& e) override { Note("exit", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Note("begin", e); }
    void OnDrag(engine::PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Note("end", e); }
};

inline engine::GameObject& MakeEventSystem(engine::Scene& s) {
    auto& g = s.CreateObject("EventSystem");
    g.AddComponent<engine::EventSystem>();
    return g;
}

inline engine::Canvas& MakeCanvas(engine::Scene& s, const std::string& name = "Canvas") {
    auto& g = s.CreateObject(name);
    g.AddComponent<engine::RectTransform>();
    auto& scaler = g.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Sizes and positions are in units of this layout: the scale is 1 on a 1080 x 1920 screen and
    // 0.5 on 540 x 960.
    scaler.referenceResolution = {1080, 1920};
    g.AddComponent<engine::GraphicRaycaster>();
    auto& c = g.AddComponent<engine::Canvas>();
    return c;
}

// A UI element with a RectTransform placed by point anchors.
inline engine::RectTransform& MakeRect(engine::Transform& parent, const std::string& name, Vector2 anchor,
                                       Vector2 pos, Vector2 size) {
    auto& g = parent.gameObject().scene().CreateObject(name, &parent);
    auto& rt = g.AddComponent<engine::RectTransform>();
    // Equal anchors add no size from the parent, so size is the element's real size, and the
    // central pivot makes pos its centre measured from the anchor. Anchor (0, 0), pos (100, 100)
    // and size (50, 50) cover 75 to 125 on both axes.
    rt.Set(anchor, anchor, {0.5f, 0.5f}, size, pos);
    return rt;
}

// Position is measured from the parent's centre. With pos (0, 0) on a 1080 x 1920 canvas, the
// default size covers x 440 to 640 and y 910 to 1010.
inline engine::Button& MakeButton(engine::Transform& parent, const std::string& name, Vector2 pos,
                                  Vector2 size = {200, 100}) {
    auto& rt = MakeRect(parent, name, {0.5f, 0.5f}, pos, size);
    rt.gameObject().AddComponent<engine::Image>();
    return rt.gameObject().AddComponent<engine::Button>();
}

// Screen pixels of an overlay element's centre.
inline Vector2 ScreenCentre(const engine::RectTransform& rt) {
    // Averaging opposite corners gives the centre whatever the pivot is. On a camera canvas the
    // result would be a world point and not pixels.
    auto c = rt.GetWorldCorners();
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

}  // namespace uitest
