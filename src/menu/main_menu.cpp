/*
 * Runs the menu scene: switching between title, carousel, grid and shop, the welcome gift, video
 * rewards, sliders, links and the random mission, with the camera that follows the chosen view and
 * the random mission's cooldown. BackString holds where Back leads from the current screen, so a
 * method that changes screens must update it together with the panels and the camera's view.
 * Ads_Counter is shared by several actions and decides when an interstitial is due. Coins, rifles
 * and the cooldown live in the preferences, which is how they outlast the scene.
 */
#include "menu/main_menu.h"

#include <ctime>

#include "core/mission/game_stat.h"
#include "menu/catalogue.h"
#include "menu/gun_selection.h"
#include "menu/level_selection.h"
#include "menu/upgradation_of_guns.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/sdk/link_opener.h"
#include "platform/sdk/reachability.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/analytics/analytics.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"

namespace vx {
namespace {

// Null while no controller exists, so callers test the result before using it.
GoogleAdMobController* ads() { return GoogleAdMobController::Instance.get(); }

// Skips a reference that is not set, so a scene may leave out panels.
void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

constexpr int welcomeCoins = 10;  ///< coin pictures that fly in before the gift is paid

}  // namespace

Ref<MainMenu> MainMenu::Instance;

void MainMenu::start() {
    Preferences& preferences = service<Preferences>();
    // The offer goes away for good once the video rifle was earned; AfterGunReward sets this key.
    if (preferences.getInt(keys::videoKm50) == 1) show(RewardGun, false);
    preferences.set(keys::appOpen1st, 1);
    if (Instance && Instance.get() != this) {
        object().destroy();
    } else {
        Instance = this;
    }
    if (preferences.getInt(keys::firstTime) == 0) {
        for (const Ref<Object>& shown :
             {RewardPanel, TutorialBg, TutorialBg_Levels, Arrowtutorial, Guntutorial, gunarrows})
            show(shown, true);
        for (const Ref<Object>& hidden : {Arrowanim, Ltopbar, Ltopbar1, WatchVideoBtn1, RewardGun, gunupgradebtn})
            show(hidden, false);
        // The button's parts are switched off as well as the object, so activating the object
        // alone would bring back neither its picture, its text nor its clicks.
        if (gunupgradebtn) {
            if (const Ref<Button> button = gunupgradebtn->find<Button>()) button->interactable = false;
            if (const Ref<ImageView> image = gunupgradebtn->find<ImageView>()) image->setEnabled(false);
            for (Object* child : gunupgradebtn->children()) {
                if (child->find<Text>()) child->setActive(false);
            }
        }
        // "FirstTime" is written when the gift is paid, so that a player who quits first is welcomed again.
        CoinNumber = 1;
    }
    if (ads()) ads()->ShowAdmobBanner();
    service<Audio>().setVolume(1);
    time().scale = 1;
    // The menu can open straight on the mission grid; Back then leads to the carousel, and from
    // there to the title.
    if (GameStat::DummyStats == 1) {
        show(LevelSelection, true);
        show(Top_Bar, true);
        show(MainPanel, false);
        BackString = "BacktoGuns";
    } else {
        show(MainPanel, true);
        BackString = "";
        viewRifle(true);
    }
    if (MusicSlider) {
        MusicSlider->setValue(preferences.getFloat(keys::musicValue, 1));
        // Called directly so that the music's volume and the label agree with the stored value
        // from the start.
        MusicSliderValueChange();
    }
    // Polling lets the labels follow coins that other components spend or earn by changing the
    // preference alone.
    every(0.2s, 0.2s, &MainMenu::UpdateCoin);
    if (ads()) ads()->HideAdmobRect();
    analytics::LogEvent("MainMenu");
}

void MainMenu::frame() {
    guard([&] {
        // Repeated each frame, so the top bar cannot stay up over the title whoever shows it; a
        // method that wants the bar has to hide MainPanel too.
        if (MainPanel && MainPanel->activeInScene()) show(Top_Bar, false);
        if (service<Input>().pressed(Key::Escape)) escape();
        if (Top_BarButton && GunUpgradation) Top_BarButton->setActive(!GunUpgradation->activeInScene());
    });
}

// Presses the way out of the first open dialog in WaysOut, through the button's own onClick, so
// Escape does what a tap does. The order of the list therefore decides which of several open
// dialogs closes, and the entries of one dialog must stand next to each other.
void MainMenu::escape() {
    // A hidden or locked button gives way to the next one listed for the same dialog; a dialog with none left holds
    // Escape back, as the grid does while the guided purchase locks its back button.
    const Object* held = nullptr;
    for (const WayOut& way : WaysOut) {
        // Reached when the open dialog's entries are used up without a usable button: the search
        // must not go on to a dialog listed later.
        if (held && way.shown.get() != held) return;
        if (!way.shown || !way.shown->activeInScene() || !way.leave) continue;
        held = way.shown.get();
        if (!way.leave->object().activeInScene() || !way.leave->usable()) continue;
        way.leave->onClick();
        return;
    }
    // The same rule for a dialog that is the last one listed; without it Escape would open the
    // quit dialog on top.
    if (held) return;
    if (MainPanel && MainPanel->activeInScene()) OpenQuit();
}

void MainMenu::playClick() {
    if (ClickSound) world().instantiate(ClickSound);
}

// Counts the action and, from a count of 3, covers the screen and runs the request 2.8 seconds
// later. Back, OpenSettings and OpenQuit raise the counter without testing it, so it can arrive
// here above 3: three Backs from 0 and then Play make 4, which still triggers. The request has to
// take the AdsLoading cover away again.
void MainMenu::pacedAction(void (MainMenu::*request)()) {
    ++Ads_Counter;
    if (Ads_Counter < 3) return;
    show(AdsLoading, true);
    after(2.8s, request);
    Ads_Counter = 0;
}

void MainMenu::Play() {
    pacedAction(&MainMenu::ShowInterAd);
    playClick();
    show(MainPanel, false);
    show(GunSelection1, true);
    show(Guns, true);
    show(Top_Bar, true);
    BackString = "GunSelection";
    viewRifle(false);
}

// Leads to the carousel as Play does, but logs an event, takes down the rectangular ad and leaves
// the Guns object as it is.
void MainMenu::StartGame() {
    analytics::LogEvent("Gun_Selection");
    pacedAction(&MainMenu::ShowInterAd3);
    BackString = "GunSelection";
    show(Top_Bar, true);
    show(GunSelection1, true);
    show(MainPanel, false);
    viewRifle(false);
    if (ads()) ads()->HideAdmobRect();
}

// Moves one screen back according to BackString: "BacktoGuns" becomes "GunSelection", and that
// becomes empty at the title. A press raises the ad counter, but the ad itself waits for the next
// pacedAction.
void MainMenu::Back() {
    ++Ads_Counter;
    log::info("BackSrting is{}", BackString);
    playClick();
    if (BackString.empty()) {
        show(Top_Bar, false);
    } else if (BackString == "GunSelection") {
        // The rifle stays in the showroom behind the title.
        show(MainPanel, true);
        show(GunSelection1, false);
        BackString = "";
        viewRifle(true);
    } else if (BackString == "BacktoGuns") {
        show(LevelSelection, false);
        show(GunSelection1, true);
        show(Guns, true);
        BackString = "GunSelection";
        viewRifle(false);
    } else if (BackString == "GunUpgradation") {
        // This sets BackString itself, along with the panels and the view.
        BackNormalPose();
    }
    // "Upgrade": the confirmation's own buttons lead on.
}

// Leaves the shop for the carousel. The shop's display is put back to what is owned first, so that
// an attachment merely looked at does not stay on the rifle.
void MainMenu::BackNormalPose() {
    UpgradationOfGuns* shop = object().find<UpgradationOfGuns>().get();
    if (shop) {
        shop->restoreOwned();
        shop->k = shop->l = shop->m = shop->n = 0;
    }
    show(GunUpgradation, false);
    show(GunSelection1, true);
    BackString = "GunSelection";
    if (GunSelection::instance) {
        const auto& models = GunSelection::instance->Guns;
        // Covers positions 0 to 3 at most, and fewer when the list is shorter.
        for (std::size_t i = 0; i < std::min<std::size_t>(models.size(), 4); ++i) {
            if (!models[i]) continue;
            for (const auto& component : models[i]->components()) {
                // The cast to the base class catches colliders of whatever shape.
                if (dynamic_cast<Collider*>(component.get())) component->setEnabled(true);
            }
        }
    }
    viewRifle(false);
}

// Sets the follow script's target and offset; the camera itself moves in physicsStep. Without a
// TitleView the title uses the carousel's framing, and without an ArmouryView the object with the
// menu gun tag is the target.
void MainMenu::viewRifle(bool fromTitle) {
    const Ref<Object> camera = world().find(objects::mainCamera);
    if (!camera) return;
    const Ref<MyCameraFollow> follow = camera->find<MyCameraFollow>();
    if (!follow) return;
    if (fromTitle && TitleView) {
        follow->target = TitleView;
        follow->offset = titleViewOffset;
    } else {
        follow->target = ArmouryView ? ArmouryView : world().findWithTag(tags::menuGun);
        follow->offset = carouselViewOffset;
    }
}

// Exchanges the banner for the rectangular ad while the panel is open; CloseSettings reverses
// this.
void MainMenu::OpenSettings() {
    ++Ads_Counter;
    show(SettingPanel, true);
    if (ads()) {
        ads()->ShowAdmobRect();
        ads()->HideAdmobBanner();
    }
}

void MainMenu::CloseSettings() {
    show(SettingPanel, false);
    if (ads()) {
        ads()->HideAdmobRect();
        ads()->ShowAdmobBanner();
    }
}

void MainMenu::ShowInterForRectPannels() {
    if (!ads()) return;
    ads()->HideAdmobBanner();
    ads()->ShowInterstitialAd();
    ads()->ShowAdmobRect();
}

void MainMenu::OpenQuit() {
    ++Ads_Counter;
    show(QuitPanel, true);
}

// Closes the settings too and brings the banner back, so the ads end up right whether or not the
// settings were open underneath.
void MainMenu::CloseQuit() {
    show(QuitPanel, false);
    show(SettingPanel, false);
    if (ads()) {
        ads()->HideAdmobRect();
        ads()->ShowAdmobBanner();
    }
}

void MainMenu::YesQuit() { world().quit(); }
void MainMenu::OpenMore() { show(MorePanel, true); }
void MainMenu::CloseMore() { show(MorePanel, false); }

void MainMenu::openLink(const std::string& link) { service<LinkOpener>().open(link); }

void MainMenu::MoreYes() {
    openLink(service<Settings>().links.developer);
    show(MorePanel, false);
}
void MainMenu::RateUS() { openLink(service<Settings>().links.store); }
void MainMenu::PrivacyPolicy() { openLink(service<Settings>().links.privacy); }
void MainMenu::btnYoutube() { openLink(service<Settings>().links.video); }
void MainMenu::btnInsta() { openLink(service<Settings>().links.photos); }
void MainMenu::btnFacebook() { openLink(service<Settings>().links.network); }
void MainMenu::btnTwitter() { openLink(service<Settings>().links.messages); }

void MainMenu::Dummybanner() {
    if (ads()) ads()->ShowAdmobBanner();
}

// The delayed half of pacedAction. The cover is removed even without a controller, or it would
// block the menu.
void MainMenu::ShowInterAd() {
    if (ads()) ads()->ShowInterstitialAd();
    show(AdsLoading, false);
}

void MainMenu::ShowInterAd3() {
    if (ads()) ads()->ShowInterstitialAd();
    show(AdsLoading, false);
}

// Offline or without a controller the player gets a notice and Option keeps its value. Option is 4
// for this video and 6 for the rifle's in UnlockMainMenuGun.
void MainMenu::RewardedVideoClick() {
    if (!service<Reachability>().online() || !ads()) {
        show(AdsNotAvailablePanel, true);
        return;
    }
    ads()->ShowRewardedVideoAd();
    ads()->Option = 4;
}

void MainMenu::UnlockMainMenuGun() {
    if (!service<Reachability>().online() || !ads()) {
        show(AdsNotAvailablePanel, true);
        return;
    }
    ads()->ShowRewardedVideoAd();
    ads()->Option = 6;
}

void MainMenu::AfterRewardedComplete() {
    service<Preferences>().add(keys::coins, 500);
    // Refreshes the labels at once instead of at the next tick of the timer.
    UpdateCoin();
    show(getRewrdPopup, true);
    show(getrewardPanel, false);
    after(2.3s, &MainMenu::HideGetRewardPopup);
}

// Grants rifle 2 and puts it in hand. The rifle and its thumbnail are separate keys and must
// change together; from here on hasBetterRifle is true, which ends the grid's upgrade advice.
void MainMenu::AfterGunReward() {
    show(getRewrdPopup1, true);
    after(2.85s, &MainMenu::HideGetRewardPopup1);
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::ownsKm50, 1);
    preferences.set(keys::videoKm50, 1);
    preferences.set(keys::gun, 2);
    preferences.set(keys::gunCurrentSprite, 2);
    show(RewardGun, false);
}

