/*
 * Sets up a mission scene and then runs its ammunition display and reload cycle. Each frame counts
 * presses of fire until the magazine is spent; startReload then locks the controls and schedules
 * wait_for_bullets, which refills the icons and unlocks them. The flag temp spans that whole
 * stretch and keeps a second reload from starting. Both halves of the reload reach the scope and
 * rifle through MyZoomScript::instance, which must be set by then.
 */
#include "core/hud/level_loading.h"

#include "core/intro/tutorial_gate.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/stored_index.h"
#include "core/rifle/gun.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/animation/animation.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"

namespace vx {

Ref<level_loading> level_loading::instance;
bool level_loading::failed = false;

void level_loading::start() {
    instance = this;
    Preferences& preferences = service<Preferences>();
    // The reload waits for the second campaign's outcome channel to read "null"; a fresh save has no such key.
    if (world().sceneName() == scenes::city) preferences.set(keys::outcome, std::string("null"));

    pos = world().find(objects::playerPosition);
    // The marker's pose is read before it is switched off, and the player is turned half round
    // from it: a marker at yaw 30 puts the player at 210. Without a marker the player stays where
    // the scene has it.
    if (pos) {
        const Pose firing = pos->pose();
        pos->setActive(false);
        player->setPosition(firing.position).setEuler(toEuler(firing.rotation) + Vec3{0, 180, 0});
    }
    Environment& sky = service<Environment>();
    // Missions outside these two groups leave the sky as it is.
    switch (missionIndex(preferences)) {
        case 5:
        case 6:
        case 13:
        case 31: sky.useNight(true); break;
        case 14:
        case 34:
        case 36: sky.useNight(false); break;
        default: break;
    }
    run(fadeCover());
    temp = false;
    bullet_count = 0;
    failed = false;
    action_Camera->setActive(false);
    touch_canvas->get<Canvas>().setEnabled(false);
    ReloadFlag = true;
    // The same saved magazine size is the limit that frame compares bullet_count with.
    WhiteBullets = preferences.getInt(keys::numOfBullets);
}

// Holds the cover fully white for 1 s of game time, then fades it over 2 s of real time, so the
// time scale does not alter the fade itself. Half a second into it t is 0.25 and alpha 0.75.
Routine level_loading::fadeCover() {
    whiteScreen->color.a = 1;
    co_await gameTime(1s);
    for (double since = time().realNow(), t = 0; t < 1; t = (time().realNow() - since) / 2) {
        whiteScreen->color.a = 1 - static_cast<float>(t);
        co_await nextFrame();
    }
    // The loop ends once t reaches 1 without drawing that value, so the last trace of white is
    // cleared here.
    whiteScreen->color.a = 0;
}

void level_loading::frame() {
    const Preferences& preferences = service<Preferences>();
    if (service<VirtualInput>().buttonDown("Fire1")) {
        // Icons go out from the last lit one down: with WhiteBullets at 4, index 3 is switched
        // off. The range test keeps the index inside the list when the saved magazine is larger
        // than the number of icons or the count has dropped to zero; the press is counted either
        // way.
        if (WhiteBullets >= 1 && WhiteBullets <= std::ssize(ammo_white)) {
            ammo_white[static_cast<std::size_t>(WhiteBullets - 1)]->setActive(false);
        }
        --WhiteBullets;
        ++bullet_count;
    }
    if (bullet_count >= preferences.getInt(keys::numOfBullets) && !temp &&
        preferences.getString(keys::outcome) == "null") {
        // Set before the call, so the next frame finds the reload already running.
        temp = true;
        guard([this] { startReload(); });
    }
    // Counted wide, since an edited save may hold the largest integer.
    ammos->text = fmt::format("{} / {}", preferences.getInt(keys::ammo) + 1LL, preferences.getInt(keys::ammoPack));
    coins->text = fmt::format("COINS :: {}", preferences.getInt(keys::coins));
}

void level_loading::startReload() {
    const Preferences& preferences = service<Preferences>();
    FireButton->setActive(false);
    MyZoomScript& zoom = *MyZoomScript::instance;
    // While the tutorial is pending, the zoom value and the gun's Zooming state are left alone;
    // wait_for_bullets makes the same test before it restores them.
    if (!tutorialPending(world())) {
        zoom.ZoomScrollRect->setValue(0);
        zoom.GunView->get<Camera>().setEnabled(true);
        zoom.Gun->get<Gun>().Zooming = false;
    }
    ZoomSlider->get<Control>().interactable = false;
    const int rifle = storedIndex(preferences, keys::gun, mainRifleCount);
    // Through the scope the rifle in hand may be switched off; the reload then goes on unseen, with its sound.
    reloadingModel_ = world().findWithTag(rifle == 2 ? tags::gunUsed : tags::gunUsed2);
    if (reloadingModel_) {
        Animation& clips = reloadingModel_->get<Animation>();
        clips["Reload"].speed = 1.1f;
        clips.play("Reload");
    }
    ReloadSound->setActive(true);
    zoom.GunView->get<Camera>().setEnabled(true);
    // Until this call completes, temp stays true and ReloadFlag false.
    after(3.5s, &level_loading::wait_for_bullets);
    MyScope->setActive(false);
    ReloadFlag = false;
}

void level_loading::wait_for_bullets() {
    guard([this] {
        // Leaving here keeps temp set, so frame starts no further reload and the zoom slider stays
        // locked.
        if (world().find(objects::gameManager)->get<EnemyCounter>().TotalEnemies == 0 || Gun::dummyVar != 0) return;
        log::info("Reload");
        const Preferences& preferences = service<Preferences>();
        bullet_count = 0;
        temp = false;
        WhiteBullets = preferences.getInt(keys::numOfBullets);
        const int rifle = storedIndex(preferences, keys::gun, mainRifleCount);
        const int level = preferences.getInt(keys::gunMagazine);
        // Rifle 0 gains an icon per magazine level up to 4: level 1 lights 3, level 2 and above
        // light 4. Rifle 1 lights 4 and the others 6, as far as the list has icons.
        const int lit = rifle == 0 ? std::min(2 + level, 4) : rifle == 1 ? 4 : 6;
        for (int i = 0; i < lit && i < std::ssize(ammo_white); ++i)
            ammo_white[static_cast<std::size_t>(i)]->setActive(true);
        ReloadFlag = true;
        MyZoomScript& zoom = *MyZoomScript::instance;
        if (!tutorialPending(world())) {
            zoom.ZoomScrollRect->setValue(1);
            zoom.GunView->get<Camera>().setEnabled(false);
            zoom.Gun->get<Gun>().Zooming = true;
            log::info("ZOOMING.....TRUE");
            MyScope->setActive(true);
            FireButton->setActive(true);
        }
        ZoomSlider->get<Control>().interactable = true;
        // The model is optional, as in startReload; the sound is switched off with or without it.
        if (reloadingModel_) reloadingModel_->get<Animation>().stop("Reload");
        ReloadSound->setActive(false);
    });
}

}  // namespace vx
