/*
 * Turns physics callbacks into text that tests can compare. A ContactLog component on an object
 * receives the hooks and appends to the Journal it points to, and several components may share one
 * journal, so the lines keep the overall callback order.
 */
#pragma once
// Records contact hooks as text lines: "<step> <receiver> <hook> <other>/<tag>".
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {

// The physics step being run (or the last one), counted from 1.
inline int StepIndex() {
    // Rounded rather than truncated, because the quotient of two step times can land just under a
    // whole number.
    return static_cast<int>(std::lround(engine::Time::fixedTime() / engine::Time::fixedDeltaTime()));
}

struct Journal {
    std::vector<std::string> lines;
    std::vector<engine::Collision2D> collisions;   // copies of what collision hooks received
    // Counts lines containing the text, not separate occurrences. A short part matches more:
    // "Piece1" also finds "Piece10".
    int Count(const std::string& part) const {
        int n = 0;
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
};

struct ContactLog : engine::Component {
    // Not owned. It must be set before the first contact, since the hooks use it without a check.
    Journal* journal = nullptr;
    void OnTriggerEnter2D(engine::Collider2D& o) override { Add("trigger-enter", o); }
    void OnTriggerStay2D(engine::Collider2D& o) override { Add("trigger-stay", o); }
    void OnTriggerExit2D(engine::Collider2D& o) override { Add("trigger-exit", o); }
    void OnCollisionEnter2D(engine::Collision2D& c) override { AddCollision("collision-enter", c); }
    void OnCollisionStay2D(engine::Collision2D& c) override { AddCollision("collision-stay", c); }
    void OnCollisionExit2D(engine::Collision2D& c) override { AddCollision("collision-exit", c); }

    void Add(const char* hook, engine::Collider2D& o) {
        journal->lines.push_back(std::to_string(StepIndex()) + " " + name() + " " + hook + " " + o.name() + "/" +
                                 o.tag());
    }
    void AddCollision(const char* hook, engine::Collision2D& c) {
        // Here collider is the other object's, so the line names the partner while name() gives
        // the receiver.
        Add(hook, *c.collider);
        // Only collision hooks store a copy, so indices here do not match those in lines once
        // triggers are logged too.
        journal->collisions.push_back(c);
    }
};

}  // namespace physics_test
