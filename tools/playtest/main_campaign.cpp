#include "playtest/main_campaign.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui.h"
#include "playtest/main_hints.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"

namespace vx::playtest {
namespace {

constexpr int missionCount = 37;
constexpr int mostShots = 12;            ///< two magazines and more: a mission that needs more is not being won
constexpr Seconds outcomeLimit = 40s;    ///< from the deciding shot: the bullet camera, then the panel's delay
constexpr Seconds settleAfterShot = 1s;  ///< of real time, for the hit to be counted and the dead to fall
constexpr Seconds briefingDelay = 2s;    ///< the briefing opens a moment after the mission has loaded
/// Without a hint: the criminals first, since the target's shot decides the mission, then the target.
const std::vector<std::string_view> usualOrder = {tags::criminalHead, tags::criminalBody, tags::targetHead,
                                                  tags::targetBody};

/// The tags by which a shot's outcome is told.
constexpr std::array<std::string_view, 5> shotTags = {tags::criminalHead, tags::criminalBody, tags::targetHead,
                                                      tags::targetBody, tags::innocent};

Hint hintFor(int mission) {
    for (const std::span<const Hint> hints : {firstMissionHints()}) {
        const auto found = std::ranges::find(hints, mission, &Hint::mission);
        if (found != hints.end()) return *found;
    }
    return Hint{.mission = mission};
}

/// The attachment levels that the mission grid has asked for by the time mission `number` is offered: each becomes
/// due after so many wins, and mission `number` comes after `number - 1` of them.
void upgradeFor(Preferences& save, int number) {
    const int won = number - 1;
    const auto due = [won](std::initializer_list<int> afterWins) {
        int level = 0;
        for (const int wins : afterWins) level += won >= wins ? 1 : 0;
        return level;
    };
    save.set(keys::gunScope, due({1, 10, 18}));
    save.set(keys::gunMagazine, due({2, 12, 20}));
    save.set(keys::gunMuzzle, due({3, 14, 22}));
    save.set(keys::gunAmmo, due({4, 16, 24}));
}

bool shownPanel(Ref<Object> GameStat::*panel) {
    return GameStat::_instance && (*GameStat::_instance).*panel && ((*GameStat::_instance).*panel)->activeInScene();
}
bool won() { return shownPanel(&GameStat::CompletePanel); }
bool lost() { return shownPanel(&GameStat::FailPanel); }
bool settled() { return won() || lost(); }

std::string failReason() {
    return GameStat::_instance && GameStat::_instance->FailReason ? GameStat::_instance->FailReason->text : "";
}

/// Whether anyone of this name or tag can still be shot.
bool present(World& world, std::string_view nameOrTag) {
    // Only one in plain sight: a person standing in front is not to be shot through.
    const Object* eye = Gun::instance && Gun::instance->NormalCamera ? &Gun::instance->NormalCamera->object() : nullptr;
    for (const Ref<Object>& object : world.allWithTag(nameOrTag)) {
        const Ref<Collider> collider = object->find<Collider>();
        if (!collider || !collider->live()) continue;
        if (!eye) return true;
        const Vec3 toward = collider->bounds().centre() - eye->position();
        const std::optional<RayHit> hit =
            world.service<Physics>().raycast(eye->position(), glm::normalize(toward), glm::length(toward) + 1);
        if (hit && hit->collider == collider) return true;
    }
    // A shot tag is also the name of a bone ("Head"), and the dead carry no tag: only a name that is no tag counts.
    if (std::ranges::find(shotTags, nameOrTag) != shotTags.end()) return false;
    for (const Ref<Object>& object : world.allNamed(nameOrTag)) {
        if (!object->allInChildren<Collider>().empty()) return true;
    }
    return false;
}

/// Aims at the nearest of them and fires once, then lets the hit land.
void shootAt(Playthrough& game, std::string_view nameOrTag) {
    game.waitFor(
        "the rifle to be ready", [&] { return game.rifleReady() || settled(); }, 30s);
    if (settled()) return;
    game.aim(std::string(nameOrTag));
    game.fire();
    game.wait(settleAfterShot.count());
}

std::string win(Playthrough& game, const Hint& hint) {
    World& world = game.world();
    const double since = world.time().realNow();
    const std::vector<std::string_view>& order = hint.order.empty() ? usualOrder : hint.order;
    int shots = 0;
    while (!won()) {
        if (lost()) game.fail(fmt::format("the fail panel opened: \"{}\"", failReason()));
        const auto next = std::ranges::find_if(order, [&](std::string_view each) { return present(world, each); });
        if (!Gun::Active || next == order.end()) {
            // The deciding shot is on its way, or no one is left: the mission settles by itself.
            game.waitFor("the complete panel", settled, outcomeLimit);
            continue;
        }
        if (shots == mostShots) game.fail(fmt::format("{} shots, and the mission is not won", shots));
        shootAt(game, *next);
        ++shots;
    }
    return fmt::format("won in {:.1f} s with {} shot{}", world.time().realNow() - since, shots, shots == 1 ? "" : "s");
}

std::string lose(Playthrough& game, const Hint& hint) {
    World& world = game.world();
    const double since = world.time().realNow();
    if (hint.lose == LoseBy::Shooting) {
        const std::string_view mark = hint.loseAt.empty() ? tags::innocent : hint.loseAt;
        for (int shots = 0; !settled() && shots < hint.loseShots && present(world, mark); ++shots) {
            shootAt(game, mark);
        }
    }
    game.waitFor("the fail panel", settled, hint.patience);
    if (won()) game.fail("the complete panel opened, though the mission was to be lost");
    if (failReason() != hint.reason) {
        game.fail(fmt::format("the fail panel says \"{}\", not \"{}\"", failReason(), hint.reason));
    }
    return fmt::format("lost in {:.1f} s: \"{}\"", world.time().realNow() - since, failReason());
}

std::string playMission(Playthrough& game, int number, Goal goal) {
    if (number < 1 || number > missionCount) {
        game.fail(fmt::format("the main campaign has missions 1 to {}, not {}", missionCount, number));
    }
    const Hint hint = hintFor(number);
    // The save of a player who has won every mission before this one, as the mission grid would leave it; the menu
    // is skipped.
    Preferences& save = game.world().service<Preferences>();
    if (number > 1) save.set(keys::tutorial, 1);
    save.set(keys::levelComplete, number - 1);
    if (goal == Goal::Win || hint.loseUpgraded) upgradeFor(save, number);
    save.set(keys::levelNum, number - 1);
    save.set(keys::levelNum1, number - 1);
    game.startGame(std::string(scenes::city));
    game.begin();
    // Once the tutorial is passed the rifle is in hand before the briefing opens, a second or two in: go through it
    // and the hand intro too, as a player would before aiming.
    Ui& ui = game.world().service<Ui>();
    for (int pass = 0; pass < 3; ++pass) {
        game.wait(briefingDelay.count());
        if (!ui.findControl("GOT IT") && !ui.findControl("Slide Track") && game.world().time().scale == 1) break;
        game.begin();
    }
    game.wait(hint.before.count());
    return goal == Goal::Win ? win(game, hint) : lose(game, hint);
}

}  // namespace

CampaignForm mainCampaignForm() { return {"main", missionCount, &playMission}; }

}  // namespace vx::playtest
