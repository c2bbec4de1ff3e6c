/*
 * Keeps a list of listeners per event type in one process-wide map. Adding prunes dead entries and
 * refuses duplicates, and dispatching runs over a copy of the list.
 */
#include "game/Observer/EventDispatcher.h"

#include <algorithm>

std::map<EventType, std::vector<EventDispatcher::Callback>>& EventDispatcher::callbackDict() {
    static std::map<EventType, std::vector<Callback>> dict;
    return dict;
}

// Indexing creates an empty list for a type not seen before, so callers need no missing-key case.
std::vector<EventDispatcher::Callback>& EventDispatcher::Lookup(EventType type) { return callbackDict()[type]; }

void EventDispatcher::AddListener(EventType type, Callback callback) {
    auto& list = Lookup(type);
    // Listeners whose objects are gone can never be removed by them: drop them here.
    std::erase_if(list, [](const Callback& c) { return !c.callable(); });
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(std::move(callback));
}

void EventDispatcher::RemoveListener(EventType type, const Callback& callback) {
    auto& list = Lookup(type);
    auto it = std::find(list.begin(), list.end(), callback);
    if (it != list.end()) list.erase(it);
}

void EventDispatcher::Dispatch(EventType type, const Payload& data) {
    // Copied so that a listener may add or remove entries during the loop; one removed midway is
    // still called if its object is alive.
    const std::vector<Callback> snapshot = Lookup(type);
    for (const Callback& c : snapshot)
        if (c.callable()) c(type, data);
}

void EventDispatcher::RemoveAllListeners() { callbackDict().clear(); }

size_t EventDispatcher::ListenerCount(EventType type) { return Lookup(type).size(); }
