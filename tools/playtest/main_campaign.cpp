#include "playtest/main_campaign.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"

namespace vx::playtest {
namespace {

constexpr int missionCount = 37;
constexpr int mostShots = 12;            ///< two magazines and more: a mission that needs more is not being won
constexpr Seconds outcomeLimit = 40s;    ///< from the deciding shot: the bullet camera, then the panel's delay
constexpr Seconds settleAfterShot = 1s;  ///< of real time, for the hit to be counted and the dead to fall

using Hint = MissionHint;

/// Without a hint: the criminals first, since the target's shot decides the mission, then the target.
const std::vector<std::string_view> usualOrder = {tags::criminalHead, tags::criminalBody, tags::targetHead,
                                                  tags::targetBody};

/// The tags by which a shot's outcome is told.
constexpr std::array<std::string_view, 5> shotTags = {tags::criminalHead, tags::criminalBody, tags::targetHead,
                                                      tags::targetBody, tags::innocent};

const std::vector<Hint>& hints() {
    static std::vector<Hint> table = firstMissionHints();
    static const bool joined = [] {
        std::ranges::copy(lastMissionHints(), std::back_inserter(table));
        return true;
    }();
    (void)joined;
    return table;
}

Hint hintFor(int mission) {
    const auto found = std::ranges::find(hints(), mission, &Hint::mission);
    return found != hints().end() ? *found : Hint{.mission = mission};
}

/// The attachment levels recommended once `won` missions are won: each rises at the grid's marks.
void upgradeFor(Preferences& save, int number) {
    const int won = number - 1;
    const auto due = [won](std::initializer_list<int> afterWins) {
        return static_cast<int>(std::ranges::count_if(afterWins, [won](int wins) { return won >= wins; }));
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
    game.wait(hint.before.count());
    int shots = 0;
    while (!won()) {
        if (lost()) game.fail(fmt::format("the fail panel opened: \"{}\"", failReason()));
        const auto markShown = [&] {
            return std::ranges::find_if(order, [&](std::string_view each) { return present(world, each); });
        };
        const auto next = markShown();
        if (!Gun::Active || next == order.end()) {
            // The deciding shot is on its way, or no one is left, or the mark has yet to show itself (a contact who
            // picks up a bag): the mission settles by itself, or a mark comes into sight.
            game.waitFor(
                "the complete panel or a mark in sight",
                [&] { return settled() || (Gun::Active && markShown() != order.end()); }, outcomeLimit);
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
    if (hint.lose == LoseBy::ShootingAnInnocent) {
        game.wait(hint.before.count());
        const std::string_view innocent = hint.innocent.empty() ? tags::innocent : hint.innocent;
        for (int shots = 0; !settled(); ++shots) {
            if (shots == mostShots)
                game.fail(fmt::format("{} shots at \"{}\" and the mission goes on", shots, innocent));
            if (shots == hint.loseShots || !present(world, innocent)) break;
            shootAt(game, innocent);
        }
    }
    game.waitFor("the fail panel", settled, hint.patience);
    if (won()) game.fail("the complete panel opened, though the mission was to be lost");
    if (!hint.reason.empty() && failReason() != hint.reason) {
        game.fail(fmt::format("the fail panel says \"{}\", not \"{}\"", failReason(), hint.reason));
    }
    return fmt::format("lost in {:.1f} s: \"{}\"", world.time().realNow() - since, failReason());
}

std::string playMission(Playthrough& game, int number, Goal goal) {
    if (number < 1 || number > missionCount) {
        game.fail(fmt::format("the main campaign has missions 1 to {}, not {}", missionCount, number));
    }
    // The mission grid would store these; the menu is skipped. A player who has won the missions before this one has
    // passed the tutorial and bought the attachments that the grid recommends by then.
    const Hint hint = hintFor(number);
    Preferences& save = game.world().service<Preferences>();
    save.set(keys::levelNum, number - 1);
    save.set(keys::levelNum1, number - 1);
    save.set(keys::levelComplete, number - 1);
    if (number > 1) save.set(keys::tutorial, 1);
    if (goal == Goal::Win || hint.loseUpgraded) upgradeFor(save, number);
    game.startGame(std::string(scenes::city));
    return playMainMission(game, number, goal);
}

}  // namespace

std::string playMainMission(Playthrough& game, int number, Goal goal) {
    const Hint hint = hintFor(number);
    game.begin();
    // The briefing of a mission after the tutorial opens a moment into the street: what begin saw first may have come
    // before it.
    for (int look = 0; look < 2; ++look) {
        game.wait(1.5);
        game.begin();
    }
    return goal == Goal::Win ? win(game, hint) : lose(game, hint);
}

CampaignForm mainCampaignForm() { return {"main", missionCount, &playMission}; }

}  // namespace vx::playtest
