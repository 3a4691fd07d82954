/*
 * Runs the menus around the soldier levels: pausing, leaving, choosing a level and switching
 * sound. Choices travel between scenes through preferences, which `setlevel` writes and `Player`
 * reads to place itself, and through one static flag that brings the player back to the mission
 * page. Sound changes are stored first and then applied from the stored value by
 * `applySoundChoice`.
 */
#include "campaigns/soldier/menus.h"

#include "platform/audio/audio.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx {
namespace {

constexpr int soundOn = 1;
constexpr int soundOff = 2;

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void applySoundChoice(World& world) {
    Audio& audio = world.service<Audio>();
    // Only the stored "off" value mutes; anything else, such as a choice not yet made, plays at
    // full volume.
    audio.setVolume(world.service<Preferences>().getInt(keys::soundCheck) == soundOff ? 0.0f : 1.0f);
    audio.setPaused(false);
}

// Player

void Player::start() {
    log::info("player sound {}", service<Preferences>().getInt(keys::soundCheck));
    applySoundChoice(world());
    const int level = service<Preferences>().getInt(keys::soldierLevel);
    // A level outside the list keeps the player where the scene put it.
    if (level < 1 || level > static_cast<int>(PlayerStartingPoint.size())) return;
    // Levels count from 1 and the list from 0, so level 1 takes entry 0. An unlinked entry also
    // leaves the player in place.
    if (const Ref<Object>& point = PlayerStartingPoint[static_cast<std::size_t>(level - 1)]) {
        object().setPose(point->pose());
    }
}

// PauseGame

bool PauseGame::IsNextLevelButtonClick = false;

void PauseGame::start() {
    time().scale = 1;
    applySoundChoice(world());
}

void PauseGame::PGame() {
    log::info("paused");
    // Time creeps on instead of stopping, but lies far below the 0.5 under which `Pistol` and
    // `GamePlay::playing` hold fire. A one-second game-time wait would last about 10,000 real
    // seconds.
    time().scale = 0.0001f;
    show(Paused, true);
    service<Audio>().setPaused(true);
}

void PauseGame::RGame() {
    show(Paused, false);
    log::info("Resumed");
    service<Audio>().setPaused(false);
    time().scale = 1;
}

void PauseGame::leave(std::string_view scene) {
    // A paused or ended level has slowed or stopped time and may have paused audio; both are
    // restored so that the next scene does not begin with them.
    time().scale = 1;
    service<Audio>().setPaused(false);
    world().loadScene(scene);
}

void PauseGame::Reload() { leave(scenes::soldierLevels); }

void PauseGame::Home() {
    // The main game has a sound switch of its own.
    service<Audio>().setVolume(1);
    leave(scenes::loading);
}

void PauseGame::Next() {
    // Being static, the flag outlives the scene change; `levelSelection::start` reads it.
    IsNextLevelButtonClick = true;
    leave(scenes::soldierMenu);
}

// levelSelection

void levelSelection::start() {
    Preferences& prefs = service<Preferences>();
    const int reached = prefs.getInt(keys::missionCheck);
    log::info("mission number check {}", reached);
    if (PauseGame::IsNextLevelButtonClick) {
        // Cleared on use, so a later ordinary visit opens on the main page again.
        PauseGame::IsNextLevelButtonClick = false;
        show(mission, true);
        show(levelsel, false);
        show(main, false);
    } else {
        show(main, true);
        show(mission, false);
        show(levelsel, false);
    }
    time().scale = 1;
    log::info("level sel mission {}", reached);

    const int sound = prefs.getInt(keys::soundCheck);
    // With neither value stored, both sound buttons stay as the scene has them.
    if (sound == soundOn || sound == soundOff) {
        show(SoundOn, sound == soundOn);
        show(SoundOff, sound == soundOff);
    }
    applySoundChoice(world());

    for (int j = 1; j < static_cast<int>(b.size()); ++j) {
        // With 4 reached, entries 1 to 3 are enabled; entry 0 is left as the scene has it.
        if (j < reached && b[static_cast<std::size_t>(j)]) b[static_cast<std::size_t>(j)]->interactable = true;
    }
    for (int band = 1; band < static_cast<int>(mis.size()); ++band) {
        // A band opens with its first level: 20 reached enables entry 1 only, 21 enables entry 2
        // as well.
        if (reached > band * 10 && mis[static_cast<std::size_t>(band)]) {
            mis[static_cast<std::size_t>(band)]->interactable = true;
        }
    }
}

void levelSelection::Play() {
    show(main, false);
    show(mission, true);
}

void levelSelection::BackMission() {
    show(mission, true);
    show(levelsel, false);
}

void levelSelection::BackMain() {
    show(main, true);
    show(mission, false);
}

void levelSelection::MissionLevel(int a) {
    for (const Ref<Object>& group : level) show(group, false);
    // An index outside the list leaves all groups hidden, though the panel itself still opens.
    if (a >= 0 && a < static_cast<int>(level.size())) show(level[static_cast<std::size_t>(a)], true);
    show(levelsel, true);
}

void levelSelection::setlevel(int a) {
    // Further presses during the loading wait are ignored, so the first choice stands and only one
    // load is started.
    if (loading_) return;
    service<Preferences>().set(keys::soldierLevel, a);
    log::info("level sel {}", a);
    loading_ = true;
    run(Loading());
}

Routine levelSelection::Loading() {
    log::info("Loading");
    show(loding, true);
    // The two waits add up to 3 s of game time, which pass at normal speed because `start` set the
    // scale to 1.
    co_await gameTime(1s);
    co_await gameTime(2s);
    log::info("loading main scene");
    world().loadScene(scenes::soldierLevels);
}

void levelSelection::SoundOnn() {
    show(SoundOff, false);
    show(SoundOn, true);
    // Must come before `applySoundChoice`, which reads the preference back to set the volume.
    service<Preferences>().set(keys::soundCheck, soundOn);
    applySoundChoice(world());
}

void levelSelection::SoundOf() {
    show(SoundOn, false);
    show(SoundOff, true);
    service<Preferences>().set(keys::soundCheck, soundOff);
    applySoundChoice(world());
}

void levelSelection::RateUs() { service<LinkOpener>().open(service<Settings>().links.store); }
void levelSelection::MoreDev() { service<LinkOpener>().open(service<Settings>().links.developer); }
void levelSelection::Quit() { world().quit(); }

}  // namespace vx
