/*
 * Runs the deferred calls that the services share and presets the services from an optional
 * settings file. Post and PostAfterRealtime append items that carry a frame, a real-time deadline
 * and a sequence number; AfterRoutines takes out the items for which both limits are met and runs
 * them. The settings are read in the constructor, so a value assigned later through Kit::Get()
 * replaces the one from the file.
 */
#include "kit/Kit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace kit {

namespace {

// The desktop form: an optional kit.json in the data folder scripts the
// services, e.g. {"remoteConfig": {"inter_ad_capping_time": 45},
// "ads": {"fill": true, "closeAfterSeconds": 5}, "analyticsLog": true}.
void ReadSettings(Kit& kit) {
    const std::string& dir = engine::Application::persistentDataPath();
    if (dir.empty()) return;
    const std::filesystem::path path = std::filesystem::path(dir) / "kit.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    try {
        std::ifstream in(path);
        const nlohmann::json doc = nlohmann::json::parse(in);
        if (!doc.is_object()) throw std::runtime_error("the document is not an object");
        if (auto it = doc.find("remoteConfig"); it != doc.end()) {
            if (!it->is_object()) throw std::runtime_error("\"remoteConfig\" is not an object");
            // Values are kept as text, as the server would hold them: the number 45 becomes "45",
            // true becomes "true", and a string is stored without its JSON quotes.
            for (auto& [key, v] : it->items())
                kit.remoteConfig.serverValues[key] = v.is_string() ? v.get<std::string>() : v.dump();
        }
        if (auto it = doc.find("ads"); it != doc.end()) {
            if (!it->is_object()) throw std::runtime_error("\"ads\" is not an object");
            if (it->value("fill", false)) kit.ads.fill = ads::Fill::Fill;
            kit.ads.closeAfterSeconds = it->value("closeAfterSeconds", kit.ads.closeAfterSeconds);
        }
        if (doc.value("analyticsLog", false))
            kit.analytics.jsonLinesPath = (std::filesystem::path(dir) / "analytics.jsonl").string();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("[Kit] {0}: {1} (the services keep their defaults)", path.string(), e.what()));
    }
}

}  // namespace

Kit::Kit() { ReadSettings(*this); }

void Kit::Post(std::function<void()> fn, int frames) {
    // With `frames` 0 in frame 7 the item is due in frame 8. The 0.0 deadline is met at once, so
    // the frame alone decides.
    queue_.push_back({std::move(fn), engine::Time::frameCount() + std::max(frames, 1), 0.0, ++seq_});
}

void Kit::PostAfterRealtime(std::function<void()> fn, float seconds) {
    // The microsecond taken off lets the item run in the frame whose clock lands on the deadline
    // even if rounding leaves it a hair short.
    queue_.push_back({std::move(fn), engine::Time::frameCount() + 1,
                      engine::Time::unscaledTimeAsDouble() + std::max(seconds, 0.0f) - 1e-6, ++seq_});
}

void Kit::AfterRoutines() {
    const int frame = engine::Time::frameCount();
    const double now = engine::Time::unscaledTimeAsDouble();
    // Due items in posting order; what they post runs in a later frame.
    std::vector<Item> due;
    // Due items leave the queue before any of them runs, because a callback may post again and
    // grow `queue_` while the loop is going.
    auto split = std::stable_partition(queue_.begin(), queue_.end(),
                                       [&](const Item& i) { return !(i.frame <= frame && i.realtime <= now); });
    std::move(split, queue_.end(), std::back_inserter(due));
    queue_.erase(split, queue_.end());
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.seq < b.seq; });
    for (Item& i : due) engine::detail::InvokeGuarded(nullptr, "kit callback", i.fn);
}

}  // namespace kit
