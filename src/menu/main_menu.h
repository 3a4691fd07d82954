#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace vx {

class AudioSource;
class Button;
class Slider;
class Text;

/// The menu scene's controller, on "MenuManager": the welcome gift, the coin display, the road between the main
/// panel, the rifle carousel, the mission grid and the attachment shop with one back button, the pacing of
/// interstitials, the two rewarded videos, the settings, quit and "more games" dialogs, and the random mission.
class MainMenu : public Component {
public:
    static Ref<MainMenu> Instance;

    // Screens
    Ref<Object> MainPanel, GunSelection1, LevelSelection, GunUpgradation, Guns;
    // Dialogs
    Ref<Object> SettingPanel, QuitPanel, MorePanel, RewardPanel, AnimatedCoinGameObject, AdsNotAvailablePanel;
    Ref<Object> AdsLoading, getrewardPanel, getRewrdPopup, getRewrdPopup1, recpannel;
    // Bars and buttons
    Ref<Object> Top_Bar, Top_BarButton, RewardGun, WatchVideoBtn1;
    // The first start's guidance
    Ref<Object> TutorialBg, TutorialBg_Levels, Arrowanim, Arrowtutorial, Ltopbar, Ltopbar1, Guntutorial;
    Ref<Object> gunupgradebtn, gunarrows;
    // Sound
    Template ClickSound;
    Ref<AudioSource> MusicOfMenu, SoundAudioSource;
    Ref<Slider> MusicSlider, SoundSlider;
    Ref<Text> musicslidertxt, soundSlidertxt;
    Ref<Text> MenuScore, TopBarScore;
    /// Where the welcome panel's close button is, so that a second tap finds it spent.
    Ref<Button> RewardCloseButton;

    /// What the camera looks at on the title screen: a point beside the rifle, so that the rifle stands clear of the
    /// title's shaded column.
    Ref<Object> TitleView;
    /// What the camera looks at in the armoury: a point left of the rifles, so that they stand right of the stats;
    /// without one it looks at the rifle shown.
    Ref<Object> ArmouryView;
    static inline const Vec3 titleViewOffset{0.05f, 0.16f, -0.78f};     ///< metres from `TitleView` to the camera
    static inline const Vec3 carouselViewOffset{0.05f, 0.17f, -0.95f};  ///< metres from the rifle, in the armoury

    /// A dialog or screen and the button that leaves it: Escape presses the first whose dialog is shown, so they are
    /// listed from the topmost down, the screens' back buttons last.
    struct WayOut {
        Ref<Object> shown;
        Ref<Button> leave;
    };
    std::vector<WayOut> WaysOut;

    std::string BackString;  ///< which screen the back button leaves
    int Ads_Counter = 0;     ///< menu actions since the last paced interstitial
    int CoinNumber = 0;      ///< the next welcome coin to show

    void Play();
    void StartGame();
    void Back();
    void BackNormalPose();
    void OpenSettings();
    void CloseSettings();
    void ShowInterForRectPannels();
    void OpenQuit();
    void CloseQuit();
    void YesQuit();
    void OpenMore();
    void CloseMore();
    void MoreYes();
    void RateUS();
    void PrivacyPolicy();
    void btnYoutube();
    void btnInsta();
    void btnFacebook();
    void btnTwitter();
    void Dummybanner();
    void ShowInterAd();
    void ShowInterAd3();
    void RewardedVideoClick();
    void UnlockMainMenuGun();
    void AfterRewardedComplete();
    void AfterGunReward();
    void RewardPanelClose();
    void MusicSliderValueChange();
    void SoundSliderValueChange();
    void UpdateCoin();
    void RandomMission();
    void checkGun();
    void achayrr();

    /// Counts a menu action; every third one shows the loading cover and asks for an interstitial 2.8 s later.
    void pacedAction(void (MainMenu::*request)());
    void playClick();
    /// Glides the camera to the title's view of the showroom, or to the armoury's.
    void viewRifle(bool fromTitle);

private:
    void start() override;
    void frame() override;
    /// Leaves the topmost dialog or screen by its own button; on the bare title, asks before quitting.
    void escape();

    void ShowCoin();
    void PayWelcomeGift();
    void HideGetRewardPopup();
    void HideGetRewardPopup1();
    Routine SwitchScene();
    void openLink(const std::string& link);

    bool giftTaken_ = false;  ///< the welcome panel's close was pressed; a second press pays nothing
    TaskId coinReveal_ = TaskId::None;
};

/// Glides its camera toward `target` plus `offset` by `smoothSpeed` of the way each physics step, looking at it.
class MyCameraFollow : public Component {
public:
    Ref<Object> target;
    float smoothSpeed = 0.125f;
    Vec3 offset;

private:
    void physicsStep() override;
};

/// Locks the random-mission button for ten minutes of the wall clock after a click, across scene loads and
/// restarts, showing what is left.
class PersistentCooldownWithTime : public Component {
public:
    Ref<Button> button;
    Ref<Text> cooldownText;
    float cooldownTime = 600;  ///< seconds
    std::string lastClickKey = "LastButtonClickTime";

    void OnButtonClick();

private:
    void onEnabled() override;
    void UpdateCooldown();
    void EnableButton();
    void CheckCooldown();
    /// Seconds since the stored click, or nothing when no readable click time is stored.
    std::optional<double> elapsed() const;

    TaskId updating_ = TaskId::None;
    TaskId enabling_ = TaskId::None;
};

/// The wall clock's local time as the menu stores it, and back; an unreadable text gives nothing.
std::string storedDate(Time::Date date);
std::optional<Time::Date> readStoredDate(std::string_view text);

}  // namespace vx
