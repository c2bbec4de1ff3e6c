#pragma once
// The mobile ads network: start-up, interstitial, rewarded and app-open ads,
// banner views, each with its events.
//
// Simulation: a load request waits for the network's answer. `fill` says how
// the network answers new requests (Hold: not until a test calls Answer());
// `unitFill` overrides it per unit id. A shown ad stays on screen until the
// test (or `closeAfterSeconds` of real time) closes it. Every event reaches
// the game in a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace kit::ads {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };
const char* ToString(AdFormat f);

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const;   // "Code: 3, Message: No fill."
};

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    int precision = 0;   // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

struct Reward {
    double amount = 0;
    std::string type;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Adapter class name → state text; absent when start-up failed.
using InitStatus = std::map<std::string, std::string>;

enum class Fill { Hold, Fill, NoFill, Error };

class MobileAds;

// An interstitial, rewarded or app-open ad that has loaded.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(MobileAds& net, AdFormat format, std::string unitId, uint64_t id);

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    std::string responseInfo() const;
    // Loaded, not shown yet, not destroyed, and the network allows a show now.
    bool CanShow() const;
    // `onReward` (rewarded ads) runs when the user earns the reward.
    void Show(std::function<void(const Reward&)> onReward = {});
    void Destroy();
    bool destroyed() const { return destroyed_; }
    bool showing() const { return showing_; }

    engine::Event<const AdValue&> paid;
    engine::Event<> impression, clicked, opened, closed;
    engine::Event<const AdError&> failedToOpen;

    // ---- simulation (the user and the network)
    void Close();
    void Click();
    void Pay(const AdValue& v);
    void EarnReward(const Reward& r = {10, "coins"});
    bool showable = true;      // false: CanShow says no and Show fails to open
    bool failsToOpen = false;  // CanShow says yes, but Show fails to open

private:
    MobileAds* net_;
    AdFormat format_;
    std::string unitId_;
    uint64_t id_;
    bool shown_ = false, showing_ = false, destroyed_ = false, rewarded_ = false;
    std::function<void(const Reward&)> onReward_;
};

enum class BannerPosition { Top, Bottom };

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(MobileAds& net, std::string unitId, BannerPosition pos, int width);
    const std::string& unitId() const { return unitId_; }
    BannerPosition position() const { return position_; }
    int width() const { return width_; }
    void Load(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool visible() const { return visible_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    std::string responseInfo() const;
    const AdRequest& lastRequest() const { return lastRequest_; }
    int loads() const { return loads_; }

    engine::Event<> loaded, impression, clicked, opened, closed;
    engine::Event<const AdError&> loadFailed;
    engine::Event<const AdValue&> paid;

private:
    friend class MobileAds;
    MobileAds* net_;
    std::string unitId_;
    BannerPosition position_;
    int width_;
    bool visible_ = true;   // a banner view shows once loaded unless hidden
    bool destroyed_ = false;
    AdRequest lastRequest_;
    int loads_ = 0;
};

using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

class MobileAds {
public:
    // ---- client
    void Initialize(std::function<void(const InitStatus*)> done);
    bool initialized() const { return initialized_; }
    void SetEventsOnMainThread(bool on) { eventsOnMainThread = on; }
    void SetPauseOnBackground(bool on) { pauseOnBackground = on; }
    void SetTestDeviceIds(std::vector<std::string> ids) { testDeviceIds = std::move(ids); }
    // Exactly one of the two arguments of `done` is set, unless the network
    // misbehaves on purpose (`answerNeither`).
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done);
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerPosition pos);
    void OpenInspector(std::function<void(std::optional<AdError>)> done);

    // ---- simulation
    Fill fill = Fill::Hold;
    std::map<std::string, Fill> unitFill;
    bool initFails = false;            // the next starts fail
    bool answerNeither = false;        // loads answer with neither ad nor error
    float closeAfterSeconds = -1;      // a shown ad closes itself after this much real time
    bool eventsOnMainThread = false, pauseOnBackground = false;
    std::vector<std::string> testDeviceIds;
    int screenWidth = 1080;

    struct PendingLoad {
        AdFormat format;
        std::string unitId;
        AdRequest request;
        LoadDone done;
        std::weak_ptr<BannerView> banner;
    };
    const std::vector<PendingLoad>& pending() const { return pending_; }
    // Answers the held requests for `unitId` (every unit when empty) with `how`; returns how many.
    int Answer(Fill how, const std::string& unitId = {});
    // Every request made, in order (format and unit id).
    std::vector<std::pair<AdFormat, std::string>> requests;
    // The full-screen ad on screen now, if any.
    std::shared_ptr<FullScreenAd> shown() const { return onScreen_.lock(); }
    // The last ad loaded for a unit id (whatever became of it).
    std::shared_ptr<FullScreenAd> lastLoaded(const std::string& unitId) const;
    int initializeCount = 0;

private:
    friend class FullScreenAd;
    friend class BannerView;
    void Request(PendingLoad p);
    void Resolve(PendingLoad& p, Fill how);
    bool initialized_ = false;
    bool initFailed_ = false;
    uint64_t nextId_ = 0;
    std::vector<PendingLoad> pending_;
    std::weak_ptr<FullScreenAd> onScreen_;
    std::map<std::string, std::weak_ptr<FullScreenAd>> lastLoaded_;
};

}  // namespace kit::ads
