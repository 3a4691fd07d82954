/*
 * A shot tyre enables this component, and enabling it plays a chain of timed steps: the car halts,
 * then each passenger's getting-out object is swapped for the standing one. Each step schedules
 * the next, so the last swap comes 7.5 s after the shot.
 */
#include "missions/staging/stopped_car.h"

#include "core/rifle/gun.h"
#include "missions/traffic/rotate_tyre.h"
#include "platform/animation/tweener.h"

namespace vx {

void Level17::created() {
    // The Ref is tested when the tyre is hit, so a hook that outlives the component does nothing.
    Gun::onTyreShot = [self = Ref<Level17>(this)](World& /*world*/) {
        if (self) self->setEnabled(true);
    };
}

void Level17::onEnabled() {
    // exchange returns the old value: enabling the component again finds true and leaves the
    // running chain alone.
    if (std::exchange(stopped_, true)) return;
    Smoke->setActive(true);
    RedImage->setActive(false);
    for (Object* wheel : Tyre->children()) wheel->get<RotateTyre>().setEnabled(false);
    Path->setActive(false);
    after(1.5s, &Level17::DoorOpen);
}

void Level17::DoorOpen() {
    Door->get<Tweener>().setEnabled(true);
    Target1->setActive(true);
    after(3s, &Level17::MyFun);
}

void Level17::MyFun() {
    Target1->setActive(false);
    Target1_2->setActive(true);
    Target2->setActive(true);
    after(3s, &Level17::MyFun1);
}

void Level17::MyFun1() {
    Target2->setActive(false);
    Target2_2->setActive(true);
}

}  // namespace vx
