/*
 * The clock is a tick that reschedules itself every second, while each frame the missions check
 * for 0 and redraw the text. Ticking and failing both depend on TimeFlag, and begin must run
 * before the first frame because it fetches the text and the counter used there.
 */
#include "missions/watchers/countdowns.h"

#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/alarm/cast.h"
#include "platform/ui/graphics.h"
#include "services/names/objects.h"

namespace vx {

void Countdown::begin(Seconds firstTick) {
    GameStat& controller = cast::controller(world());
    timeText = controller.timeText;
    Timer = controller.Timer;
    CounterScr = world().find(objects::gameManager)->get<EnemyCounter>();
    after(firstTick, &Countdown::myFun);
}

void Countdown::myFun() {
    Timer->setActive(true);
    // Nor below 0, which a won mission that still counts criminals would otherwise show.
    if (CounterScr->TotalEnemies == 0 || !TimeFlag || time <= 0) return;
    // A tick that returned above has scheduled no successor, so setting TimeFlag later does not
    // restart the clock.
    --time;
    after(1s, &Countdown::myFun);
}

void Countdown::showTime() {
    minutes = time / 60;
    seconds = time % 60;
    // The seconds are padded to two digits: 65 shows as 1:05.
    timeText->text = fmt::format("{}:{:02}", minutes, seconds);
}

void LevelTimer::frame() {
    if (time <= 0 && TimeFlag && Gun::Var1 != outcome::lastCriminal && Gun::Var1 != outcome::target) {
        cast::controller(world()).FailFun00();
        // Cleared so that the failure is reported once, although time stays at 0.
        TimeFlag = false;
    }
    showTime();
}

void Level36Work::start() {
    begin(1s);
    Timer->setActive(true);
}

void Level36Work::frame() {
    if (time <= 0 && TimeFlag) {
        cast::controller(world()).FailFun5();
        TimeFlag = false;
    }
    if (CounterScr->TotalEnemies == 3) flag = false;
    showTime();
}

}  // namespace vx
