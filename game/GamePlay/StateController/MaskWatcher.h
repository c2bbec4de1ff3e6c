#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

// The watcher of a step's dirt mask: the first active SC_Progress on the card
// manager's object or below it. A mask step cannot go on without one, so a
// missing manager or watcher is a fault that names the step.
inline SC_Progress& MaskWatcher(const engine::Ref<Vantrel::ScratchCardManager>& manager,
                                const engine::Component& step) {
    if (!manager) throw engine::MissingReference(step.gameObject().name + ": the step has no card manager.");
    SC_Progress* watcher = manager->GetComponentInChildren<SC_Progress>();
    if (!watcher)
        throw engine::MissingReference(step.gameObject().name + ": no active SC_Progress under " +
                                       manager->gameObject().name + ".");
    return *watcher;
}
