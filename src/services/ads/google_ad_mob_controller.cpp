/*
 * Runs the game's advertisements over the platform's `Advertising` service. `start` schedules the
 * set-up, `InitAds` registers `answer` as the listener, and `InitializeFullScreenAds` loads the
 * formats in turn. After that the work is a loop: a Show method passes a request on when its own
 * tests allow it, and `answer` takes the notices that come back, reloading, restarting the
 * cooldown and paying rewards. The two sides share `SkipAppopen`, `lastInterstitialShowTime` and
 * the retry counts. `ads_` is null until `InitAds` has run, so no request made before then reaches
 * the service.
 */
#include "services/ads/google_ad_mob_controller.h"

#include <cmath>

#include "platform/sdk/provided.h"
#include "platform/sdk/reachability.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "services/remote/remote_config.h"

namespace vx {
namespace {

/// Seconds before the next try after `failures` failed loads in a row: 2, 4, 8, 16, 32, then 64 for ever.
Seconds backOff(int failures) { return Seconds(std::ldexp(1.0, std::min(6, failures))); }

/// Seconds as the refusal lines name them: whole, a half rounded up.
long wholeSeconds(float seconds) { return std::lround(seconds); }

}  // namespace

Ref<GoogleAdMobController> GoogleAdMobController::Instance;

// The map belongs to the class and not to a controller, so handlers can be registered before a
// controller exists. As a local static it is built on first use, whatever the order in which the
// source files are initialised.
std::map<int, std::vector<std::function<void()>>>& GoogleAdMobController::rewardHandlers() {
    static std::map<int, std::vector<std::function<void()>>> handlers;
    return handlers;
}

// Each reference on the way can still be null while the services start, so each is tested before
// the next is followed. The result may point into the live module, so callers read a field at once
// and do not keep it.
const RemoteConfigFields& GoogleAdMobController::remote() {
    static const RemoteConfigFields shipped;
    const Ref<QIRO_FirebaseManager> manager = QIRO_FirebaseManager::Instance;
    if (!manager || !manager->remoteConfigModule || !manager->remoteConfigModule->remoteConfigStrings) return shipped;
    return *manager->remoteConfigModule->remoteConfigStrings;
}

void GoogleAdMobController::created() {
    if (!Instance) Instance = this;
    object().makePersistent();
}

// Until `GetCoolDownValueAd` runs at 6 s, `CooldownInterval` keeps its default of 60. Connecting
// the signal here is what lets a reward notice in `answer` reach `OnRewardedVideoComplete`.
void GoogleAdMobController::start() {
    after(1.3s, &GoogleAdMobController::InitAds);
    after(6s, &GoogleAdMobController::GetCoolDownValueAd);
    OnUserEarnedRewardEvent.connect(*this, &GoogleAdMobController::OnRewardedVideoComplete);
    log::error("Init ads..........");
}

void GoogleAdMobController::InitAds() {
    try {
        ads_ = &provided<Advertising>(world());
        // The listener is registered before `initialise`, so that notices from the set-up find it
        // in place. Both callbacks hold a reference and test it, since they can be called after
        // the component has gone.
        ads_->listen([self = Ref(*this)](const AdNotice& notice) {
            if (self) self->guard([&] { self->answer(notice); });
        });
        ads_->initialise([self = Ref(*this)] {
            if (!self) return;
            log::error("LocalAds..........");
            self->run(self->InitializeFullScreenAds());
        });
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
}

// Spreads the loads over several frames instead of asking for all formats at once. The app-open
// one goes first, which gives it a little over six seconds to load before the last step may show
// it.
Routine GoogleAdMobController::InitializeFullScreenAds() {
    log::error("AdsInit..................");
    InitializeAppOpenAd();
    co_await gameTime(0.3s);
    InitializeBannerAds();
    co_await frameEnd();
    InitializeMRecAds();
    co_await frameEnd();
    InitializeInterstitialAds();
    co_await frameEnd();
    InitializeRewardedAds();
    co_await gameTime(6s);
    Preferences& preferences = service<Preferences>();
    // Counts the runs that get this far. With nothing stored before, the first run makes it 1 and
    // shows nothing; the second makes it 2 and shows the app-open advertisement if the remote
    // value allows.
    preferences.add(keys::firstUser, 1);
    if (preferences.getInt(keys::firstUser) >= 2 && remote().AppOpen_SecondOpen) ShowAppOpenAd();
}

// Set-up

void GoogleAdMobController::InitializeBannerAds() {
    // This uses `ads_` without a test for null, so it must run after `InitAds`, as it does from
    // `InitializeFullScreenAds`.
    if (!InternetCheck()) return;
    try {
        ads_->load(AdFormat::Banner, BannerAdUnitId);
    } catch (const std::exception& error) {
        log::error("Banner Ad Initialization Failed: {}", error.what());
    }
}

void GoogleAdMobController::InitializeMRecAds() {
    if (!InternetCheck()) return;
    try {
        ads_->load(AdFormat::Rectangle, MRecAdUnitId);
    } catch (const std::exception& error) {
        log::error("MrecBanner Ad Initialization Failed: {}", error.what());
    }
}

void GoogleAdMobController::InitializeInterstitialAds() {
    if (!InternetCheck()) return;
    try {
        LoadInterstitial();
    } catch (const std::exception& error) {
        log::error("Inter Ad Initialization Failed: {}", error.what());
    }
}

void GoogleAdMobController::InitializeRewardedAds() {
    if (!InternetCheck()) return;
    try {
        LoadRewardedAd();
    } catch (const std::exception& error) {
        log::error("Rewarded Ad Initialization Failed: {}", error.what());
    }
}

void GoogleAdMobController::InitializeAppOpenAd() { LoadAppOpenAd(); }

void GoogleAdMobController::LoadInterstitial() {
    // Retries and reloads come here directly, so the service and the connection are tested here as
    // well as in the set-up. Offline, nothing is requested and nothing is scheduled: a timed retry
    // follows only from a LoadFailed notice.
    if (!ads_ || !InternetCheck()) return;
    try {
        ads_->load(AdFormat::Interstitial, InterstitialAdUnitId);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
}

void GoogleAdMobController::LoadRewardedAd() {
    if (!ads_ || !InternetCheck()) return;
    try {
        ads_->load(AdFormat::Rewarded, RewardedAdUnitId);
    } catch (const std::exception& error) {
        log::error(" Interads Initialization Failed: {}", error.what());
    }
}

void GoogleAdMobController::LoadAppOpenAd() {
    // This format has no timed retry. Another load is asked for when one closes, or when
    // `ShowAppOpenAd` finds nothing ready.
    if (ads_) ads_->load(AdFormat::AppOpen, AppOpenAdUnitId);
}

// Requests

void GoogleAdMobController::ShowAdmobBanner() {
    // Banners and rectangles go straight to the service: no cooldown, no readiness test and no
    // effect on `SkipAppopen`.
    if (ads_) ads_->show(AdFormat::Banner, BannerAdUnitId);
}
void GoogleAdMobController::HideAdmobBanner() {
    if (ads_) ads_->hide(AdFormat::Banner, BannerAdUnitId);
}
void GoogleAdMobController::ShowAdmobRect() {
    if (ads_) ads_->show(AdFormat::Rectangle, MRecAdUnitId);
}
void GoogleAdMobController::HideAdmobRect() {
    if (ads_) ads_->hide(AdFormat::Rectangle, MRecAdUnitId);
}

// Two clocks are tested in turn. With a remote delay of 60, a first request at 20 s starts the
// first clock and is refused with a wait of 60; one at 50 s is refused with 20 + 60 - 50 = 30;
// from 80 s on only the cooldown decides.
void GoogleAdMobController::ShowInterstitialAd() {
    SkipAppopen = true;
    // This call must come before the wait is worked out, because it sets `firstInterStartTime` on
    // the first request.
    if (IsInFirstInterDelay()) {
        log::info("[AdManager] First interstitial not allowed yet. Wait {}s.",
                  wholeSeconds(firstInterStartTime + static_cast<float>(remote().FirstInterShowtime) - now()));
        return;
    }
    if (IsOnCooldown()) {
        log::error("Interstitial on cooldown. Please wait {}s.", wholeSeconds(GetCooldownRemaining()));
        return;
    }
    try {
        if (ads_ && ads_->ready(AdFormat::Interstitial, InterstitialAdUnitId)) {
            ads_->show(AdFormat::Interstitial, InterstitialAdUnitId);
        }
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
}

// Neither clock holds back a rewarded video, and closing one does not restart the cooldown.
// `Option` must be set by the time the reward arrives, since only then is it looked up.
void GoogleAdMobController::ShowRewardedVideoAd() {
    SkipAppopen = true;
    if (ads_ && InternetCheck() && ads_->ready(AdFormat::Rewarded, RewardedAdUnitId)) {
        ads_->show(AdFormat::Rewarded, RewardedAdUnitId);
    }
}

void GoogleAdMobController::ShowAppOpenAd() {
    // Another full-screen advertisement can itself take the focus and give it back, which leads
    // here through `onFocus`. The flag holds this one back until the Hidden notice of the other
    // clears it.
    if (SkipAppopen) return;
    if (IsOnCooldown()) {
        log::error("Interstitial on cooldown. Please wait {}s.", wholeSeconds(GetCooldownRemaining()));
        return;
    }
    if (!ads_) return;
    if (ads_->ready(AdFormat::AppOpen, AppOpenAdUnitId)) {
        ads_->show(AdFormat::AppOpen, AppOpenAdUnitId);
    } else {
        // Nothing is shown late: the load only prepares for a later call.
        LoadAppOpenAd();
    }
}

void GoogleAdMobController::onFocus(bool focused) {
    if (focused) ShowAppOpenAd();
}

// Clocks

void GoogleAdMobController::GetCoolDownValueAd() {
    // `IsOnCooldown` works from this copy, while `IsInFirstInterDelay` reads the remote value
    // afresh, so a later remote change reaches the cooldown only if this is called again.
    CooldownInterval = remote().CooldownTimer;
    FirstInterDelay = remote().FirstInterShowtime;
}

// Starts the clock on its first call as well as reading it, so calling it merely to look would
// begin the delay.
bool GoogleAdMobController::IsInFirstInterDelay() {
    if (firstInterStartTime < 0) firstInterStartTime = now();
    return now() - firstInterStartTime < static_cast<float>(remote().FirstInterShowtime);
}

bool GoogleAdMobController::IsOnCooldown() const {
    // The initial -999 lets the first advertisement through: at 5 s, 1004 s seem to have passed,
    // well over an interval of 60.
    return now() - lastInterstitialShowTime < static_cast<float>(CooldownInterval);
}

float GoogleAdMobController::GetCooldownRemaining() const {
    return std::max(0.0f, lastInterstitialShowTime + static_cast<float>(CooldownInterval) - now());
}

// Called when an advertisement closes, so the interval runs from the close and not from the moment
// it was shown.
void GoogleAdMobController::ResetCooldown() { lastInterstitialShowTime = now(); }

bool GoogleAdMobController::InternetCheck() const { return service<Reachability>().online(); }

// Answers

void GoogleAdMobController::GiveReward() { log::info("User Earned Reward: Reward Info:[{}]", RewardInfo); }

void GoogleAdMobController::OnRewardedVideoComplete() {
    // Uses `find` because indexing would add an empty entry for an option without handlers.
    const auto found = rewardHandlers().find(Option);
    if (found == rewardHandlers().end()) return;
    try {
        // Loops over a copy, so that a handler may add or clear rewards without invalidating the
        // iteration.
        for (const auto& handler : std::vector(found->second)) handler();
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
}

void GoogleAdMobController::answer(const AdNotice& notice) {
    const auto code = [&notice] { return notice.error; };
    switch (notice.format) {
        case AdFormat::Interstitial:
            switch (notice.event) {
                case AdEvent::Loaded:
                    interstitialRetryAttempt = 0;
                    log::info("Interstitial loaded.......");
                    break;
                case AdEvent::LoadFailed:
                    log::info("Interstitial failed to load with error code: {}", code());
                    // Raised before it is used, so that the first failure waits `backOff(1)`, 2 s,
                    // and not `backOff(0)`, 1 s. A successful load sets the count back to 0.
                    ++interstitialRetryAttempt;
                    after(backOff(interstitialRetryAttempt), &GoogleAdMobController::LoadInterstitial);
                    break;
                case AdEvent::DisplayFailed:
                    log::info("Interstitial failed to display with error code: {}", code());
                    LoadInterstitial();
                    break;
                case AdEvent::Hidden:
                    log::info("Interstitial dismissed");
                    // An advertisement can be shown once, so the next is requested as soon as this
                    // one closes, to be ready when the cooldown ends.
                    LoadInterstitial();
                    ResetCooldown();
                    SkipAppopen = false;
                    break;
                case AdEvent::Revenue: log::info("Interstitial revenue paid"); break;
                default: break;
            }
            break;
        case AdFormat::Rewarded:
            switch (notice.event) {
                case AdEvent::Loaded:
                    rewardedRetryAttempt = 0;
                    log::info("Rewarded ad loaded");
                    break;
                case AdEvent::LoadFailed:
                    log::info("Rewarded ad failed to load with error code: {}", code());
                    ++rewardedRetryAttempt;
                    after(backOff(rewardedRetryAttempt), &GoogleAdMobController::LoadRewardedAd);
                    break;
                case AdEvent::DisplayFailed:
                    log::info("Rewarded ad failed to display with error code: {}", code());
                    LoadRewardedAd();
                    break;
                case AdEvent::Displayed: log::info("Rewarded ad displayed"); break;
                case AdEvent::Clicked: log::info("Rewarded ad clicked"); break;
                case AdEvent::Hidden:
                    log::info("Rewarded ad dismissed");
                    LoadRewardedAd();
                    SkipAppopen = false;
                    break;
                case AdEvent::Rewarded:
                    log::info("Rewarded ad received reward");
                    // `GiveReward` only logs. The payment is made by the signal on the next line,
                    // which runs the handlers for `Option`. It hangs on this notice and not on
                    // Hidden, so closing the video does not pay by itself.
                    GiveReward();
                    OnUserEarnedRewardEvent();
                    break;
                case AdEvent::Revenue: log::info("Rewarded ad revenue paid"); break;
            }
            break;
        case AdFormat::AppOpen:
            if (notice.event == AdEvent::Hidden) {
                LoadAppOpenAd();
                // This is the same clock that `ShowInterstitialAd` tests, so each of the two
                // formats delays the other.
                ResetCooldown();
            }
            break;
        case AdFormat::Banner:
        case AdFormat::Rectangle: {
            const std::string_view kind = notice.format == AdFormat::Banner ? "Banner ad" : "MRec ad";
            if (notice.event == AdEvent::Loaded) log::info("{} loaded", kind);
            if (notice.event == AdEvent::LoadFailed) log::info("{} failed to load with error code: {}", kind, code());
            if (notice.event == AdEvent::Clicked) log::info("{} clicked", kind);
            if (notice.event == AdEvent::Revenue) log::info("{} revenue paid", kind);
            break;
        }
    }
}

}  // namespace vx
