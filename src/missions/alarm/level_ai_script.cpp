/*
 * Carries out a mission's reaction once its alarm is raised. start() notes the mission number and
 * the player, then schedules Level(), which applies the mission's row from a table and calls its
 * own step if it has one, and Warn(), which shows the warning image. Several own steps go on
 * through further timed calls, which read Gun::Var1 or Gun::dummyVar again because the fight may
 * have been decided in the meantime. People and paths are reached by index through cast, and
 * failures go to the mission controller.
 */
#include "missions/alarm/level_ai_script.h"

#include <array>

#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "core/shot/get_parent.h"
#include "missions/alarm/cast.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/audio/audio_source.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {
namespace {

// Neither a child index nor cast::toLast, which is -1, so a row can tell "leave alone" from "start
// at 0".
constexpr int none = -2;

constexpr const char* aware = "Target is aware of your Presence";
constexpr const char* goingAway = "Target is going away";

/// What the alarm does in one mission. Most missions differ only in who runs and what the warning says.
struct AlarmStep {
    int paths = none;          ///< paths from this one to the last are switched on
    int runners = none;        ///< persons from this one to the last run
    bool wake = false;         ///< the runners' animators are enabled first
    bool leadStops = false;    ///< path 0 is switched off
    bool leadNervous = false;  ///< person 0 turns nervous
    const char* warning = nullptr;
    const char* line = nullptr;  ///< for the log
    void (LevelAIScript::*own)() = nullptr;
};

Ref<Object> enemyGun(const World& world, int number) {
    return world.find(fmt::format("{}{}", objects::enemyGun, number));
}

}  // namespace

Ref<LevelAIScript> LevelAIScript::instance;

// The first alarm created takes the slot and keeps it while it is set; Gunfight::showCrack()
// reaches the crack image through it.
void LevelAIScript::created() {
    if (!instance) instance = this;
}

void LevelAIScript::start() {
    mission_ = cast::missionNumber(world());
    Player = world().findWithTag(tags::playerCube);
    // Level() has to run before Warn(): it writes the row's warning text at 0.01 s, so the image
    // shown at 0.5 s already carries it.
    after(0.01s, &LevelAIScript::Level);
    after(0.5s, &LevelAIScript::Warn);
    FireButtonOnFlag = false;
    log::info("a is{}", mission_);
}

void LevelAIScript::Warn() {
    // Mission 2 has only a log line in its row, so its image stays hidden. The other missions show
    // the image even when their row sets no text.
    if (mission_ == 2) return;
    WarningImage->setActive(true);
    log::info("In warn function");
}

void LevelAIScript::Level() {
    // Formed here, where the private steps can be named.
    static const std::array<AlarmStep, 38> steps = [] {
        const AlarmStep everybodyRuns{.paths = 0, .runners = 0};
        std::array<AlarmStep, 38> table;
        table.fill({});  // g++ 12 leaves the defaults out of most elements of `table{}`
        table[2] = {.line = "Level2"};
        for (const int mission : {3, 4, 8, 15, 16, 23, 32, 33})
            table[static_cast<std::size_t>(mission)] = everybodyRuns;
        table[5] = {.own = &LevelAIScript::Level5};
        table[7] = {.leadStops = true, .leadNervous = true, .own = &LevelAIScript::Level7};
        table[9] = {.own = &LevelAIScript::Level9};
        table[10] = {.paths = 0};
        table[11] = {.warning = aware, .own = &LevelAIScript::Level11};
        table[12] = {.paths = 0, .runners = 0, .wake = true, .warning = aware};
        table[13] = {.own = &LevelAIScript::Level13};
        table[14] = {.paths = 1, .runners = 1, .own = &LevelAIScript::Level14};
        table[17] = {.warning = goingAway};
        table[18] = {.paths = 0, .runners = 1, .leadNervous = true, .warning = aware};
        table[19] = {.paths = 1, .runners = 1, .leadStops = true, .leadNervous = true, .warning = aware};
        table[20] = {.paths = 0, .runners = 0, .warning = goingAway};
        table[22] = {.paths = 1, .runners = 0, .warning = aware};
        for (const int mission : {24, 25, 26}) table[static_cast<std::size_t>(mission)] = {.warning = aware};
        table[27] = {.warning = aware, .line = "Level 27"};
        table[28] = {.warning = "You Are Spotted", .line = "Level 28", .own = &LevelAIScript::Level28};
        table[29] = {.warning = aware, .line = "Level 29"};
        table[30] = {.warning = aware, .line = "Level "};
        table[34] = {.own = &LevelAIScript::Level34};
        return table;
    }();

    // The mission number is the index itself, so the last valid mission is 37 and at() throws
    // beyond it. A mission without an entry, such as 6 or 21, gets the default row, which does
    // nothing here.
    const AlarmStep& step = steps.at(static_cast<std::size_t>(mission_));
    if (step.paths != none) cast::switchPaths(world(), step.paths, cast::toLast, true);
    // Follows the line above so that a row naming both would still end with path 0 off. In mission
    // 19 paths 1 to the last go on, path 0 goes off, person 0 turns nervous and the others run.
    if (step.leadStops) cast::switchPaths(world(), 0, 0, false);
    if (step.leadNervous) cast::cue(world(), 0, 0, "Nervous");
    if (step.runners != none) cast::cue(world(), step.runners, cast::toLast, "Run", true, step.wake);
    if (step.warning) cast::warn(*WarningImage, step.warning);
    if (step.line) log::info("{}", step.line);
    // Comes last so that the own step builds on the row: in mission 7 the row stops path 0 and
    // sets "Nervous", then Level7() clears "Run".
    if (step.own) (this->*step.own)();
}

