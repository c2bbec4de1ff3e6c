#pragma once
// The UI's part of the frame: lays the root canvases out at the start of
// every frame and again before drawing, and lists the canvases, raycasters
// and event systems of the world.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Canvas;
class BaseRaycaster;
class EventSystem;

class UISystem : public System {
public:
    UISystem();
    static UISystem& Get();

    void EarlyFrame() override { UpdateCanvases(); }
    void Draw() override { UpdateCanvases(); }
    int Order() const override { return -900; }   // after Input, before drawing

    void UpdateCanvases();

    // Enabled ones, in the order they were enabled.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<BaseRaycaster>> raycasters;
    std::vector<Ref<EventSystem>> eventSystems;

    template <class T>
    static void Add(std::vector<Ref<T>>& list, T& item) {
        Remove(list, item);
        list.emplace_back(item);
    }
    template <class T>
    static void Remove(std::vector<Ref<T>>& list, T& item) {
        std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
    }
};

}  // namespace engine
