#pragma once
// The "Services" object booted as the app does, with the simulated phone
// services of kit/ scriptable through kit().
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/Ads/RemoteConfigControl.h"
#include "kit/Kit.h"

class Services {
public:
    explicit Services(engine::testing::Harness& h) : h_(h) {
        token_ = RemoteConfigControl::OnFetchDone.Add([this] { ++fetchDone; });
    }
    ~Services() { RemoteConfigControl::OnFetchDone.Remove(token_); }

    kit::Kit& kit() { return kit::Kit::Get(); }
    // A launch: an empty first scene and the kit's object (no frame yet).
    engine::GameObject& Boot() {
        h_.NewScene("Boot");
        return Bootstrapper3rd::Execute();
    }
    // Frames until OnFetchDone has been raised `n` times in all; false if it never was.
    bool StepUntilFetched(int n = 1, int frames = 600) {
        for (int i = 0; i < frames && fetchDone < n; ++i) h_.StepFrame();
        return fetchDone >= n;
    }
    // Whether `parts` appear in the log in this order.
    bool LogInOrder(const std::vector<std::string>& parts) const {
        size_t next = 0;
        for (const std::string& line : h_.log().Lines())
            if (next < parts.size() && line.find(parts[next]) != std::string::npos) ++next;
        return next == parts.size();
    }

    int fetchDone = 0;

private:
    engine::testing::Harness& h_;
    engine::EventToken token_ = 0;
};
