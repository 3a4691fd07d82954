/*
 * Drives a mission from start to result panel, along with pausing and leaving it. An entry such as
 * CompleteFun() or FailFun() settles outcome_ at once and schedules a handler, which shows the
 * panel and in turn schedules the advertisement step that also destroys the mission object.
 * Because handlers run late, fail() checks outcome_ again before it shows anything. Time scale and
 * volume are shared with the whole game, so each way out of a pause restores both.
 */
#include "core/mission/game_stat.h"

#include <array>

#include "core/mission/on_selected_level.h"
#include "core/mission/stored_index.h"
#include "core/rifle/gun.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/analytics/analytics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx {
namespace {

/// The headline of the complete panel by mission; the last six keep the panel's own.
constexpr std::array<const char*, 31> completeHeadlines{
    "CONGRATS!",          "GOOD JOB!",          "LESS CRIMINAL!",  "HOLY SHOT!",      "YOU SAVED THE CITY",
    "IS IT LOVE?",        "JOB DONE!",          "SWEET DREAMS...", "GOOD JOB!",       "RESPECT CITIZENS",
    "JOB DONE!",          "CONGRATS!",          "GOOD JOB!",       "LESS CRIMINAL!",  "HOLY SHOT!",
    "YOU SAVED THE CITY", "HOLY SHOT!",         "JOB DONE!",       "SWEET DREAMS...", "GOOD JOB!",
    "GOOD JOB!",          "GOOD JOB!",          "BOMB DEFUSED!",   "GOOD JOB!",       "LESS CRIMINAL!",
    "HOLY SHOT!",         "YOU SAVED THE CITY", "HOLY SHOT!",      "CONGRATS!",       "LESS CRIMINAL!",
    "GOOD JOB!"};

// May return null, so each use tests the result first.
GoogleAdMobController* ads() { return GoogleAdMobController::Instance.get(); }

}  // namespace

Ref<GameStat> GameStat::_instance;
int GameStat::DummyStats = 0;

// Stored indexes start at 0 and reported missions at 1, so index 0 is logged as "levelStart1".
int GameStat::missionNumber() const { return missionIndex(service<Preferences>()) + 1; }

bool GameStat::decided() const { return outcome_ != Outcome::Open || Gun::Var1 == 1 || Gun::Var1 == 4; }

void GameStat::created() {
    if (_instance) {
        object().destroy();
        return;
    }
    _instance = this;
    // A pause sets the scale to 0, and the one for an open advertisement also mutes the sound; a
    // new mission must start with neither.
    time().scale = 1;
    service<Audio>().setVolume(1);
}

void GameStat::start() {
    Preferences& preferences = service<Preferences>();
    // A stored 0 becomes 2 and any other value becomes 3, so a later start turns that 2 into 3,
    // where it stays.
    preferences.set(keys::dailyRewardCanvas, preferences.getInt(keys::dailyRewardCanvas) == 0 ? 2 : 3);
    a = 0;
    DummyStats = 0;
    flag = true;
    analytics::LogEvent(fmt::format("levelStart{}", missionNumber()));
}

void GameStat::frame() {
    if (Gun::Var1 == 4 || a == 1) FailPanel->setActive(false);  // a fail after the win never stays visible
    if (FailPanel->activeInScene()) StealthButton->setActive(false);
}

// The complete route

void GameStat::CompleteFun() {
    if (outcome_ == Outcome::Failed) return;
    outcome_ = Outcome::Won;
    WriteCompleteText();
    a = 1;
    Preferences& preferences = service<Preferences>();
    const int won = preferences.getInt(keys::levelComplete);
    // Progress grows only when the mission played is the next unfinished one. With 5 stored in
    // both keys the count becomes 6; replaying mission index 3 leaves it at 5. A repeated call
    // does not count twice, because the two values then differ.
    if (preferences.getInt(keys::levelNum) == won) preferences.set(keys::levelComplete, won + 1);
    after(4s, &GameStat::MyFun);
    GunView->setActive(false);
    Scope->setActive(false);
    FailPanel->setActive(false);
}

