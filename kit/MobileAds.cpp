/*
 * Simulates the ads network by turning each call into an answer or event that is posted to the Kit
 * queue. A load goes through Request, which records it and either holds it for Answer or passes it
 * to Resolve; Resolve settles the error at once and creates the ad, or raises the banner event,
 * when the posted call runs. A full-screen ad then moves from shown to closed or destroyed, and
 * the network's weak reference to the ad on screen keeps a second one from opening. Both ad types
 * hold a plain pointer to the network, which has to outlive them.
 */
#include "kit/MobileAds.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "kit/Kit.h"

namespace kit::ads {

namespace {
// Uses the default delay of one frame, so a caller can still attach its event handlers after the
// call that leads to the event.
void Later(std::function<void()> fn) { Kit::Get().Post(std::move(fn)); }
}  // namespace

const char* ToString(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app open";
        case AdFormat::Banner: return "banner";
    }
    return "?";
}

std::string AdError::ToString() const { return engine::Format("Code: {0}, Message: {1}", code, message); }

// ------------------------------------------------------------ full screen --

FullScreenAd::FullScreenAd(MobileAds& net, AdFormat format, std::string unitId, uint64_t id)
    : net_(&net), format_(format), unitId_(std::move(unitId)), id_(id) {}

std::string FullScreenAd::responseInfo() const {
    return engine::Format("{ ResponseId: sim-{0}, Adapter: SimulatedAdapter, Format: {1}, AdUnit: {2} }", id_,
                          ToString(format_), unitId_);
}

// An ad can be shown once: `shown_` is never cleared, not even by Close. Any ad still on screen
// blocks this one too.
bool FullScreenAd::CanShow() const { return !destroyed_ && !shown_ && showable && !net_->shown(); }

void FullScreenAd::Show(std::function<void(const Reward&)> onReward) {
    // The posted calls capture this shared pointer, so the ad lives until its events are delivered
    // even if the game drops it. The ad must be owned by a shared_ptr for this to work.
    auto self = shared_from_this();
    if (!CanShow() || failsToOpen) {
        // The first matching reason wins. An ad with `failsToOpen` set while another ad is on
        // screen reports that it could not be shown now, since CanShow is already false.
        const char* why = destroyed_ ? "The ad has been destroyed." : shown_ ? "The ad has already been shown."
                                                                            : failsToOpen && CanShow() ? "The ad failed to present."
                                                                            : "The ad could not be shown now.";
        AdError err{1, why};
        Later([self, err] { self->failedToOpen.Invoke(err); });
        return;
    }
    shown_ = showing_ = true;
    onReward_ = std::move(onReward);
    // Taken at once, before `opened` is delivered, so a second Show in the same frame already
    // fails.
    net_->onScreen_ = self;
    Later([self] {
        self->opened.Invoke();
        self->impression.Invoke();
    });
    // A negative delay leaves closing to the test. With 0 the timer is due in the same frame as
    // `opened` but was posted after it, so the ad still opens first and `closed` follows a frame
    // later.
    if (net_->closeAfterSeconds >= 0) Kit::Get().PostAfterRealtime([self] { self->Close(); }, net_->closeAfterSeconds);
}

void FullScreenAd::Destroy() {
    // Frees the screen without raising `closed`. Events that were posted before still arrive.
    destroyed_ = true;
    if (showing_) {
        showing_ = false;
        net_->onScreen_.reset();
    }
}

void FullScreenAd::Close() {
    // Makes a second close harmless, for example when the timer fires after a test has closed the
    // ad by hand.
    if (!showing_) return;
    showing_ = false;
    net_->onScreen_.reset();
    auto self = shared_from_this();
    Later([self] { self->closed.Invoke(); });
}

void FullScreenAd::Click() {
    if (!showing_) return;
    auto self = shared_from_this();
    Later([self] { self->clicked.Invoke(); });
}

void FullScreenAd::Pay(const AdValue& v) {
    auto self = shared_from_this();
    Later([self, v] { self->paid.Invoke(v); });
}

void FullScreenAd::EarnReward(const Reward& r) {
    // One reward per ad, and it has to be earned while the ad is on screen. Once posted, it is
    // delivered even if Close follows in the same frame.
    if (!showing_ || format_ != AdFormat::Rewarded || rewarded_) return;
    rewarded_ = true;
    auto self = shared_from_this();
    Later([self, r] {
        if (self->onReward_) self->onReward_(r);
    });
}

// ----------------------------------------------------------------- banner --

BannerView::BannerView(MobileAds& net, std::string unitId, BannerPosition pos, int width)
    : net_(&net), unitId_(std::move(unitId)), position_(pos), width_(width) {}

