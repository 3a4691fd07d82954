/*
 * Each frame the shared base compares the criminal count with the number the first kill leaves,
 * and once they match it schedules the mission's own reaction. A reaction is not told who died: it
 * works that out from who is still alive when it runs, a second after the kill. From there the
 * missions chain further timed steps. A mission that overrides start must call the base's, which
 * takes the counter and schedules the arming.
 */
#include "missions/survivors/first_kill_reaction.h"

#include <array>

#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/staging/cast.h"
#include "services/names/objects.h"

namespace vx {

using cast::alive;

void FirstKillReaction::start() {
    Scr = cast::counter(world());
    after(armAfter_, &FirstKillReaction::SetFlag);
}

void FirstKillReaction::frame() {
    // In a mission with three criminals firstKillLeaves_ is 2: at a count of 3 nothing happens, at
    // 2 the reaction is scheduled. The flag is cleared at once because the count still reads 2 on
    // the following frames, which would schedule it again.
    if (!flag || Scr->TotalEnemies != firstKillLeaves_) return;
    flag = false;
    after(1s, &FirstKillReaction::react);
}

// Mission 21

void Level21Work::start() {
    FirstKillReaction::start();
    // This runs from the start of the mission, independently of the reaction, and nothing here
    // cancels it; FailFunction decides when it fires.
    after(Seconds{TimeToFailLevel}, &Level21Work::FailFunction);
}

void Level21Work::DoAnimation() {
    const std::array<std::pair<const Ref<Object>*, const Ref<Object>*>, 3> criminals{
        {{&Fat, &PathForFat}, {&Black, &PathForBlack}, {&Blue, &PathForBlue}}};
    // The table holds pointers to the members, so the test of other against dead compares which
    // member it is, not the objects referred to.
    for (const auto& [dead, deadsPath] : criminals) {
        if (alive(*dead)) continue;
        for (const auto& [other, path] : criminals) {
            if (other != dead) cast::send(*other, *path, "Run");
        }
        cast::cue(Ch1, "Run");
        cast::cue(Ch2, "Run");
        PathFor1Ch->setActive(true);
    }
}

void Level21Work::FailFunction() {
    if (Gun::Var1 != outcome::lastCriminal) world().find(objects::gameManager)->get<GameStat>().FailFun2();
}

// Mission 24

void Level24Work::DoAnimation() {
    // The first dead man found settles it: the return keeps MakeRun from being scheduled more than
    // once.
    for (const Ref<Object>* dead : {&Green, &Red, &Cap, &Grey}) {
        if (alive(*dead)) continue;
        for (const Ref<Object>* other : {&Cap, &Green, &Grey, &Red}) {
            if (other != dead) cast::cue(*other, "Nervous");
        }
        after(3s, &Level24Work::MakeRun);
        return;
    }
}

// Who is dead is read afresh, 3 s after DoAnimation, and the first match picks the branch. With
// Green dead, Cap stays nervous while Grey and Red crouch away; with Cap dead, Green runs and the
// other two crouch.
void Level24Work::MakeRun() {
    if (!alive(Cap)) {
        cast::send(Green, PathForGreen, "Run");
        cast::send(Grey, PathForGrey, "Crouch Walk");
        cast::send(Red, PathForRed, "Crouch Walk");
    } else if (!alive(Green)) {
        cast::cue(Cap, "Nervous");
        cast::send(Grey, PathForGrey, "Crouch Walk");
        cast::send(Red, PathForRed, "Crouch Walk");
    } else if (!alive(Grey)) {
        cast::cue(Cap, "Nervous");
        cast::send(Green, PathForGreen, "Run");
        cast::send(Red, PathForRed, "Crouch Walk");
    } else if (!alive(Red)) {
        cast::cue(Cap, "Nervous");
        cast::send(Green, PathForGreen, "Run");
        cast::send(Grey, PathForGrey, "Crouch Walk");
    }
}

// Mission 25

void Level25Work::DoAnimation() {
    // Only one of the two is left when this runs, so if the bodyguard is dead the other man is the
    // one to cue.
    cast::cue(alive(BodyGuard) ? BodyGuard : ManWithJacket, "Nervous");
    Object& crowd = cast::characters(world());
    for (int i = 0; i < cast::pathsRun(world()).childCount(); ++i) cast::releasePath(world(), i);
    // Child 0 of the crowd is left out, and the bound on childCount lets a scene have fewer than
    // four characters.
    for (int i = 1; i <= 3 && i < crowd.childCount(); ++i) cast::cue(crowd.child(i), "Run");
}

// Mission 30

void Level30Work::start() {
    FirstKillReaction::start();
    PathsRun = cast::pathsRun(world());
}

// The waves go by index: paths 0 to 3 now, 4 to 6 after 5 s and 7 to 9 after 10 s. The order of
// the paths in the scene therefore decides who leaves when, and the first three characters must be
// the ones to cue here.
void Level30Work::StartRun() {
    Object& crowd = cast::characters(world());
    for (int i = 0; i <= 3; ++i) cast::releasePath(world(), i);
    for (int i = 0; i <= 2; ++i) cast::cue(crowd.child(i), "Run");
    after(5s, &Level30Work::Next3tartRun);
}

void Level30Work::Next3tartRun() {
    for (int i = 4; i <= 6; ++i) cast::releasePath(world(), i);
    for (const Ref<Object>* assassin : {&WhiteAssasin3, &BlackAssasin3, &BlackAssasin4}) cast::cue(*assassin, "Run");
    after(5s, &Level30Work::Next3tartRun2);
}

void Level30Work::Next3tartRun2() {
    for (int i = 7; i <= 9; ++i) cast::releasePath(world(), i);
    for (const Ref<Object>* assassin : {&WhiteAssasin4, &WhiteAssasin5, &BlackAssasin5}) cast::cue(*assassin, "Run");
}

}  // namespace vx
