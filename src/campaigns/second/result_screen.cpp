/*
 * Ends a mission once a word arrives in the outcome channel. frame() polls for it, consume() takes
 * it and picks the win or loss branch, and that branch updates the preferences at once, then
 * starts a routine that waits a second before freeze() and the canvas. player_hit feeds the same
 * channel, turning SoldierBullet::kill into a loss after the death view. Because the channel and
 * the hit flags outlive a scene, start() has to reset them before play.
 */
#include "campaigns/second/result_screen.h"

#include "campaigns/second/outcome.h"
#include "core/damage/hit_zones.h"
#include "core/hud/level_loading.h"
#include "core/rifle/gun.h"
#include "platform/kits/soldier/soldier_bullet.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {

void level_failed_complete::start() {
    // The word is a stored preference, so one left by an earlier scene would otherwise end this
    // mission on its first frame.
    outcome_channel::write(world(), outcome_channel::none);
    // What an earlier mission left in the shared flags is not this mission's.
    Hit_Head::head_shot = false;
    Hit_Body::body_shot = false;
    SoldierBullet::count = 0;
    SoldierBullet::kill = false;
    for (const Ref<Object>& shown : {failed_canvas, complete_canvas, top_bar}) {
        if (shown) shown->setActive(false);
    }
    if (touch_canvas) touch = touch_canvas->find<Canvas>();
    temp = false;
}

void level_failed_complete::frame() {
    const std::string coins = std::to_string(service<Preferences>().getInt(keys::coins));
    if (coins_text) coins_text->text = coins;
    if (bar_text) bar_text->text = coins;
    // Placed after the coin labels, so they go on updating and show the reward once the outcome
    // has been taken.
    if (temp) return;
    const std::string word = outcome_channel::read(world());
    if (word == outcome_channel::complete || word == outcome_channel::failed) consume();
}

void level_failed_complete::consume() {
    Preferences& preferences = service<Preferences>();
    // Must be read before the channel is cleared below, or every outcome would look like a loss.
    const bool won = outcome_channel::read(world()) == outcome_channel::complete;
    if (!won && failed_text && !level_loading::failed) failed_text->text = wrongKillText;
    if (slide) slide->setValue(0);
    // Set before anything is paid, which keeps frame() from consuming a second word in this scene.
    temp = true;
    outcome_channel::write(world(), outcome_channel::none);
    if (const Ref<Object> model = world().findWithTag(tags::gunUsed)) rifle_ = model->findInParents<Gun>();
    if (!won) {
        preferences.add(keys::failedCounter, 1);
        level_failed();
        return;
    }
    // Counting wins alone from 0, the first five raise the counter to 5 and the sixth opens the
    // prompt and starts again at 0.
    if (preferences.getInt(keys::tryCounter) >= promptAfter) {
        if (touch) touch->setEnabled(false);
        if (rateus_panel) rateus_panel->setActive(true);
        preferences.set(keys::tryCounter, 0);
    } else {
        preferences.add(keys::tryCounter, 1);
    }
    level_complete();
}

// Pays 500, or 1500 with a head shot. The coins are added before the routine's wait, so they don't
// depend on the canvas ever appearing. Each call pays again; consume() is what limits it to one.
void level_failed_complete::level_complete() {
    Preferences& preferences = service<Preferences>();
    const int head = Hit_Head::head_shot ? headshotBonus : 0;
    Hit_Head::head_shot = false;
    preferences.set(keys::lastHeadshot, head);
    preferences.set(keys::lastBodyshot, winReward);
    preferences.set(keys::lastTotal, head + winReward);
    if (headshot) headshot->text = std::to_string(head);
    if (bodyshot) bodyshot->text = std::to_string(winReward);
    if (total) total->text = std::to_string(head + winReward);
    preferences.add(keys::coins, head + winReward);
    run(complete());
}

void level_failed_complete::level_failed() {
    // The key is the bare mission number: losing mission 7 stores 0 under "7".
    service<Preferences>().set(std::to_string(service<Preferences>().getInt(keys::levelNum)), 0);
    run(failed());
}

Routine level_failed_complete::complete() {
    log::info("complete");
    if (const Ref<Object> view = world().find(objects::gunView)) view->setActive(false);
    Preferences& preferences = service<Preferences>();
    const int played = std::clamp(preferences.getInt(keys::levelNum), 0, lastMission);
    // The shared counter is the main campaign's too: it only ever moves forward, and only this far.
    if (played >= preferences.getInt(keys::levelComplete) && preferences.getInt(keys::levelComplete) <= lastMission) {
        preferences.set(keys::levelComplete, played + 1);
    }
    if (played >= preferences.getInt(keys::levelComplete1)) preferences.set(keys::levelComplete1, played + 1);
    co_await gameTime(1s);
    freeze(wonScale);
    if (complete_canvas) complete_canvas->setActive(true);
}

Routine level_failed_complete::failed() {
    log::info("fail");
    co_await gameTime(1s);
    freeze(lostScale);
    if (action_Camera) action_Camera->setActive(false);
    if (failed_canvas) failed_canvas->setActive(true);
}

void level_failed_complete::freeze(float scale) {
    if (rifle_) rifle_->setEnabled(false);
    if (scope) scope->setActive(false);
    time().scale = scale;
    if (touch) touch->setEnabled(false);
    if (top_bar) top_bar->setActive(true);
}

void player_hit::frame() {
    if (!SoldierBullet::kill) return;
    if (dead_body && hit_pos) world().instantiate(dead_body, hit_pos->pose());
    // Cleared in the frame that sees it, so one death gives one body and one run of kill().
    SoldierBullet::kill = false;
    SoldierBullet::count = 0;
    log::info("kill");
    if (gunview) gunview->setActive(false);
    run(kill());
}

Routine player_hit::kill() {
    if (deadview) deadview->setActive(true);
    co_await gameTime(deathView);
    if (deadview) deadview->setActive(false);
    outcome_channel::lost(world());
}

}  // namespace vx