void MainMenu::HideGetRewardPopup() { show(getRewrdPopup, false); }
void MainMenu::HideGetRewardPopup1() { show(getRewrdPopup1, false); }

void MainMenu::RewardPanelClose() {
    // The exchange sets the flag and returns its old value, so a second tap starts neither a
    // second coin animation nor a second payment timer.
    if (std::exchange(giftTaken_, true)) return;
    if (RewardCloseButton) RewardCloseButton->interactable = false;
    if (AnimatedCoinGameObject) {
        AnimatedCoinGameObject->setActive(true);
        if (AnimatedCoinGameObject->childCount() > 0) AnimatedCoinGameObject->child(0).setActive(true);
    }
    coinReveal_ = every(0.15s, 0.15s, &MainMenu::ShowCoin);
    after(1.5s, &MainMenu::PayWelcomeGift);
}

void MainMenu::ShowCoin() {
    if (!AnimatedCoinGameObject || CoinNumber >= std::min(AnimatedCoinGameObject->childCount(), welcomeCoins)) return;
    AnimatedCoinGameObject->child(CoinNumber).setActive(true);
    if (CoinNumber <= 8) ++CoinNumber;
}

void MainMenu::PayWelcomeGift() {
    // The reveal has to end before the coins are hidden.
    stop(coinReveal_);
    Preferences& preferences = service<Preferences>();
    // Paid and marked in the same frame, so that the save holds both or neither.
    if (preferences.getInt(keys::firstTime) == 0) {
        preferences.add(keys::coins, catalogue::welcomeGift);
        preferences.set(keys::firstTime, 1);
        preferences.save();
    }
    show(RewardPanel, false);
    show(AnimatedCoinGameObject, false);
    UpdateCoin();
}

