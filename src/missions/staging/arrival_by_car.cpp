/*
 * Chains timers, each step scheduling the next: with both times at 5, the car appears at 5 s and
 * halts at 10, the target gets out at 12 and walks at 14, and the car leaves at 16.
 */
#include "missions/staging/arrival_by_car.h"

#include "core/rifle/gun.h"
#include "missions/staging/cast.h"

namespace vx {

void Level22Work::EnableTargetCar() {
    if (Gun::Var1 != outcome::none) return;
    PathForCarTarget->setActive(true);
    TargetCar->setActive(true);
    after(Seconds{TimeToEnableTarget}, &Level22Work::EnableTarget);
}

// Halts the car even after a deciding shot; MyFun then ends the chain.
void Level22Work::EnableTarget() {
    PathForCarTarget->setActive(false);
    after(2s, &Level22Work::MyFun);
}

void Level22Work::MyFun() {
    if (Gun::Var1 != outcome::none) return;
    RealTarget->setActive(true);
    after(2s, &Level22Work::EnableTargetPath);
}

void Level22Work::EnableTargetPath() {
    if (Gun::Var1 != outcome::none) return;
    cast::send(RealTarget, PathForRealTarget, "Walk");
    after(2s, &Level22Work::StartCarAgain);
}

void Level22Work::StartCarAgain() { PathForCarTarget->setActive(true); }

}  // namespace vx