void GameStat::WriteCompleteText() {
    const int index = missionIndex(service<Preferences>());
    // Index 30 takes the last headline in the table; from 31 on the text is left alone.
    if (index < std::ssize(completeHeadlines)) CompleteText->text = completeHeadlines[static_cast<std::size_t>(index)];
}

void GameStat::MyFun() {
    flag = false;
    CompletePanel->setActive(true);
    topbarImage->setActive(false);
    raisePanels(true);
    after(1s, &GameStat::AdFunComplete);
    analytics::LogEvent(fmt::format("levelcomp{}", missionNumber()));
}

void GameStat::AdFunComplete() {
    if (ads()) {
        ads()->ShowAdmobRect();
        ads()->ShowInterstitialAd();
    }
    const Preferences& preferences = service<Preferences>();
    const int won = preferences.getInt(keys::levelComplete);
    // CompleteFun() has already updated the count, so the panel appears after wins 4, 8, 12 and so
    // on until firstRate is set. The test for more than 0 is needed because 0 % 4 is also 0.
    if (won > 0 && won % 4 == 0 && preferences.getInt(keys::firstRate) == 0) {
        RateUsPanel->setActive(true);
        topbarImage->setActive(false);
    }
    destroyMission();
    if (ads()) ads()->HideAdmobBanner();
}

// The fail routes

void GameStat::failAfter(Seconds delay, void (GameStat::*handler)()) {
    // A mission that has already failed passes this test, so several handlers can be waiting at
    // once. If FailFun() is followed at once by FailFun1(), "Out of Bullets" shows after 1 s and
    // the innocent's message replaces it at 4 s.
    if (outcome_ == Outcome::Won || Gun::Var1 == 1 || Gun::Var1 == 4) return;
    outcome_ = Outcome::Failed;
    Gun::Active = false;  // nothing after a failure may turn it into a win
    after(delay, handler);
    GunView->setActive(false);
}

void GameStat::FailFun() { failAfter(4s, &GameStat::MyFun2); }
void GameStat::FailFun00() { failAfter(0.5s, &GameStat::MyFun01); }
void GameStat::FailFun1() { failAfter(1s, &GameStat::MyFun3); }
void GameStat::FailFun2() { failAfter(3s, &GameStat::MyFun4); }
void GameStat::FailFun3() { failAfter(1s, &GameStat::MyFun5); }
void GameStat::FailFun4() { failAfter(0.1s, &GameStat::MyFun6); }
void GameStat::FailFun5() { failAfter(0.1s, &GameStat::MyFun7); }

void GameStat::MyFun2() {
    const int index = missionIndex(service<Preferences>());
    if (index == 32 && Gun::InnocentName == "Real Target") {
        fail("You killed the target too early.");
    } else if (index == 27) {
        fail(" Hard Luck...");
    } else {
        fail("You Killed an innocent.");
    }
}

void GameStat::MyFun01() {
    const int index = missionIndex(service<Preferences>());
    // Only indexes 10 and 24 name the reason; for the others the empty string leaves the panel's
    // text unchanged.
    fail(index == 24 || index == 10 ? " Time Up..." : "");
}

void GameStat::MyFun3() { fail("Out of Bullets"); }

// Passes lostTarget as true in each case, so that this handler does not schedule a second
// AdFunFail() when another outcome handler ran before it.
void GameStat::MyFun4() {
    const int index = missionIndex(service<Preferences>());
    if (index == 13) {
        fail("ATM System is hacked.", true);
    } else if (index == 6 || index == 14) {
        fail("Target is out of range of your gun, Please Upgrade Your Gun Muzzle.", true);
    } else {
        fail("You lost your Target", true);
    }
}

// Reached one second after FailFun3() or directly from a script. It sets the failed state itself
// because fail() returns without it.
void GameStat::MyFun5() {
    // Scripts call this entry directly, so it must refuse a won mission by itself.
    if (outcome_ == Outcome::Won || Gun::Var1 == 1 || Gun::Var1 == 4) return;
    outcome_ = Outcome::Failed;
    Gun::Active = false;
    fail("You are dead");
}

void GameStat::MyFun6() { fail("Hostages are killed by the terrorists."); }
void GameStat::MyFun7() { fail("Bomb is Planted on the building."); }

