#include "playtest/career.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "campaigns/soldier/game_play.h"
#include "menu/catalogue.h"
#include "menu/level_selection.h"
#include "platform/base/faults.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"
#include "playtest/hand.h"
#include "playtest/main_campaign.h"
#include "playtest/second_campaign.h"
#include "playtest/soldier_bot.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx::playtest {
namespace {

using Campaign = Stage::Campaign;

constexpr Seconds launchLimit = 60s;   ///< from the launch to the main menu: the splash's bar and the first ads
constexpr Seconds controlLimit = 10s;  ///< for a control to come up after the tap that asks for it
constexpr Seconds sceneLimit = 30s;    ///< for a scene behind a loading bar
constexpr double popUpDelay = 1.5;     ///< seconds from the menu's opening by which its greetings are up
constexpr int mostPopUps = 12;         ///< gifts, rewards and ads in a row at one screen; more is a loop
constexpr int mostDrags = 8;           ///< on a list, to bring a button into sight
constexpr int mostPurchases = 6;       ///< upgrades advised before one mission: more is a grid that never settles

/// Where the career keeps the save of the end of each stage, in the data folder.
constexpr std::string_view keptFolder = "stages";

std::string_view campaignName(Campaign campaign) {
    switch (campaign) {
        case Campaign::Main: return "main";
        case Campaign::Second: return "second";
        case Campaign::Soldier: break;
    }
    return "soldier";
}

/// How a stage went, for its line.
struct Played {
    std::string how;
    std::string bought;  ///< what the armoury sold on the grid's advice, and what the coins did not stretch to
    int coinsBefore = 0, coinsAfter = 0;
    std::int64_t frame = 0;
};

/// Taps on the menus' controls by their text or name, with a hand of its own that goes at a person's pace. The run's
/// own hand rests meanwhile, so the two never touch at once.
class MenuHand {
public:
    MenuHand(Playthrough& game, std::uint64_t seed) : game_(game), hand_(game.world(), seed ^ 0x6d656e75U) {}

    /// A control of this text or name is on the screen and would answer a press.
    bool showing(std::string_view label) const {
        const std::optional<Ui::Found> found = onScreen(label);
        const auto* control = found ? dynamic_cast<const Control*>(found->control.get()) : nullptr;
        return found && (!control || control->usable());
    }

    void waitFor(std::string_view label, Seconds limit = controlLimit) {
        game_.waitFor(
            fmt::format("\"{}\" to come up", label), [&] { return showing(label); }, limit);
    }

    /// Waits for the control, taps it, and waits for the finger to lift.
    void tap(std::string_view label) {
        waitFor(label);
        const std::optional<Ui::Found> found = game_.world().service<Ui>().findControl(label);
        hand_.tap(found->rect.centre());
        liftFinger(fmt::format("the tap on \"{}\"", label));
        // The lift was fed for the next frame: one to answer it, one to lay out what it opened.
        game_.wait(2 * Time::realDelta);
        checkCoins();
    }

    /// Drags on the scroll view `view` until the control `label` inside it is on the screen, as a player looks for a
    /// button further along a list: each drag brings it towards the view's middle, and the glide is let settle.
    void scrollTo(std::string_view label, const ScrollView& view) {
        World& world = game_.world();
        for (int drags = 0; !onScreen(label); ++drags) {
            const Ref<Object> target = world.find(label);
            if (!target || drags == mostDrags)
                game_.fail(fmt::format("\"{}\" did not come into sight on its list", label));
            const Rect area = view.object().get<RectTransform>().screenRect();
            const float wanted = area.centre().y - target->get<RectTransform>().screenRect().centre().y;
            const float step = std::clamp(wanted, -area.size.y * 0.4f, area.size.y * 0.4f);
            hand_.drag(area.centre() - Vec2{0, step * 0.5f}, area.centre() + Vec2{0, step * 0.5f});
            liftFinger(fmt::format("the drag towards \"{}\"", label));
            game_.waitFor(
                "the list to come to rest", [&] { return glm::length(view.velocity()) < 1; }, controlLimit);
            game_.wait(2 * Time::realDelta);
        }
    }