// Needs MusicSlider to be set, which start checks before calling. A value of 0.5 reads 50 on the
// label.
void MainMenu::MusicSliderValueChange() {
    const float value = MusicSlider->value();
    if (MusicOfMenu) MusicOfMenu->volume = value;
    if (musicslidertxt) musicslidertxt->text = fmt::format("{:.0f}", value * 100);
    service<Preferences>().set(keys::musicValue, value);
}

// Applies to the source and the label; unlike the music's value, this one is not written to the
// preferences.
void MainMenu::SoundSliderValueChange() {
    const float value = SoundSlider->value();
    if (SoundAudioSource) SoundAudioSource->volume = value;
    if (soundSlidertxt) soundSlidertxt->text = fmt::format("{:.0f}", value * 100);
}

void MainMenu::UpdateCoin() {
    const std::string coins = std::to_string(service<Preferences>().getInt(keys::coins));
    if (MenuScore) MenuScore->text = coins;
    if (TopBarScore) TopBarScore->text = coins;
}

// Prepares the launch as the grid's gameplay does: the same zero-based index under both level
// keys, and the rifle settled before the scene loads.
void MainMenu::RandomMission() {
    const int index = random().below(mainMissionCount);
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::levelNum, index);
    show(Top_Bar, false);
    preferences.set(keys::levelNum1, index);
    catalogue::settleRifle(preferences);
    if (MyLevelSelection::Instance) show(MyLevelSelection::Instance->LoadingPanel, true);
    run(SwitchScene());
}