// The gunfights: the gunmen turn on the player, and the player is shot unless the fight was already decided

void LevelAIScript::Level5() {
    if (Gun::dummyVar != 0) return;
    // Leaves time for one flash: the muzzles light at 1 s, go dark at 1.5 s, and Fail() comes at 2
    // s.
    after(2s, &LevelAIScript::Fail);
    FireButton->setActive(false);
    shootBack(true);
    after(1s, &LevelAIScript::OnMuzzle1);
    cast::warn(*WarningImage, "You are Spotted");
    log::info("555555555");
}

void LevelAIScript::Level9() {
    // Scheduled ahead of the check, so the verdict at 5 s is taken even when the gunmen do not
    // shoot back. Unless Gun::Var1 is outcome::lastCriminal by then, Fail() follows at 5.5 s.
    after(5s, &LevelAIScript::Level9_2);
    if (Gun::dummyVar != 0) return;
    shootBack(false);
    after(1s, &LevelAIScript::OnMuzzle1);
    cast::warn(*WarningImage, "You are Spotted");
}

void LevelAIScript::Level9_2() {
    if (Gun::Var1 == outcome::lastCriminal) return;
    after(0.5s, &LevelAIScript::Fail);
    FireButton->setActive(false);
}

void LevelAIScript::shootBack(bool riflePerGunman) {
    // Moves a rifle onto the pose marker of the same number. A missing rifle is skipped, but a
    // rifle that exists needs its marker to exist too.
    const auto snap = [this](int number) {
        const Ref<Object> rifle = enemyGun(world(), number);
        if (!rifle) return;
        const Object& pose = *world().find(fmt::format("{}{}", objects::gunPose, number));
        rifle->setPosition(pose.position()).setEuler(pose.euler());
    };
    int number = 0;
    for (const Ref<Object>& criminal : world().allWithTag(tags::criminalBody)) {
        ++number;
        Object& gunman = characterOf(*criminal);
        gunman.lookAt(Player->position());
        gunman.get<Animator>().setBool("Shoot", true);
        if (riflePerGunman) {
            snap(number);
        } else {
            snap(3);
            snap(2);
        }
    }
}

// OnMuzzle1() and OffMuzzle1() schedule each other, lit for 0.5 s and dark for 1 s, so a flash
// starts every 1.5 s. One call keeps this going; a second would run another chain beside it.
void LevelAIScript::OnMuzzle1() {
    switchMuzzles(true);
    after(0.5s, &LevelAIScript::OffMuzzle1);
}

void LevelAIScript::OffMuzzle1() {
    switchMuzzles(false);
    after(1s, &LevelAIScript::OnMuzzle1);
}

void LevelAIScript::OnMuzzle() {
    if (const Ref<Object> rifle = world().find(objects::enemyGun)) rifle->child(0).setActive(true);
    after(0.25s, &LevelAIScript::OffMuzzle);
}

void LevelAIScript::OffMuzzle() {
    if (const Ref<Object> rifle = world().find(objects::enemyGun)) rifle->child(0).setActive(false);
}

void LevelAIScript::NewFun1() { fallDead(0); }

void LevelAIScript::fallDead(int index) {
    cast::cue(world(), index, index, "Die");
    // One whom the player shot has left only an empty place, and his own dead body lies there already.
    if (Object& person = cast::person(world(), index); person.childCount() > 3) person.child(3).setActive(true);
}

void LevelAIScript::switchMuzzles(bool on) {
    for (int number = 1; number <= 3; ++number) {
        if (const Ref<Object> rifle = enemyGun(world(), number)) rifle->child(0).setActive(on);
    }
}

void LevelAIScript::Fail() {
    WarningImage->child(0).child(2).setActive(true);
    cast::controller(world()).FailFun3();
}

