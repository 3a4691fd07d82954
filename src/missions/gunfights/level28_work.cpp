/*
 * Runs the stand-off over the policeman and the fight that follows it. DoWork() is reached in two
 * ways: from frame() once either gunman is dead, or 2 s after the alarm calls DoAnimation()
 * through the onSpotted hook. Each DoWork() enables the alarm and schedules one small loss of
 * health, which frame() turns into a failure at zero.
 */
#include "missions/gunfights/level28_work.h"

#include "core/mission/alarm.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/alarm/level_ai_script.h"
#include "missions/staging/cast.h"
#include "platform/kits/first_person/damage_manager.h"
#include "services/names/objects.h"

namespace vx {

using cast::alive;

void Level28Work::created() {
    // The alarm's step for this mission is the gunmen's nervous wait before they fire.
    LevelAIScript::onSpotted = [](Object& mission) {
        // The hook is static, so it captures no component and looks one up on the mission object
        // at each call.
        if (const Ref<Level28Work> work = mission.find<Level28Work>()) work->DoAnimation();
    };
}

void Level28Work::start() {
    takeBar();
    after(Seconds{PoliceManDeadTime}, &Level28Work::PoliceDie);
}

void Level28Work::frame() {
    guard([this] {
        if (PlayerHealth <= 20) showCrack();
        if (!still()) {
            if (DeadFlag && PlayerHealth <= 0 && Gun::Var1 != outcome::lastCriminal) {
                controller().FailFun3();
                DeadFlag = false;
            }
            if (!alive(White) || !alive(Black)) DoWork();
        }
        showBar(zoomed());
    });
}

void Level28Work::DoWork() {
    for (const Ref<Object>* gunman : {&White, &Black}) {
        if (!alive(*gunman)) continue;
        cast::face(**gunman, PlayerCube->position());
        cast::cue(*gunman, "Firing Rifle", true);
        cast::cue(*gunman, "Nervous", false);
    }
    world().find(objects::levels)->get<Alarm>().setEnabled(true);
    // While frame() calls this, every frame adds a loss of 0.14, due 1.5 s later; at 60 frames a
    // second that is about 8.4 a second.
    after(1.5s, &Level28Work::DecreaseHealth);
}

void Level28Work::DoAnimation() {
    for (const Ref<Object>* gunman : {&White, &Black}) {
        cast::cue(*gunman, "Firing Rifle", false);
        cast::cue(*gunman, "Nervous", true);
    }
    after(2s, &Level28Work::DoWork);
}

void Level28Work::DecreaseHealth() {
    // Testing for below zero lets the last loss reach or pass 0, which frame() needs to see.
    if (Gun::Var1 == outcome::lastCriminal || PlayerHealth < 0) return;
    PlayerHealth -= 0.14f;
    setFill(100);
}

void Level28Work::PoliceDie() {
    if (Gun::Var1 != outcome::none || PlayerHealth <= 0 || !alive(Policeman)) return;
    Policeman->get<DamageManager>().hp = 0;
}

}  // namespace vx
