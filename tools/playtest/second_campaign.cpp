#include "playtest/second_campaign.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "campaigns/second/result_screen.h"
#include "content/scenes/second/second_scene.h"
#include "core/rifle/gun.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx::playtest {
namespace {

constexpr int mostShots = 10;
constexpr Seconds outcomeLimit = 10s;  ///< from the last shot: the result screen waits a second of game time
constexpr Seconds patience = 120s;     ///< the longest escape or countdown, with room to spare

/// Whom to shoot, in turn, to win a mission, and how it is lost: by shooting `innocent`, or by waiting when that is
/// empty; `noLoss` where nothing in the mission can lose it.
struct Hint {
    std::vector<std::string_view> targets;
    std::string_view innocent;
    bool noLoss = false;
    std::string_view cue;   ///< an object that shows once the targets may fall, which the player waits to see
    Seconds afterCue = 0s;  ///< and then a moment more, till the target is in plain sight
};

/// The view that opens a mission, which holds the rifle back until it closes.
constexpr std::string_view openingView = "Opening Camera";

const std::vector<Hint>& hints() {
    // By mission; the missions' own tests keep the same list of who ends each one.
    static const std::vector<Hint> table = {
        {{"Red"}, "Blue"},
        {{"Green"}, "Red"},
        {{"Cap"}, "Beggar"},
        {{"Gunman"}, "Caller"},
        {{}, "Courier"},  // the buyer falls once the exchange is under way
        {{"Blue", "Blue 2"}, "Red 2"},
        {{"Target"}, {}, true},
        {{"Boss"}, {}},                    // the helicopter lifts off with him
        {{"Soldier 1", "Soldier 2"}, {}},  // the guards' fire, or the prisoner at the gate
        {{"Rigger"}, {}, true},
        {{"Climber"}, {}, false, "Rope Taut", 5s},  // on the rope above the awning; else in at the window and away
        {{"Bomber Head Zone"}, {}},                 // the head, never the vest; or he reaches the crowd
        {{"Hostage Taker"}, "Hostage"},
        {{"Robber"}, {}},  // the van leaves
        {{"Executioner"}, "Victim"},
        {{"Driver"}, "Officer"},
        {{"Gangster"}, "Minder"},
        {{"Broker", "Banker"}, {}},
        {{"Cap"}, "Beggar"},
        {{"Red", "Blue", "Green"}, {}},  // one reaches the corner
        {{"Pickpocket"}, "Mark"},
        {{"Red"}, "Green"},
    };
    return table;
}

Ref<level_failed_complete> screen(World& world) {
    const std::vector<Ref<level_failed_complete>> all = world.all<level_failed_complete>();
    return all.empty() ? Ref<level_failed_complete>() : all.front();
}
bool shown(World& world, Ref<Object> level_failed_complete::*canvas) {
    const Ref<level_failed_complete> found = screen(world);
    return found && (*found).*canvas && ((*found).*canvas)->activeInScene();
}

std::string play(Playthrough& game, int number, Goal goal) {
    World& world = game.world();
    const int count = static_cast<int>(second::missions().size());
    if (number < 1 || number > count) game.fail(fmt::format("the second campaign has missions 1 to {}", count));
    Preferences& save = world.service<Preferences>();
    save.set(keys::levelNum, number - 1);
    save.set(keys::tutorial, 1);
    game.startGame(std::string(scenes::secondCampaign));
    return playOpenedSecondMission(game, number, goal);
}

}  // namespace

std::string playOpenedSecondMission(Playthrough& game, int number, Goal goal) {
    World& world = game.world();
    game.begin();
    if (number < 1 || number > std::ssize(hints()))
        game.fail(fmt::format("no way is known to play mission {}", number));
    const Hint& hint = hints()[static_cast<std::size_t>(number - 1)];
    const auto won = [&] { return shown(world, &level_failed_complete::complete_canvas); };
    const auto lost = [&] { return shown(world, &level_failed_complete::failed_canvas); };
    const auto settled = [&] { return won() || lost(); };
    const double since = world.time().realNow();
    if (game.shown(openingView)) {
        game.waitFor(
            "the opening view to hand the rifle back", [&] { return !game.shown(openingView); }, 30s);
    }
    const auto shoot = [&](std::string_view name) {
        for (int shots = 0; shots < mostShots && !settled() && game.shown(name); ++shots) {
            game.waitFor(
                "the rifle to be ready", [&] { return game.rifleReady() || settled(); }, 30s);
            if (settled()) return;
            game.aim(std::string(name));
            game.fire();
            game.wait(1);
        }
    };
    if (goal == Goal::Win) {
        // The exchange must be under way before the buyer may fall.
        if (hint.targets.empty()) {
            game.wait(24);
            shoot("Buyer");
        }
        if (!hint.cue.empty()) {
            // Watching him come on, then the shot once he may fall.
            if (!hint.targets.empty()) game.aim(std::string(hint.targets.front()));
            game.waitFor(
                "the moment to shoot", [&] { return game.shown(hint.cue) || settled(); }, patience);
            game.wait(hint.afterCue.count());
        }
        for (std::string_view target : hint.targets) shoot(target);
        game.waitFor("the complete canvas", settled, hint.targets.empty() ? outcomeLimit : patience);
        if (lost()) game.fail("the failed canvas opened, though the mission was to be won");
        return fmt::format("won in {:.1f} s", world.time().realNow() - since);
    }
    if (hint.noLoss) return "nothing in this mission can lose it";
    if (!hint.innocent.empty()) shoot(hint.innocent);
    game.waitFor("the failed canvas", settled, patience);
    if (won()) game.fail("the complete canvas opened, though the mission was to be lost");
    const Ref<level_failed_complete> found = screen(world);
    return fmt::format("lost in {:.1f} s: \"{}\"", world.time().realNow() - since,
                       found && found->failed_text ? found->failed_text->text : "");
}

CampaignForm secondCampaignForm() { return {"second", static_cast<int>(second::missions().size()), &play}; }

}  // namespace vx::playtest
