// The game without a window, played by a script, as fast as the machine runs it.

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdlib.h>

#include "playtest/career.h"
#include "playtest/fixed_date.h"
#include "playtest/main_campaign.h"
#include "playtest/missions.h"
#include "playtest/playthrough.h"
#include "playtest/second_campaign.h"
#include "playtest/soldier_bot.h"

namespace {

/// A new empty folder under the system's temporary one.
std::filesystem::path freshFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device entropy;
    for (;;) {
        // The random number is padded to eight hex digits, so 48879 gives "0000beef". A folder
        // that already exists makes create_directory return false, and the loop draws another
        // name; a real failure throws instead of looping.
        std::filesystem::path folder = base / fmt::format("vexmoor-playtest-{:08x}", entropy());
        if (std::filesystem::create_directory(folder)) return folder;
    }
}

}  // namespace

// An error that nothing here expects ends the run with its message, which is what a failed run should do.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    using namespace vx::playtest;
    CLI::App app{"Plays the game without a window, through touches and keys, as fast as it runs.", "playtest"};
    // Exactly one subcommand is parsed, which the branches below rely on: what is none of career,
    // win, lose or monkey must be a script.
    app.require_subcommand(1);
    // Without the option the seed is still 1, not a random one, so two plain runs play alike.
    std::uint64_t seed = 1;
    std::string data;
    // These options belong to the app, not to a subcommand, so they go before the subcommand's
    // name.
    app.add_option("--seed", seed, "Seeds random numbers and the player's timing")->type_name("N");
    app.add_option("--data", data, "The folder for saves and settings (default: a fresh temporary one)")
        ->type_name("DIR");

    std::string shots;
    app.add_option("--shots", shots, "Draw, and save pictures of the key moments in this folder")->type_name("DIR");

    std::string file;
    CLI::App* script = app.add_subcommand("script", "Play one command a line from FILE, or from - for standard input");
    script->add_option("FILE", file, "The script, or -")->required();
    double minutes = 0;
    CLI::App* monkey = app.add_subcommand("monkey", "Random touches, keys, focus changes and resizes");
    monkey->add_option("--minutes", minutes, "Minutes of game time")->required()->check(CLI::PositiveNumber);
    std::string monkeyStart;
    monkey->add_option("--scene", monkeyStart, "The scene to start in; by default one chosen by the seed");

    // The campaigns that win and lose play, a row each.
    const CampaignForm forms[] = {mainCampaignForm(), secondCampaignForm()};
    // The accepted names come from the forms themselves, so a new row in the table is offered on
    // the command line without a change here.
    std::vector<std::string> formNames;
    for (const CampaignForm& form : forms) formNames.emplace_back(form.name);
    formNames.emplace_back("soldier");  // the soldier levels go through their menus, with a player of their own
    std::string campaign, which;
    // Win and lose write to the same two variables, which is sound because only one of them can be
    // parsed in a run.
    const auto missionsOf = [&](CLI::App* goal) {
        goal->add_option("CAMPAIGN", campaign, "The campaign")->required()->check(CLI::IsMember(formNames));
        goal->add_option("MISSION", which, "A mission's number, from 1, or all")->required();
        return goal;
    };
    CLI::App* win = missionsOf(app.add_subcommand("win", "Play missions to their complete panel"));
    CLI::App* lose =
        missionsOf(app.add_subcommand("lose", "Play missions to their fail panel by their own way of losing"));

    std::string from;
    CLI::App* career = app.add_subcommand("career", "The whole game from a fresh save, on earned coins only");
    career->add_option("--from", from, "Go on from the save kept at the end of the stage before this one")
        ->type_name("STAGE")
        ->check([](const std::string& name) {
            // An empty answer means the name is accepted. As a bad name is refused here, the later
            // lookup of a given stage finds one.
            return stageNamed(name) ? "" : "not a stage: main-1 to main-37, second-1 to second-22, soldier-1 to 50";
        });

    // Returns from main on a bad command line or a call for help, so it must stay above the making
    // of the temporary folder.
    CLI11_PARSE(app, argc, argv);
    // Pictures are drawn without a window, whatever display there is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    const std::optional<std::filesystem::path> shotsFolder =
        shots.empty() ? std::nullopt : std::optional<std::filesystem::path>(shots);
    // Remembered for the end of the run: only a folder made here is deleted, while one given with
    // --data is kept with its saves.
    const bool temporary = data.empty();
    const std::filesystem::path folder = temporary ? freshFolder() : std::filesystem::path(data);
    int status = 0;
    try {
        // The whole script is read before the game starts, so that a slip in it costs no run.
        std::vector<Command> commands;
        if (script->parsed()) {
            std::ifstream opened;
            if (file != "-") {
                opened.open(file);
                if (!opened) throw ScriptError(fmt::format("{}: cannot be read", file));
            }
            // The file stream is declared outside the check above because this reference goes on
            // reading from it.
            std::istream& in = file == "-" ? std::cin : opened;
            commands = readScript(in, file == "-" ? "standard input" : file, Playthrough::commands());
        }
        if (career->parsed()) {
            // No stage means a career from the start.
            const std::optional<Stage> stage = from.empty() ? std::nullopt : stageNamed(from);
            // The career's own status is passed on: 0, 1 or careerBlocked, which is 3 and so stays
            // apart from the 2 of a script error below.
            status = playCareer({.seed = seed, .data = folder, .shots = shotsFolder}, stage, std::cout);
        } else if (win->parsed() || lose->parsed()) {
            // Soldier levels have no row in the forms, so they must be taken out before the lookup
            // in the other branch.
            if (campaign == "soldier") {
                std::vector<int> levels;
                if (which == "all") {
                    for (int level = 1; level <= 50; ++level) levels.push_back(level);
                } else {
                    // Text that does not start with a number reads as 0, which the range check
                    // refuses.
                    const int level = std::atoi(which.c_str());
                    if (level < 1 || level > 50) throw ScriptError(fmt::format("{}: not a level from 1 to 50", which));
                    levels.push_back(level);
                }
                const SoldierGoal goal = win->parsed() ? SoldierGoal::Win : SoldierGoal::Lose;
                if (playSoldierLevels(goal, levels, seed, folder, std::cout) != 0) status = 1;
            } else {
                // The result is used without a check for the end: the parser let through only the
                // forms' names and "soldier", and that one was handled above.
                const CampaignForm& form = *std::ranges::find(forms, campaign, &CampaignForm::name);
                std::optional<int> number;
                if (which != "all") {
                    int read = 0;
                    // The whole text must be a number: "12x" stops at the x, short of the end, and
                    // is refused. So are "0" and, in the main campaign with its 37 missions, "38".
                    const auto [end, error] = std::from_chars(which.data(), which.data() + which.size(), read);
                    if (error != std::errc{} || end != which.data() + which.size() || read < 1 ||
                        read > form.missions) {
                        throw ScriptError(fmt::format("{} has missions 1 to {}, or all: not \"{}\"", form.name,
                                                      form.missions, which));
                    }
                    number = read;
                }
                // An empty number stands for "all" here.
                status = playMissions(form, win->parsed() ? Goal::Win : Goal::Lose, number,
                                      {.seed = seed, .data = folder, .shots = shotsFolder}, std::cout);
            }
        } else {
            // The game lives only in this block, so it is gone before its data folder is deleted
            // at the end, also when a failure is thrown. The date is fixed before the first
            // command or touch, so that nothing is played on the machine's own calendar.
            Playthrough game{{.seed = seed, .data = folder, .shots = shotsFolder}, std::cout};
            fixDate(game.world());
            if (monkey->parsed()) {
                const MonkeyRun run = game.monkey(minutes, monkeyStart.empty() ? monkeyScene(seed) : monkeyStart);
                std::cout << fmt::format("monkey: {:.2f} of {} minutes of play without a fault, in {}\n", run.minutes,
                                         minutes, fmt::join(run.scenes, ", "));
            } else {
                game.run(commands);
            }
        }
    } catch (const ScriptError& error) {
        // Status 2 tells a mistake in what was asked, such as an unreadable script or a mission
        // out of range, from a run that went wrong, which gives 1.
        std::cerr << "playtest: " << error.what() << '\n';
        status = 2;
    } catch (const Failure& error) {
        std::cerr << "playtest: failed at " << error.what() << '\n';
        status = 1;
    }
    // Placed after the handlers so that a run that ended in either of these errors cleans up too.
    if (temporary) std::filesystem::remove_all(folder);
    return status;
}
