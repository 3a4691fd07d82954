/*
 * These are deadlines: a timer is set at the start, and when it fires the callback looks at the
 * recorded outcome or at whether the target still exists before failing the mission. Nothing here
 * cancels a timer after a successful shot, so that check is what keeps a won mission from being
 * failed. Longer scenes chain several timers and check again at each step.
 */
#include "missions/watchers/lost_target.h"

#include "core/mission/alarm.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/alarm/cast.h"
#include "missions/staging/cast.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweener.h"
#include "services/names/objects.h"

namespace vx {

// Level2FailDueToLostTarget

void Level2FailDueToLostTarget::start() {
    after(Seconds{FailureTime}, &Level2FailDueToLostTarget::MyFun);
    // With the default of 30 s the warning comes at 10 s and the failure at 30 s.
    after(Seconds{FailureTime / 3}, &Level2FailDueToLostTarget::MyFun2);
    WarningImage = cast::controller(world()).WarningImage;
}

void Level2FailDueToLostTarget::MyFun2() {
    const int mission = cast::missionNumber(world());
    if (mission != 17 && mission != 14 && mission != 10) WarningImage->setActive(true);
}

void Level2FailDueToLostTarget::MyFun() {
    if (Gun::Var1 == outcome::target) return;
    GameStat& controller = cast::controller(world());
    // An open fail panel means the mission has already failed, so it is not failed a second time.
    if (Target && !controller.FailPanel->activeInScene()) {
        log::info("abc is{}", Gun::abc);
        if (!Gun::instance->Is_shoot) controller.FailFun2();
    }
    // The old man's scene is played in mission 10 alone, and only while no shot has decided
    // anything.
    if (Gun::Var1 != outcome::none || cast::missionNumber(world()) != 10) return;
    if (const Ref<Object> oldMan = world().find(objects::oldMan)) oldMan->get<Animator>().setBool("Die", true);
    if (world().find(objects::oldMansAttacker)) cast::switchPaths(world(), 0, 0, true);
}

// Level12FailDueToLostTarget

void Level12FailDueToLostTarget::start() {
    if (cast::missionNumber(world()) == 12) after(Seconds{Level12Time}, &Level12FailDueToLostTarget::MyFun12);
}

void Level12FailDueToLostTarget::MyFun12() {
    // If the target is gone by now, the whole chain ends here: the door stays shut and the car
    // does not leave.
    if (!Target) return;
    Door->playForward();
    Target->get<Animator>().setBool("Entering Car", true);
    CarPath->setActive(true);
    after(4.5s, &Level12FailDueToLostTarget::Do12);
}

void Level12FailDueToLostTarget::Do12() {
    Door->playReverse();
    lostUnlessShot();
}

// Checks again every half second while a bullet is in flight. If the bullet kills the target, the
// next call finds it gone and returns; if it misses, the next call fails the mission.
void Level12FailDueToLostTarget::lostUnlessShot() {
    if (!Target) return;
    if (cast::bulletInFlight(world())) {
        // Should the bullet decide nothing, the target is still in the car.
        after(0.5s, &Level12FailDueToLostTarget::lostUnlessShot);
        return;
    }
    cast::controller(world()).FailFun2();
}

// The deadlines

void Working_14Lvl::DoFail() {
    // Any recorded outcome averts this failure, not just the target's death.
    if (Gun::Var1 == outcome::none) cast::controller(world()).FailFun2();
}

void Level31Work::DoWork() {
    if (Gun::Var1 != outcome::none) return;
    Path1->setActive(false);
    Path2->setActive(true);
    // Together with the 58 s before the turn, the helicopter can be shot for 68 s.
    after(10s, &Level31Work::Failure);
}

void Level31Work::Failure() {
    if (Gun::Var1 == outcome::none) cast::controller(world()).FailFun2();
}

// Level18Script

void Level18Script::DoAI() {
    // The murder is called off if the target is gone, the alarm is on, or a shot has already had
    // an outcome.
    if (!RealTarget || world().find(objects::levels)->get<Alarm>().enabled() || Gun::Var1 != outcome::none) return;
    // He is turned towards his victim first, so that the shooting animation points the right way.
    RealTarget->lookAt(BriefCaseMan->position());
    RealTarget->get<Animator>().setBool("Shoot", true);
    BriefCaseMan->get<Animator>().setBool("Death", true);
    cast::switchPaths(world(), 1, cast::toLast, true);
    cast::cue(world(), 2, cast::toLast, "Run", true, true);
    // The player still has these 2 s: DoFail checks the outcome again, and a shot that changed it
    // prevents the failure.
    after(2s, &Level18Script::DoFail);
}

void Level18Script::DoFail() {
    if (Gun::Var1 == outcome::none) cast::controller(world()).FailFun2();
}

}  // namespace vx