void GameStat::fail(const std::string& reason, bool lostTarget) {
    if (outcome_ != Outcome::Failed) return;  // the mission was won while this handler waited
    log::info("Level Complete Analytics view ");
    // Reads and clears flag in one step, so first is true only if no outcome handler has run yet.
    const bool first = std::exchange(flag, false);
    if (!reason.empty()) FailReason->text = reason;
    FailPanel->setActive(true);
    analytics::LogEvent(fmt::format("levelFail{}", missionNumber()));
    topbarImage->setActive(false);
    if (ads()) {
        ads()->HideAdmobBanner();
        ads()->ShowAdmobRect();
    }
    if (!lostTarget || first) after(1s, &GameStat::AdFunFail);
    raisePanels(true);
}

void GameStat::AdFunFail() {
    // Several fail handlers may each schedule this step; Isfail lets only the first run ask for
    // the interstitial.
    if (std::exchange(Isfail, false)) {
        if (ads()) ads()->ShowInterstitialAd();
        log::info("fail.........");
    }
    destroyMission();
}

void GameStat::raisePanels(bool up) {
    CanvasOfPanel->sortingOrder = up ? 101 : 0;
    if (up) CFCanvas->setEnabled(false);
}

void GameStat::destroyMission() {
    if (OnSelectedLevel::_instance && OnSelectedLevel::_instance->CurrentLvlObj) {
        OnSelectedLevel::_instance->CurrentLvlObj->destroy();
    }
}

// Pause and exits

void GameStat::PauseFun() {
    PausePanel->setActive(true);
    topbarImage->setActive(false);
    CanvasOfPanel->sortingOrder = 101;
    time().scale = 0;
}

void GameStat::PauseForOpenAdFunc() {
    // With a result panel up, the later ResumeFun() would drop the canvas to order 0 and hide the
    // rectangular advertisement, so the pause is refused.
    if (CompletePanel->activeInScene() || FailPanel->activeInScene()) return;
    PausePanelforOpenAd->setActive(true);
    topbarImage->setActive(false);
    CanvasOfPanel->sortingOrder = 101;
    MyZoomScript::instance->ZoomscopeActive();
    if (ads()) {
        ads()->HideAdmobBanner();
        ads()->HideAdmobRect();
    }
    time().scale = 0;
    service<Audio>().setVolume(0);
}

// Ends either kind of pause, so it hides both panels and restores the volume even though
// PauseFun() never changed it.
void GameStat::ResumeFun() {
    PausePanel->setActive(false);
    PausePanelforOpenAd->setActive(false);
    topbarImage->setActive(true);
    CanvasOfPanel->sortingOrder = 0;
    if (ads()) {
        ads()->ShowAdmobBanner();
        ads()->HideAdmobRect();
    }
    MyZoomScript::instance->ZoomscopeActive();
    time().scale = 1;
    service<Audio>().setVolume(1);
}

void GameStat::RestartFun() {
    time().scale = 1;
    service<Audio>().setVolume(1);
    if (ads()) {
        ads()->ShowAdmobBanner();
        ads()->HideAdmobRect();
    }
    world().loadScene(world().sceneName());
}

void GameStat::NextButton() {
    time().scale = 1;
    service<Audio>().setVolume(1);
    // Static, so the value outlives this scene's objects and the menu can still read it; start()
    // clears it for the next mission.
    DummyStats = 1;
    if (ads()) ads()->HideAdmobRect();
    world().loadSceneAsync(scenes::mainMenu);
}

void GameStat::DoAnimation() {
    AnimatedCoinGameObject->child(CoinNumber).setActive(true);
    // Calls itself for indexes 0 to 14 and stops after showing child 15, which makes 16 coins with
    // 15 gaps of 0.15 s, about 2.25 s in all. CoinNumber stays at 15 afterwards.
    if (CoinNumber <= 14) {
        ++CoinNumber;
        after(0.15s, &GameStat::DoAnimation);
    }
}

void GameStat::AnimationClose() { AnimatedCoinGameObject->setActive(false); }

}  // namespace vx
