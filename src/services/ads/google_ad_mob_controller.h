#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"
#include "platform/sdk/advertising.h"

namespace vx {

struct RemoteConfigFields;

/// The one component through which the game asks for advertisements. Every request returns at once and reports
/// nothing; the only answer is a rewarded video's reward, which arrives later at the handlers that `Option` names.
/// It keeps the full-screen ones loaded, retrying failed loads ever more slowly, and spaces them out: none in the
/// first minute after the first request, and a shared cooldown after each interstitial or app-open one.
class GoogleAdMobController : public Component {
public:
    /// The first controller made, kept for the whole run.
    static Ref<GoogleAdMobController> Instance;

    /// What a reward of `option` pays, in the order added. The handlers live in the menus and panels, so the content
    /// wires them; an error in one ends the payment there. 4 the menu's gift, 5 the doubled mission reward, 6 a rifle.
    static void onReward(int option, std::function<void()> handler) {
        rewardHandlers()[option].push_back(std::move(handler));
    }
    static void clearRewards() { rewardHandlers().clear(); }

    std::string InterstitialAdUnitId = "interstitial";
    std::string RewardedAdUnitId = "rewarded";
    std::string BannerAdUnitId = "banner";
    std::string MRecAdUnitId = "rectangle";
    std::string AppOpenAdUnitId = "app-open";

    /// What the rewarded video last asked for is for; read when the reward arrives, never reset.
    int Option = 0;
    bool homeCheck = false;   ///< toggled by the pause menu's home exit; not acted on
    bool pausecheck = false;  ///< set by the pause menu's home exit; not acted on

    int interstitialRetryAttempt = 0;  ///< load failures in a row
    int rewardedRetryAttempt = 0;
    Signal<> OnUserEarnedRewardEvent;
    std::string RewardInfo;
    float firstInterStartTime = -1;         ///< game time of the run's first interstitial request; negative until then
    std::int64_t CooldownInterval = 60;     ///< seconds; copied from the remote values once, 6 s after start
    std::int64_t FirstInterDelay = 60;      ///< copied with it; read by nothing
    bool SkipAppopen = false;               ///< set by every full-screen request until one of them closes
    float lastInterstitialShowTime = -999;  ///< game time when an interstitial or app-open one last closed

    void ShowAdmobBanner();
    void HideAdmobBanner();
    void ShowAdmobRect();
    void HideAdmobRect();
    void ShowInterstitialAd();
    void ShowRewardedVideoAd();
    /// Pays the reward of `Option`.
    void OnRewardedVideoComplete();

    void GetCoolDownValueAd();
    bool IsInFirstInterDelay();
    float GetCooldownRemaining() const;
    bool InternetCheck() const;

    Routine InitializeFullScreenAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();

    /// The remote values, or the ones the game ships with while the services have not published theirs.
    static const RemoteConfigFields& remote();

private:
    static std::map<int, std::vector<std::function<void()>>>& rewardHandlers();

    void created() override;
    void start() override;
    void onFocus(bool focused) override;

    void InitAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void InitializeAppOpenAd();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    bool IsOnCooldown() const;
    void ResetCooldown();
    void GiveReward();
    void answer(const AdNotice& notice);
    float now() const { return static_cast<float>(time().now()); }

    Advertising* ads_ = nullptr;  ///< a service of the world, so it outlives this component
};

}  // namespace vx
