/*
 * Registers what happens when a rewarded video pays out, as callbacks keyed by option number; a
 * static flag lets only the first call register them.
 */
#include "content/scenes/rewarded_videos.h"

#include "core/panels/result_panels.h"
#include "menu/gun_selection.h"
#include "menu/main_menu.h"
#include "services/ads/google_ad_mob_controller.h"

namespace vx {

void wireRewardedVideos() {
    static bool wired = false;
    if (std::exchange(wired, true)) return;
    GoogleAdMobController::onReward(4, [] { MainMenu::Instance->AfterRewardedComplete(); });
    GoogleAdMobController::onReward(5, [] { CompleteMissionAnimatedScore::instance->AfterYouDoubleReward(); });
    // Option 6 has two handlers; each checks its own panel when the reward arrives, so a closed
    // panel's handler does nothing.
    GoogleAdMobController::onReward(6, [] {
        if (MainMenu::Instance && MainMenu::Instance->MainPanel->activeInScene()) MainMenu::Instance->AfterGunReward();
    });
    GoogleAdMobController::onReward(6, [] {
        if (GunSelection::instance && GunSelection::instance->GunSelectionPanel->activeInScene()) {
            GunSelection::instance->AfterGunReward();
        }
    });
}

}  // namespace vx