Routine MainMenu::SwitchScene() {
    // Gives the loading panel time on screen before the scene changes.
    co_await gameTime(1s);
    world().loadScene(scenes::city);
}

// Shows the recommendation for rifle 0 with scope level 0 once two missions are won; with one won
// it returns. The grid's back button is locked along with it.
void MainMenu::checkGun() {
    const Preferences& preferences = service<Preferences>();
    if (preferences.getInt(keys::gun) != 0 || preferences.getInt(keys::gunScope) != 0 ||
        preferences.getInt(keys::levelComplete) < 2)
        return;
    if (MyLevelSelection::Instance && MyLevelSelection::Instance->backon)
        MyLevelSelection::Instance->backon->interactable = false;
    show(recpannel, true);
    log::info("rec...");
}

// A different key from firstTime, which governs the welcome gift.
void MainMenu::achayrr() { service<Preferences>().set(keys::firstTimeha, 1); }

// The camera

void MyCameraFollow::physicsStep() {
    if (!target) return;
    const Vec3 from = object().position();
    const Vec3 desired = target->position() + offset;
    // Spherical in the sense of the original: lengths and directions blend apart, which bows the path a little.
    const float fromLength = glm::length(from), toLength = glm::length(desired);
    // The straight blend stands in where no direction can be formed, that is, close to the origin
    // or when the blended directions cancel out.
    Vec3 next = glm::mix(from, desired, smoothSpeed);
    if (fromLength > 1e-4f && toLength > 1e-4f) {
        const Vec3 direction = glm::normalize(glm::mix(from / fromLength, desired / toLength, smoothSpeed));
        // A normalized vector has length 1 and passes; a blend of zero normalizes to NaN, which
        // fails the comparison and keeps the straight blend.
        if (glm::length(direction) > 0.5f) next = direction * glm::mix(fromLength, toLength, smoothSpeed);
    }
    object().setPosition(next);
    // Aims at the target itself, without the offset, and after the move so that the angle fits the
    // new position.
    object().lookAt(target->position());
}

