#include "engine/ui/UISystem.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

UISystem::UISystem() {
    // Made now, not in the middle of a frame phase that walks the systems.
    World& w = World::Current();
    w.GetSystem<Screen>();
    w.GetSystem<Input>();
}

UISystem& UISystem::Get() { return World::Current().GetSystem<UISystem>(); }

void UISystem::UpdateCanvases() {
    auto list = canvases;
    for (auto& r : list)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateLayout();
}

}  // namespace engine
