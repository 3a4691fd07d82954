#pragma once

#include "platform/scene/component.h"

namespace vx {

/// The one component through which the game asks for advertisements. Every request returns at once and reports
/// nothing; the only answer is a rewarded video's reward, which arrives later at the handler that `Option` names.
class GoogleAdMobController : public Component {
public:
    /// The first controller made, kept for the whole run.
    static Ref<GoogleAdMobController> Instance;

    /// What the rewarded video last asked for is for: 4 the menu's gift, 5 the doubled mission reward, 6 a rifle.
    int Option = 0;
    bool homeCheck = false;   ///< toggled by the pause menu's home exit; not acted on
    bool pausecheck = false;  ///< set by the pause menu's home exit; not acted on

    void ShowAdmobBanner();
    void HideAdmobBanner();
    void ShowAdmobRect();
    void HideAdmobRect();
    void ShowInterstitialAd();
    void ShowRewardedVideoAd();

private:
    void created() override;
};

}  // namespace vx
