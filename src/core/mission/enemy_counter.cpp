/*
 * Turns deaths into mission outcomes by polling hit points each frame. A dead criminal lowers the
 * shared count on the game manager, whose EnemyCounter completes the mission at zero, while a dead
 * innocent goes straight to FailFun(). Each component's flag makes it act once.
 */
#include "core/mission/enemy_counter.h"

#include <array>

#include "core/mission/game_stat.h"
#include "core/mission/stored_index.h"
#include "platform/kits/first_person/damage_manager.h"
#include "services/names/objects.h"

namespace vx {
namespace {

/// Criminals to kill by mission; 0 leaves the scene's own count (missions 19, 20, 22 and 23).
constexpr std::array<int, mainMissionCount> criminalsByMission{1, 1, 1, 1, 3, 3, 1, 1, 2, 1, 1,  1, 3, 1, 1, 1, 2, 1, 0,
                                                               0, 3, 0, 0, 4, 2, 2, 3, 2, 5, 10, 1, 1, 1, 1, 4, 5, 6};

GameStat& controller(World& world) { return world.find(objects::gameManager)->get<GameStat>(); }

}  // namespace

void EnemyCounter::created() {
    const int count = criminalsByMission[static_cast<std::size_t>(missionIndex(service<Preferences>()))];
    // Index 4 sets three criminals, while index 18 holds 0 and keeps the scene's value. The copy
    // into a comes afterwards, so it holds whichever count applies.
    if (count > 0) TotalEnemies = count;
    a = TotalEnemies;
}

void EnemyCounter::frame() {
    if (TotalEnemies != 0 || !flag) return;
    flag = false;
    object().get<GameStat>().CompleteFun();
}

void DecreaseCounter::frame() {
    if (!flag || object().get<DamageManager>().hp > 0) return;
    flag = false;
    --world().find(objects::gameManager)->get<EnemyCounter>().TotalEnemies;
}

void FailDueToInnocentKill::frame() {
    if (!flag || object().get<DamageManager>().hp > 0) return;
    flag = false;
    controller(world()).FailFun();
}

}  // namespace vx