void LevelAIScript::Fail2() {
    // The flag is read when the timer fires, not when it was set, so a change in between still
    // counts.
    if (Gun::dummyVar == 0) cast::controller(world()).FailFun2();
}

// The target turns away

void LevelAIScript::Level7() {
    // The row has already stopped path 0, so person 0 stands nervous for 4 s; he runs on only if
    // no outcome has been set by then.
    cast::cue(world(), 0, 0, "Run", false);
    after(4s, &LevelAIScript::Level7_2);
}

void LevelAIScript::Level7_2() {
    if (Gun::Var1 != outcome::none) return;
    cast::cue(world(), 0, 0, "Nervous", false);
    cast::cue(world(), 0, 0, "Run");
    cast::switchPaths(world(), 0, 0, true);
}

void LevelAIScript::Level11() { cast::pathMover(world(), 0).speed = 15; }

void LevelAIScript::Level14() {
    cast::cue(world(), 0, 0, "Laptop Close");
    after(1.5s, &LevelAIScript::Level14_2);
}

void LevelAIScript::Level14_2() {
    world().find(objects::laptop)->setActive(false);
    cast::cue(world(), 0, 0, "Run");
    // An active path moves its person, so it stays off once the target has been shot.
    if (Gun::Var1 != outcome::target) cast::switchPaths(world(), 0, 0, true);
}

void LevelAIScript::Level28() {
    Object& mission = *world().find(objects::mission28);
    // Calling an empty std::function throws, hence the test. The mission object has to exist
    // whether or not the hook is set.
    if (onSpotted) onSpotted(mission);
}

// Mission 13: the gang's three runners go back the way they came and stop where their paths began

void LevelAIScript::Level13() {
    cast::switchPaths(world(), 0, cast::toLast, false);
    cast::cue(world(), 0, 3, "Nervous");
    cast::cue(world(), 0, 3, "Rifle Run", false);
    // Read now, because Level13_2() sets all three ratios to 1. A runner at 0.3 is put at 1 to be
    // turned round, then back at 0.3 by Level13_3(), and from there runs down to 0.
    Dis1 = cast::pathMover(world(), 0).distanceRatio();
    Dis2 = cast::pathMover(world(), 1).distanceRatio();
    Dis3 = cast::pathMover(world(), 2).distanceRatio();
    after(0.1s, &LevelAIScript::Level13_2);
    if (const Ref<Object> cubes = world().find(objects::failCubes)) {
        cubes->child(0).setActive(true);
        cubes->child(1).setActive(true);
    }
}

void LevelAIScript::Level13_2() {
    for (int i = 0; i < 3; ++i) {
        PathMover& mover = cast::pathMover(world(), i);
        // At the far end under ping-pong it turns round.
        mover.setDistanceRatio(1);
        mover.ends = PathMover::Ends::PingPong;
        mover.setDirection(-1);
    }
    // Set before the return, so the movers get their ratios and end mode even when the last
    // criminal is dead and the paths stay off.
    after(0.1s, &LevelAIScript::Level13_3);
    if (Gun::Var1 == outcome::lastCriminal) return;
    cast::switchPaths(world(), 0, cast::toLast, true);
    cast::cue(world(), 0, cast::toLast, "Nervous", false);
    cast::cue(world(), 0, cast::toLast, "Rifle Run");
}

void LevelAIScript::Level13_3() {
    const std::array stood{Dis1, Dis2, Dis3};
    for (int i = 0; i < 3; ++i) {
        PathMover& mover = cast::pathMover(world(), i);
        mover.setDistanceRatio(stood[static_cast<std::size_t>(i)]);
        mover.rotationOffset = {0, 180, 0};
        // Replaces the ping-pong that the turn needed; with it still on, the runner would turn
        // round again at the start of the path.
        mover.ends = PathMover::Ends::Stop;
    }
}

// Mission 34: the gunman kills the lady he holds, and with no deciding shot yet the target is lost

void LevelAIScript::Level34() {
    // The failure passes two checks: no outcome now, and dummyVar still 0 when Fail2() runs 0.1 s
    // later.
    if (Gun::Var1 == outcome::none) after(0.1s, &LevelAIScript::Fail2);
    FireButton->setActive(false);
    // Not tied to the outcome: person 0 falls after 1 s in either case, while person 1 falls only
    // if nothing was decided.
    after(1s, &LevelAIScript::Level6_2);
    if (Gun::Var1 != outcome::none) return;
    fallDead(1);
    cast::warn(*WarningImage, "Lady is Killed");
    log::info("In34..");
}

void LevelAIScript::Level6_2() {
    if (const Ref<Object> sound = world().find(objects::bulletSound)) sound->get<AudioSource>().setEnabled(true);
    fallDead(0);
}

}  // namespace vx