    bool tapIfShowing(std::string_view label) {
        if (!showing(label)) return false;
        tap(label);
        return true;
    }

    void waitForScene(std::string_view scene, Seconds limit = sceneLimit) {
        game_.waitFor(
            fmt::format("the scene \"{}\"", scene), [&] { return game_.world().sceneName() == scene; }, limit);
    }

    int coins() const { return game_.world().service<Preferences>().getInt(keys::coins); }

    void checkCoins() {
        if (coins() < 0) game_.fail(fmt::format("the coins fell to {}", coins()));
    }

    /// Closes whatever stands over a menu: an advertisement, the welcome gift, the daily reward, a front end's gift.
    /// Each is taken as a player takes it, collecting what is given.
    void clearPopUps() {
        for (int popUps = 0; popUps < mostPopUps; ++popUps) {
            game_.wait(0.5);
            if (game_.shown("Advertisement page")) {
                tap("Close");
                continue;
            }
            if (!std::ranges::any_of(popUpButtons, [&](std::string_view label) { return tapIfShowing(label); })) return;
        }
        game_.fail(fmt::format("{} pop-ups in a row over the menu", mostPopUps));
    }

    /// Leaves a mission's result panel by `label`, once what may stand over it is answered: the rating prompt, which
    /// a player gives four stars and puts off, and an advertisement.
    void leavePanel(std::string_view label) {
        game_.waitFor(
            fmt::format("\"{}\" or what stands over it", label),
            [&] { return showing(label) || showing(ratingStar) || game_.shown("Advertisement page"); }, controlLimit);
        for (int popUps = 0; !showing(label); ++popUps) {
            if (popUps == mostPopUps) game_.fail(fmt::format("{} pop-ups in a row over the result panel", popUps));
            if (game_.shown("Advertisement page")) {
                tap("Close");
            } else if (showing(ratingStar)) {
                tap(ratingStar);
                tap("LATER");
            }
            game_.wait(0.5);
        }
        tap(label);
    }

private:
    /// A control of this text or name is on the screen, whether or not it would answer.
    std::optional<Ui::Found> onScreen(std::string_view label) const {
        std::optional<Ui::Found> found = game_.world().service<Ui>().findControl(label);
        return found && found->rect.size.x > 0 ? found : std::nullopt;
    }

    /// Feeds the hand's steps frame by frame until the finger is up.
    void liftFinger(std::string_view what) {
        game_.waitFor(
            what,
            [&] {
                hand_.beforeFrame();
                return hand_.idle();
            },
            controlLimit);
    }

    static constexpr std::string_view ratingStar = "Star 3";  ///< from 0: the fourth of five

    /// In the order they are answered: a reward before the dialog that offers it closes.
    static constexpr std::array<std::string_view, 4> popUpButtons = {"COLLECT", "CLAIM", "GREAT", "CLOSE"};

