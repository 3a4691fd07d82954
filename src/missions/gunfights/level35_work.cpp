/*
 * Runs the fight of mission 35 from a per-frame watch on the enemy count. The first kill, seen as
 * a count of 3, schedules one of four answers by who died; 1 s later that answer makes the
 * surviving gunmen fire and releases the health drain. The members flag, answering_ and
 * DecreaseHealth carry this state between frame, DoAnimation and startFiring. A separate 20 s
 * timer fails the mission if the count is still 4.
 */
#include "missions/gunfights/level35_work.h"

#include <array>

#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/my_zoom_script.h"
#include "missions/staging/cast.h"
#include "platform/audio/audio_source.h"
#include "services/names/tags.h"

namespace vx {
namespace {

/// Who fires once a given criminal has died first.
struct Answer {
    // A row never lets its own dead man fire: with orange dead first, row 3, black fires his rifle
    // and white shoots, while orange's entry is false.
    std::array<bool, 2> firingRifle;  ///< black, orange, with "Firing Rifle", facing "PlayerCube"
    std::string_view whiteFacing;     ///< white, with "Shoot", facing this tag; empty: white does not fire
};

/// By the criminal who died first: green, black, white, orange.
constexpr std::array<Answer, 4> answers{{
    {{true, true}, tags::playerCube2},
    {{false, true}, tags::playerCube2},
    {{true, true}, {}},
    {{true, false}, tags::playerCube},
}};

}  // namespace

using cast::alive;

void Level35Work::start() {
    CounterScr = enemies();
    takeBar();
    after(2s, &Level35Work::SetFlag);
    after(20s, &Level35Work::DieHostages);
}

void Level35Work::frame() {
    if (PlayerHealth <= 15) showCrack();
    if (!still() && flag && !answering_ && CounterScr->TotalEnemies == 3) DoAnimation();
    if (MyZoomScript::instance && MyZoomScript::instance->Count == 1) showBar(true);
    if (MyZoomScript::instance && MyZoomScript::instance->Count == 0) showBar(false);
    const int left = CounterScr->TotalEnemies;
    // The drain runs with 2 or 3 left and stops at 1. It is taken per frame: at 60 frames a
    // second, 0.1 makes 6 health a second, so from 15, where the crack appears, about 150 frames
    // remain.
    if (left > 1 && left <= 3 && !DecreaseHealth && !drainHeld()) {
        // Green is given no gun here, so once he alone lives the loss stops, even while the count
        // still reads 2 or 3.
        if (alive(TargetGreen) && !alive(TargetBlack) && !alive(TargetWhite) && !alive(TargetOrange)) return;
        PlayerHealth -= 0.1f;
        setFill(100);
    }
    if (!still() && PlayerHealth <= 0 && DeadFlag) {
        DeadFlag = false;
        controller().FailFun3();
    }
}

void Level35Work::DoAnimation() {
    answering_ = true;
    if (!alive(TargetGreen)) {
        after(1s, &Level35Work::StartFiring1);
        Chair1->setActive(false);
        Chair2->setActive(true);
    } else if (!alive(TargetBlack)) {
        after(1s, &Level35Work::StartFiring2);
    } else if (!alive(TargetWhite)) {
        after(1s, &Level35Work::StartFiring3);
    } else if (!alive(TargetOrange)) {
        after(1s, &Level35Work::StartFiring4);
    } else {
        answering_ = false;  // the count ran ahead of the deaths; look again next frame
    }
}

void Level35Work::StartFiring1() { startFiring(0); }
void Level35Work::StartFiring2() { startFiring(1); }
void Level35Work::StartFiring3() { startFiring(2); }
void Level35Work::StartFiring4() { startFiring(3); }

void Level35Work::startFiring(int firstDead) {
    DecreaseHealth = false;
    // The count may still be 3 here, so clearing answering_ without flag would let frame schedule
    // the whole answer again.
    flag = false;
    answering_ = false;
    const Answer& answer = answers[static_cast<std::size_t>(firstDead)];
    const Ref<Object> marker = world().findWithTag(tags::playerCube);
    if (answer.firingRifle[0]) openFire(TargetBlack, "Firing Rifle", marker, BlackGun1, BlackGun2);
    if (answer.firingRifle[1]) openFire(TargetOrange, "Firing Rifle", marker, OrangeGun1, OrangeGun2);
    if (!answer.whiteFacing.empty()) {
        openFire(TargetWhite, "Shoot", world().findWithTag(answer.whiteFacing), WhiteGun1, WhiteGun2);
    }
    // With green dead first, DoAnimation has already swapped the chairs and there is nobody to
    // run.
    if (firstDead == 0) return;
    Chair1->setActive(false);
    Chair2->setActive(true);
    cast::cue(TargetGreen, "Nervous");
    after(3s, &Level35Work::StartGreenRun);
}

void Level35Work::StartGreenRun() {
    if (!alive(TargetGreen)) return;
    cast::cue(TargetGreen, "Run");
    GreenPath->setActive(true);
}

void Level35Work::DieHostages() {
    // One kill within the 20 s brings the count below 4, and this timer then does nothing.
    if (CounterScr->TotalEnemies != 4) return;
    controller().FailFun4();
    Object& hostages = cast::characters(world());
    cast::cue(hostages.child(0), "Die");
    if (const Ref<AudioSource> sound = hostages.find<AudioSource>()) sound->setEnabled(false);
    if (hostages.childCount() > 6) {
        Object& effect = hostages.child(6);
        effect.setActive(false);
        effect.setActive(true);  // plays its effect again from the start
    }
}

}  // namespace vx
