#include "services/ads/google_ad_mob_controller.h"

namespace vx {

Ref<GoogleAdMobController> GoogleAdMobController::Instance;

void GoogleAdMobController::created() {
    if (!Instance) Instance = this;
    object().makePersistent();
}

// The formats themselves, their loading and their clocks stand behind these requests; until they are set up,
// a request is accepted and nothing shows.
void GoogleAdMobController::ShowAdmobBanner() {}
void GoogleAdMobController::HideAdmobBanner() {}
void GoogleAdMobController::ShowAdmobRect() {}
void GoogleAdMobController::HideAdmobRect() {}
void GoogleAdMobController::ShowInterstitialAd() {}
void GoogleAdMobController::ShowRewardedVideoAd() {}

}  // namespace vx