    Playthrough& game_;
    Hand hand_;
};

/// The launch: the splash, then the main menu with what it greets a player with taken.
void launch(Playthrough& game, MenuHand& menu) {
    game.startGame("");
    menu.waitForScene(scenes::mainMenu, launchLimit);
    game.wait(popUpDelay);
    menu.clearPopUps();
}

/// The attachment levels owned, by kind.
std::array<int, catalogue::kindCount> levels(const Preferences& save) {
    std::array<int, catalogue::kindCount> owned{};
    for (std::size_t kind = 0; kind < owned.size(); ++kind)
        owned[kind] = save.getInt(catalogue::attachments[kind].levelKey);
    return owned;
}

/// What rose from `before` to `after`, as "Magazine 2".
std::string risen(const std::array<int, catalogue::kindCount>& before,
                  const std::array<int, catalogue::kindCount>& after) {
    std::string text;
    for (std::size_t kind = 0; kind < before.size(); ++kind) {
        if (after[kind] != before[kind])
            text += fmt::format("{}{} {}", text.empty() ? "" : " ", catalogue::attachments[kind].value, after[kind]);
    }
    return text;
}

std::string joined(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + ", " + second;
}

/// Buys each upgrade that the game advises, through the advice's "UPGRADE NOW" and the attachment shop, and comes
/// back to the mission grid; says what was bought, and what the coins did not stretch to. The advice comes up once a
/// launch, over the main menu or the grid, and its shortcut opens the shop on whatever is due, so it is followed until
/// the shortcut opens nothing or the coins run short.
std::string buyAdvised(Playthrough& game, MenuHand& menu) {
    Preferences& save = game.world().service<Preferences>();
    std::string bought;
    for (int purchases = 0; menu.showing("UPGRADE NOW"); ++purchases) {
        if (purchases == mostPurchases) game.fail(fmt::format("{} upgrades advised for one mission", purchases));
        const std::array<int, catalogue::kindCount> before = levels(save);
        const int coins = menu.coins();
        menu.tap("UPGRADE NOW");
        game.wait(1.5);
        if (!menu.showing("BUY PART")) {
            // Nothing more is due: the advice stands from the launch and can be put away.
            menu.tapIfShowing("LATER");
            break;
        }
        menu.tap("BUY PART");
        const bool affordable = menu.showing("CONFIRM");
        if (affordable) {
            menu.tap("CONFIRM");
            game.wait(1);
            if (levels(save) == before)
                game.fail(fmt::format("the armoury took {} coins and sold nothing", coins - menu.coins()));
            bought = joined(bought, fmt::format("bought {} for {}", risen(before, levels(save)), coins - menu.coins()));
        } else {
            bought = joined(bought, fmt::format("short of coins for the advised part at {}", coins));
            menu.tap("OK");
        }
        menu.tap("Back");
        game.wait(0.5);
        menu.tap("EQUIP");
        game.wait(1);
        menu.clearPopUps();
        if (!affordable) {
            menu.tapIfShowing("LATER");
            break;
        }
    }
    return bought;
}

/// What the grid's needs icons for the picked mission mark unmet, as "Damage", or nothing.
std::string unmetNeeds(World& world) {
    std::string unmet;
    for (std::string_view quality : {"Zoom", "Magazine", "Range", "Damage"}) {
        const Ref<Object> icon = world.find(fmt::format("{} Need", quality));
        const Ref<Object> mark = icon && icon->activeInScene() ? icon->childNamed("Unmet") : Ref<Object>();
        if (mark && mark->activeInScene()) unmet += fmt::format("{}{}", unmet.empty() ? "" : " ", quality);
    }
    return unmet;
}

void playMainStage(Playthrough& game, MenuHand& menu, int number, Played& played) {
    launch(game, menu);
    played.coinsBefore = menu.coins();
    played.bought = buyAdvised(game, menu);
    const std::string mission = fmt::format("Mission {}", number);
    // Buying leaves the player on the grid, with its start button; otherwise the way in is through the armoury.
    if (!menu.showing("START")) {
        menu.tap("PLAY");
        game.wait(3);
        menu.clearPopUps();
        menu.tap("EQUIP");
        game.wait(1);
        menu.clearPopUps();
        played.bought = joined(played.bought, buyAdvised(game, menu));
    }
    // The grid opens on a band of missions, which need not be the one that holds the next mission.
    const Ref<MyLevelSelection> grid = MyLevelSelection::Instance;
    if (!grid || number > std::ssize(grid->Levels) || !grid->Levels[static_cast<std::size_t>(number - 1)])
        game.fail("the mission grid is not there");
    if (!grid->Levels[static_cast<std::size_t>(number - 1)]->interactable)
        game.fail(fmt::format("mission {} is locked on the grid", number));
    if (const Ref<ScrollView> view = grid->Levels.front()->object().findInParents<ScrollView>())
        menu.scrollTo(mission, *view);
    menu.tap(mission);
    game.wait(1);
    // A need left unmet is the coins' doing, since every advised part that they paid for was bought: the mission is
    // played all the same, and the line says so.
    if (const std::string unmet = unmetNeeds(game.world()); !unmet.empty())
        played.bought = joined(played.bought, fmt::format("started with {} unmet", unmet));
    menu.tap("START");
    menu.waitForScene(scenes::city);
    played.how = playMainMission(game, number, Goal::Win);
    // Back on the grid the advice for the next mission comes up, and is taken there and then.
    menu.leavePanel("NEXT");
    menu.waitForScene(scenes::mainMenu);
    menu.clearPopUps();
    played.bought = joined(played.bought, buyAdvised(game, menu));
    played.coinsAfter = menu.coins();
}

void playSecondStage(Playthrough& game, MenuHand& menu, int number, Played& played) {
    launch(game, menu);
    played.coinsBefore = menu.coins();
    // The main campaign's advice may greet the launch; it is for another campaign's rifle.
    menu.tapIfShowing("LATER");
    menu.tap("OPERATIONS");
    menu.waitForScene(scenes::panelMenu);
    menu.clearPopUps();
    menu.tap("MISSIONS");
    game.wait(1);
    if (game.shown(fmt::format("Lock {}", number))) game.fail(fmt::format("mission {} is locked on the grid", number));
    menu.tap(fmt::format("Mission {}", number));
    menu.waitForScene(scenes::secondCampaign);
    played.how = playOpenedSecondMission(game, number, Goal::Win);
    // NEXT leads home, to the main menu, and asks the front end to open on its missions when next entered.
    menu.leavePanel("NEXT");
    menu.waitForScene(scenes::mainMenu);
    menu.clearPopUps();
    played.coinsAfter = menu.coins();
}

/// A soldier level through its menu: the main menu's entry, the band, the level, and its panel's way back.
void playSoldierStage(const Playthrough::Options& options, int number, Played& played) {
    SoldierRun run(options.seed, options.data);
    World& world = run.world();
    const auto failed = [&](std::string_view what) {
        return Failure(fmt::format("frame {}: {}", world.time().frame(), what));
    };
    const auto tap = [&](std::string_view name) {
        if (!run.tap(name)) throw failed(fmt::format("\"{}\" did not come up", name));
    };
    const auto scene = [&](std::string_view name) {
        if (!run.waitForScene(name, sceneLimit.count()))
            throw failed(fmt::format("the scene \"{}\" did not open", name));
    };
    run.open("");
    if (!run.waitForScene(scenes::mainMenu, launchLimit.count())) throw failed("the main menu did not open");
    // The daily reward, a day on, greets the player at the menu, and so may an advertisement and the main campaign's
    // advice.
    run.waitFor([] { return false; }, popUpDelay);
    if (run.shown("Advertisement page")) tap("Close");
    for (std::string_view popUp : {"CLAIM", "GREAT", "CLOSE", "LATER"}) {
        if (world.service<Ui>().findControl(popUp)) tap(popUp);
    }
    played.coinsBefore = world.service<Preferences>().getInt(keys::coins);
    tap("SOLDIER LEVELS");
    scene(scenes::soldierMenu);
    tap("PLAY");
    tap(fmt::format("Band {}", (number - 1) / 10 + 1));
    tap(fmt::format("Level {}", number));
    scene(scenes::soldierLevels);
    const SoldierRun::Outcome outcome = run.playLevel(SoldierGoal::Win);
    if (!outcome.won) throw failed(outcome.lost ? (outcome.died ? "lost by death" : "lost by time") : "timed out");
    played.how = fmt::format("won in {:.0f} s", outcome.seconds);
    // After the last level there is no next one: home to the main menu, where the career ends.
    if (number < GamePlay::levelCount) {
        tap("Next");
        scene(scenes::soldierMenu);
    } else {
        tap("Home");
        scene(scenes::mainMenu);
    }
    if (run.faulted()) throw failed(fmt::format("a handler error: {}", faults::latest()));
    played.coinsAfter = world.service<Preferences>().getInt(keys::coins);
    if (played.coinsAfter < 0) throw failed(fmt::format("the coins fell to {}", played.coinsAfter));
    played.frame = world.time().frame();
    world.quit();
    if (run.faulted()) throw failed(fmt::format("a handler error on the way out: {}", faults::latest()));
}

/// One launch of the game for `stage`, in this process; prints its line. Whether it was won.
bool playHere(const Stage& stage, const Playthrough::Options& options, std::ostream& out) {
    Played played;
    try {
        if (stage.campaign == Campaign::Soldier) {
            playSoldierStage(options, stage.number, played);
        } else {
            // The game's own words go nowhere: the career's lines are what it says.
            std::ostringstream quiet;
            Playthrough game{options, quiet};
            MenuHand menu(game, options.seed);
            game.play([&] {
                if (stage.campaign == Campaign::Main) {
                    playMainStage(game, menu, stage.number, played);
                } else {
                    playSecondStage(game, menu, stage.number, played);
                }
                played.frame = game.world().time().frame();
            });
        }
    } catch (const Failure& error) {
        out << fmt::format("{}: FAILED at {} (coins {}{})\n", stage.name(), error.what(), played.coinsBefore,
                           played.bought.empty() ? "" : "; " + played.bought);
        return false;
    }
    out << fmt::format("{}: coins {} -> {}, {}{}, frame {}\n", stage.name(), played.coinsBefore, played.coinsAfter,
                       played.how, played.bought.empty() ? "" : "; " + played.bought, played.frame);
    return true;
}

/// Runs `body` in a child process, which is one launch of the game, and copies what it says to `out`; `what` names
/// it if it says nothing. Whether it went well.
bool apart(const std::string& what, const std::function<bool(std::ostream&)>& body, std::ostream& out) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw Failure(fmt::format("{}: no pipe for its process", what));
    out.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw Failure(fmt::format("{}: no process for it", what));
    if (child == 0) {
        close(pipeEnds[0]);
        std::ostringstream said;
        const bool well = body(said);
        const std::string text = said.str();
        const bool written = write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        std::_Exit(well && written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (said.empty()) {
        said = fmt::format("{}: FAILED, its process ended with {} {}\n", what, WIFEXITED(status) ? "status" : "signal",
                           WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    }
    out << said << std::flush;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Whether the campaign's own player, as `win` plays it, wins the stage's mission on a save prepared for it. Where
/// it does not either, the career stopped at a mission that its bot cannot win yet, and not on the road to it.
bool ownPlayerWins(const Stage& stage, const Playthrough::Options& options, std::ostream& out) {
    const std::string what = fmt::format("win {} {}", campaignName(stage.campaign), stage.number);
    return apart(
        what,
        [&](std::ostream& line) {
            std::ostringstream quiet;
            if (stage.campaign == Campaign::Soldier) {
                const std::filesystem::path folder = *options.data / keptFolder / "check";
                std::filesystem::remove_all(folder);
                std::filesystem::create_directories(folder);
                const bool won = playSoldierLevels(SoldierGoal::Win, {stage.number}, options.seed, folder, quiet) == 0;
                line << fmt::format("career: {} {}\n", what, won ? "wins it" : "fails too");
                return won;
            }
            const CampaignForm form = stage.campaign == Campaign::Main ? mainCampaignForm() : secondCampaignForm();
            try {
                Playthrough game{{.seed = options.seed}, quiet};
                game.play([&] { form.play(game, stage.number, Goal::Win); });
            } catch (const Failure& error) {
                line << fmt::format("career: {} fails too, at {}\n", what, error.what());
                return false;
            }
            line << fmt::format("career: {} wins it\n", what);
            return true;
        },
        out);
}

/// The save and settings files of the data folder, without the kept stages.
std::vector<std::filesystem::path> saveFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

/// Keeps the save as the stage left it.
void keep(const std::filesystem::path& data, const Stage& stage) {
    const std::filesystem::path kept = data / keptFolder / stage.name();
    std::filesystem::remove_all(kept);
    std::filesystem::create_directories(kept);
    for (const std::filesystem::path& file : saveFiles(data)) std::filesystem::copy_file(file, kept / file.filename());
}

}  // namespace

bool playStage(const Stage& stage, const Playthrough::Options& options, std::ostream& out) {
    if (!options.data) throw ScriptError("a stage of the career keeps its save, so it needs a data folder");
    Playthrough::Options own = options;
    if (options.shots) own.shots = *options.shots / stage.name();
    const bool won = apart(
        stage.name(), [&](std::ostream& line) { return playHere(stage, own, line); }, out);
    if (won) keep(*options.data, stage);
    return won;
}

namespace {

/// Puts back the save that the career kept at the end of `stage`.
void restore(const std::filesystem::path& data, const Stage& stage) {
    const std::filesystem::path kept = data / keptFolder / stage.name();
    for (const std::filesystem::path& file : saveFiles(data)) std::filesystem::remove(file);
    for (const std::filesystem::path& file : saveFiles(kept)) std::filesystem::copy_file(file, data / file.filename());
}

/// The last stage before `from` whose save the career kept: the one before it once the career got that far; an
/// earlier one where it stopped short, for a check of a later campaign, which then goes as far as that save lets it.
std::optional<Stage> lastKeptBefore(const std::filesystem::path& data, const std::vector<Stage>& stages,
                                    std::vector<Stage>::const_iterator from) {
    for (auto each = from; each != stages.begin();) {
        --each;
        if (std::filesystem::is_directory(data / keptFolder / each->name())) return *each;
    }
    return std::nullopt;
}

}  // namespace

std::string Stage::name() const { return fmt::format("{}-{}", campaignName(campaign), number); }

std::vector<Stage> careerStages() {
    std::vector<Stage> stages;
    for (const auto& [campaign, count] : {std::pair{Campaign::Main, mainCampaignForm().missions},
                                          std::pair{Campaign::Second, secondCampaignForm().missions},
                                          std::pair{Campaign::Soldier, GamePlay::levelCount}}) {
        for (int number = 1; number <= count; ++number) stages.push_back({campaign, number});
    }
    return stages;
}

std::optional<Stage> stageNamed(std::string_view name) {
    const std::vector<Stage> stages = careerStages();
    const auto found = std::ranges::find(stages, name, &Stage::name);
    return found == stages.end() ? std::nullopt : std::optional<Stage>(*found);
}

int playCareer(const Playthrough::Options& options, const std::optional<Stage>& from, std::ostream& out) {
    if (!options.data) throw ScriptError("the career keeps its save, so it needs a data folder");
    std::filesystem::create_directories(*options.data);
    const std::vector<Stage> stages = careerStages();
    auto next = stages.begin();
    if (from) {
        next = std::ranges::find(stages, *from);
        if (next != stages.begin()) {
            const std::optional<Stage> kept = lastKeptBefore(*options.data, stages, next);
            if (!kept) {
                throw ScriptError(fmt::format("{} holds no save that the career kept before {}: play it from the start",
                                              options.data->string(), from->name()));
            }
            restore(*options.data, *kept);
            out << fmt::format("career: from {}, on the save kept at the end of {}\n", from->name(), kept->name());
        }
    } else if (!saveFiles(*options.data).empty()) {
        throw ScriptError(fmt::format("{} holds a save already: a career begins from a fresh one, or --from a stage",
                                      options.data->string()));
    }
    const auto began = std::chrono::steady_clock::now();
    const auto minutes = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60;
    };
    const auto first = next;
    for (; next != stages.end(); ++next) {
        if (!playStage(*next, options, out)) {
            out << fmt::format("career: stopped at {}, after {} stage{} won from {} in {:.1f} minutes\n", next->name(),
                               next - first, next - first == 1 ? "" : "s", first->name(), minutes());
            return ownPlayerWins(*next, options, out) ? 1 : careerBlocked;
        }
    }
    out << fmt::format("career: all {} stages won from {} in {:.1f} minutes\n", stages.end() - first, first->name(),
                       minutes());
    return 0;
}

}  // namespace vx::playtest
