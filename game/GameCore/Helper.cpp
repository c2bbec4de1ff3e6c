/*
 * Keeps each item's state as integers in Prefs, under keys made of a fixed prefix and the id.
 */
#include "game/GameCore/Helper.h"

#include "engine/store/Prefs.h"

void Helper::SetCompleteItem(const std::string& id, int CompleteVisualSelect) {
    engine::Prefs::SetInt("Item_" + id, CompleteVisualSelect);
}

int Helper::GetCompleteVisualSelect(const std::string& id) { return engine::Prefs::GetInt("Item_" + id, 0); }

// An id never saved reads 0, so it counts as first.
bool Helper::IsFirstComplete(const std::string& id) { return engine::Prefs::GetInt("FirstCompleted" + id, 0) == 0; }

void Helper::FirstCompleted(const std::string& id) { engine::Prefs::SetInt("FirstCompleted" + id, 1); }
