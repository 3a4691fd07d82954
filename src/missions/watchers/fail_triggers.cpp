/*
 * Both triggers pick out one object by its name, ignore whatever else enters, and fail the mission
 * through the controller.
 */
#include "missions/watchers/fail_triggers.h"

#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/alarm/cast.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"

namespace vx {

void Level17Fail::onTrigger(Collider& other) {
    if (!flag || other.object().name() != objects::shotTyre) return;
    // Disarmed before failing, so a second contact with the tyre does not fail the mission again.
    flag = false;
    cast::controller(world()).FailFun2();
}

void LevelFailOnCubeTouch::onTrigger(Collider& other) {
    if (other.object().name() != objects::failCube) return;
    log::info("In Fail Trigger");
    if (Gun::Var1 == outcome::innocent) return;
    log::info("In Fail Trigger");
    cast::controller(world()).FailFun2();
}

}  // namespace vx