// The random mission's cooldown

std::string storedDate(Time::Date date) {
    // Writes local time in the layout that readStoredDate parses; fractions of a second are lost.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The tm structure counts years from 1900 and months from 0, so both are shifted here and
    // shifted back on reading.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<Time::Date> readStoredDate(std::string_view text) {
    std::tm local{};
    char rest = 0;
    const std::string copy(text);
    // The trailing %c catches leftover text: a complete date fills 6 fields, a longer text 7 and a
    // shorter one fewer, so the test for exactly 6 turns both away.
    const int read = std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon,
                                 &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec, &rest);
    if (read != 6 || local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 ||
        local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // Lets mktime work out whether daylight saving applied; the 0 from the initialization would
    // claim that it did not and shift summer times by an hour.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == -1) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

// Seconds since the stored click, or nothing when no readable time is stored, which both callers
// take as a finished cooldown.
std::optional<double> PersistentCooldownWithTime::elapsed() const {
    const auto stored = readStoredDate(service<Preferences>().getString(lastClickKey));
    if (!stored) return std::nullopt;
    // A clock set back counts as time passed, as it does for the daily reward.
    return std::abs(std::chrono::duration<double>(time().date() - *stored).count());
}

// Starts the cooldown and records it: the timer key at 5 says that one is running, the date says
// since when. Both are needed for onEnabled to pick it up later.
void PersistentCooldownWithTime::OnButtonClick() {
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::randomMissionTimer, 5);
    button->interactable = false;
    preferences.set(lastClickKey, storedDate(time().date()));
    // Ends the tasks of an earlier run, so that an old timer cannot release the button too soon.
    stop(updating_);
    stop(enabling_);
    updating_ = every(0s, 1s, &PersistentCooldownWithTime::UpdateCooldown);
    // The end can come from this timer or from the ticking one; EnableButton stops both.
    enabling_ = after(Seconds{cooldownTime}, &PersistentCooldownWithTime::EnableButton);
}

void PersistentCooldownWithTime::UpdateCooldown() {
    if (button->interactable) return;
    const auto passed = elapsed();
    if (!passed) {
        EnableButton();  // an unreadable time counts as none
        return;
    }
    if (*passed < cooldownTime) {
        // Whole seconds left, cut down: a click a moment ago reads 09:59.
        const int left = static_cast<int>(std::floor(cooldownTime - *passed));
        // With 125 seconds left this reads 02:05.
        if (cooldownText) cooldownText->text = fmt::format("Cooldown: {:02}:{:02}", left / 60, left % 60);
        return;
    }
    // The ticking stops first, because CheckCooldown starts it afresh if it finds time left after
    // all.
    stop(updating_);
    updating_ = TaskId::None;
    CheckCooldown();
}

// Releases the button and clears both stored values, so that onEnabled finds no cooldown to
// resume.
void PersistentCooldownWithTime::EnableButton() {
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::randomMissionTimer, 0);
    button->interactable = true;
    preferences.set(lastClickKey, std::string());
    stop(updating_);
    stop(enabling_);
    updating_ = enabling_ = TaskId::None;
    if (cooldownText) cooldownText->text.clear();
}

// Either ends a cooldown that has run out or resumes its countdown from the stored date. A button
// that can already be pressed means there is nothing to do.
void PersistentCooldownWithTime::CheckCooldown() {
    if (button->interactable) return;
    const auto passed = elapsed();
    if (!passed || *passed >= cooldownTime) {
        EnableButton();
        // Must follow EnableButton, which empties the label.
        if (cooldownText) cooldownText->text = "Sniper Urgent Assignment";
        return;
    }
    stop(updating_);
    // A resumed cooldown has just this ticking task; UpdateCooldown notices the end by itself.
    updating_ = every(0s, 1s, &PersistentCooldownWithTime::UpdateCooldown);
}

void PersistentCooldownWithTime::onEnabled() {
    if (service<Preferences>().getInt(keys::randomMissionTimer) != 5) return;
    // Has to come before CheckCooldown, which returns at once while the button is interactable.
    button->interactable = false;
    CheckCooldown();
}

}  // namespace vx
