/*
 * Freezes and silences the mission for the pause menu, and undoes that on the way back or out.
 * pause and resume_game mirror each other over time, volume, touch input, camera, panels and ads.
 * load_home and FailHome share leaveAfter, which shows the loading panel and has WaitforAd load
 * the main menu after a delay, while load_levels loads it at once. The two static flags outlast
 * the scene, so a request made here can still be read in the menu. The ad controller, the touch
 * canvas and GameStat may be absent and are tested before use.
 */
#include "core/panels/pause_game.h"

#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/audio/audio_source.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/analytics/analytics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx {
namespace {

GoogleAdMobController* ads() { return GoogleAdMobController::Instance.get(); }

}  // namespace

bool pause_game::level_panel = false;
bool pause_game::gun_up = false;

void pause_game::start() {
    for (const Ref<Object>& star : white_stars) star->setActive(false);
    close_rate_us_panel();
    for (const Ref<Object>& button : {yes_btn, no_btn, later_btn, rate_us_btn}) button->setActive(false);
    action_Camera->setActive(false);
    pause_bool = false;
    // Being static, these two keep their values across scene loads, so a request from an earlier
    // mission is cleared here.
    level_panel = gun_up = false;
    touch = touch_canvas->find<Canvas>();
    pause_canvas->setActive(false);
    bullets_text->setActive(true);
    coins_text->setActive(true);
    run(openingSecond());
}

// Waits in game time, so a pause within the first second also holds back the camera and touch
// input.
Routine pause_game::openingSecond() {
    co_await gameTime(1s);
    Instruction_panel();
}

void pause_game::Instruction_panel() {
    time().scale = 1;
    action_Camera->setActive(true);
    if (touch) touch->setEnabled(true);
}

void pause_game::restoreTimeAndSound() {
    time().scale = 1;
    service<Audio>().setVolume(1);
}

void pause_game::pause() {
    AdCanvasToolbar->setActive(false);
    time().scale = 0;
    PauseFlag = true;
    service<Audio>().setVolume(0);
    pause_bool = true;
    action_Camera->setActive(false);
    // Rifles that are not assigned are skipped. With Zooming off, Gun::drawOverlay hides the scope
    // and easeZoom heads back to the normal view.
    for (const Ref<Gun>& rifle : {gun, gun2, gun3}) {
        if (rifle) rifle->Zooming = false;
    }
    pause_canvas->setActive(true);
    analytics::LogEvent("GamePause");
    if (touch) touch->setEnabled(false);
    // The second campaign's scene has no mission controller; its top bar is the toolbar above.
    if (GameStat::_instance) GameStat::_instance->topbarImage->setActive(false);
    MyZoomScript::instance->ZoomscopeActive();
    if (ads()) {
        ads()->ShowInterstitialAd();
        ads()->HideAdmobBanner();
        ads()->ShowAdmobRect();
    }
}

void pause_game::resume_game() {
    AdCanvasToolbar->setActive(true);
    PauseFlag = false;
    service<Audio>().setVolume(1);
    action_Camera->setActive(true);
    if (touch) touch->setEnabled(true);
    pause_canvas->setActive(false);
    if (GameStat::_instance) GameStat::_instance->PausePanelforOpenAd->setActive(false);
    time().scale = 1;
    if (ads()) {
        ads()->HideAdmobRect();
        ads()->ShowAdmobBanner();
    }
    if (GameStat::_instance) GameStat::_instance->topbarImage->setActive(true);
    MyZoomScript::instance->ZoomscopeActive();
}

void pause_game::restart_level() {
    Preferences& preferences = service<Preferences>();
    preferences.add(keys::tryCounter, 1);
    // Refills the pack from the stored ammunition, so the new attempt does not begin with what the
    // last one left.
    preferences.set(keys::ammoPack, preferences.getInt(keys::ammo));
    out_of_ammo->setActive(false);
    restoreTimeAndSound();
    // The physics step is set apart from restoreTimeAndSound, which covers only the time scale and
    // the volume.
    time().physicsDelta = 0.02f;
    loading_canvas->setActive(true);
    if (ads()) {
        ads()->ShowAdmobBanner();
        ads()->HideAdmobRect();
    }
    world().loadScene(world().sceneName());
}

void pause_game::leaveAfter(Seconds delay) {
    // Left at a standstill or at a result screen's near standstill, the wait below would never end.
    restoreTimeAndSound();
    if (ads()) ads()->HideAdmobRect();
    LoadingPanel->setActive(true);
    after(delay, &pause_game::WaitforAd);
}

void pause_game::load_home() {
    if (ads()) {
        // Flips on each trip home, so it alternates between calls, unlike pausecheck, which is
        // simply set.
        ads()->homeCheck = !ads()->homeCheck;
        ads()->pausecheck = true;
    }
    leaveAfter(0.55s);
}

void pause_game::FailHome() { leaveAfter(0.7s); }

void pause_game::WaitforAd() { world().loadSceneAsync(scenes::mainMenu); }

void pause_game::load_levels() {
    restoreTimeAndSound();
    world().loadSceneAsync(scenes::mainMenu);
}

void pause_game::next() {
    restoreTimeAndSound();
    // Needs the time scale restored first, as Wait counts game time. load_home starts loading the
    // menu after 0.55 s, well inside Wait's 3 s, so the loading canvas is still up by then.
    run(Wait());
    level_panel = true;
    load_home();
}

Routine pause_game::Wait() {
    bullets_text->setActive(false);
    coins_text->setActive(false);
    out_of_ammo->setActive(false);
    loading_canvas->setActive(true);
    co_await gameTime(3s);
    loading_canvas->setActive(false);
    bullets_text->setActive(true);
    coins_text->setActive(true);
}

void pause_game::quit() {
    log::info("quit");
    world().quit();
}

// Puts back the ad layout that pause sets up: no banner, but the rectangle.
void pause_game::Shop_close() {
    if (!ads()) return;
    ads()->HideAdmobBanner();
    ads()->ShowAdmobRect();
}

void pause_game::rate_us_count(int count) {
    if (count > 5) return;
    // Lights the stars from the left: a count of 3 lights the first three, and 0 lights none.
    for (int i = 0; i < 5; ++i) white_stars[static_cast<std::size_t>(i)]->setActive(i < count);
    // Four or five stars bring up the store buttons and three or fewer the feedback pair, so the
    // two pairs are never shown together.
    const bool delighted = count >= 4;
    later_btn->setActive(delighted);
    rate_us_btn->setActive(delighted);
    yes_btn->setActive(!delighted);
    no_btn->setActive(!delighted);
    rate_us_txt->text =
        delighted ? " Awesome! Please rate our game on Play Store" : " Please give us feedback to help us improve";
}

void pause_game::close_rate_us_panel() { rateus_panel->setActive(false); }

void pause_game::Rate() {
    service<LinkOpener>().open(service<Settings>().links.store);
    close_rate_us_panel();
}

// Does what Rate does and also records the choice in the save.
void pause_game::YesRate() {
    Rate();
    service<Preferences>().set(keys::firstRate, 1);
}

}  // namespace vx