std::string BannerView::responseInfo() const {
    return engine::Format("{ ResponseId: sim-banner-{0}, Adapter: SimulatedAdapter, Format: banner, AdUnit: {1} }",
                          loads_, unitId_);
}

void BannerView::Load(const AdRequest& request) {
    if (destroyed_) return;
    ++loads_;
    lastRequest_ = request;
    // The weak reference lets a held request outlive its banner; Resolve drops the answer if the
    // banner is gone or destroyed by then.
    MobileAds::PendingLoad p{AdFormat::Banner, unitId_, request, nullptr, weak_from_this()};
    net_->Request(std::move(p));
}

void BannerView::Show() { visible_ = true; }
void BannerView::Hide() { visible_ = false; }
void BannerView::Destroy() { destroyed_ = true; }

// ---------------------------------------------------------------- network --

void MobileAds::Initialize(std::function<void(const InitStatus*)> done) {
    ++initializeCount;
    // Read now, so changing `initFails` before the answer arrives affects later starts and not
    // this one.
    const bool fails = initFails;
    Later([this, fails, done = std::move(done)] {
        // Both flags are set before `done` runs, so loads made inside the callback already see the
        // outcome.
        initialized_ = !fails;
        initFailed_ = fails;
        if (!done) return;
        if (fails) {
            done(nullptr);
            return;
        }
        // The status lives on the stack: a callback that needs it later has to copy it.
        const InitStatus status{{"SimulatedAdapter", "Ready"}};
        done(&status);
    });
}

void MobileAds::Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) {
    Request({format, unitId, request, std::move(done), {}});
}

std::shared_ptr<BannerView> MobileAds::CreateBanner(const std::string& unitId, BannerPosition pos) {
    return std::make_shared<BannerView>(*this, unitId, pos, screenWidth);
}

void MobileAds::OpenInspector(std::function<void(std::optional<AdError>)> done) {
    Later([done = std::move(done)] { if (done) done(std::nullopt); });
}

void MobileAds::Request(PendingLoad p) {
    requests.emplace_back(p.format, p.unitId);
    auto it = unitFill.find(p.unitId);
    const Fill how = it != unitFill.end() ? it->second : fill;
    // After a failed start nothing is held; the request goes on to Resolve, which answers it with
    // the start-up error.
    if (how == Fill::Hold && !initFailed_) {
        pending_.push_back(std::move(p));
        return;
    }
    Resolve(p, how);
}

int MobileAds::Answer(Fill how, const std::string& unitId) {
    if (how == Fill::Hold) return 0;
    std::vector<PendingLoad> take;
    // Requests for other units stay queued in their order. With A, B, A pending, answering A
    // resolves two, returns 2 and leaves B.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const PendingLoad& p) { return !unitId.empty() && p.unitId != unitId; });
    std::move(split, pending_.end(), std::back_inserter(take));
    pending_.erase(split, pending_.end());
    for (PendingLoad& p : take) Resolve(p, how);
    return static_cast<int>(take.size());
}

std::shared_ptr<FullScreenAd> MobileAds::lastLoaded(const std::string& unitId) const {
    auto it = lastLoaded_.find(unitId);
    return it == lastLoaded_.end() ? nullptr : it->second.lock();
}

void MobileAds::Resolve(PendingLoad& p, Fill how) {
    std::optional<AdError> error;
    // A failed start outranks the fill, so even a unit set to Fill gets this error.
    if (initFailed_) error = AdError{0, "Mobile ads failed to start."};
    else if (how == Fill::NoFill) error = AdError{3, "No fill."};
    else if (how == Fill::Error) error = AdError{2, "Network error."};
    // An error takes precedence over `answerNeither`, and the banner branch below does not look at
    // it.
    const bool neither = answerNeither && !error;
    Later([this, p = std::move(p), error, neither]() mutable {
        if (p.format == AdFormat::Banner) {
            auto banner = p.banner.lock();
            if (!banner || banner->destroyed()) return;
            if (error) banner->loadFailed.Invoke(*error);
            else banner->loaded.Invoke();
            return;
        }
        if (!p.done) return;
        if (neither) {
            p.done(nullptr, std::nullopt);
            return;
        }
        if (error) {
            p.done(nullptr, error);
            return;
        }
        // The network keeps a weak reference, so the ad lives on only if `done` stores the
        // pointer. Ids count the ads created, not the requests.
        auto ad = std::make_shared<FullScreenAd>(*this, p.format, p.unitId, ++nextId_);
        lastLoaded_[p.unitId] = ad;
        p.done(ad, std::nullopt);
    });
}

}  // namespace kit::ads
