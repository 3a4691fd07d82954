/*
 * Plays the two rooftop gunfights by watching the enemy count each frame. When the first man is
 * dead (2 left in mission 5, 1 left in mission 9), openFire poses the survivors and their rifles
 * and starts the muzzle cycle, and clearing Flag lets the health run down from that same frame.
 * OnMuzzle1 and OffMuzzle1 keep scheduling each other until the health is gone, and reportDeath
 * then lets the mission fail once.
 */
#include "missions/gunfights/rooftop_gunfight.h"

#include <algorithm>

#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "core/shot/get_parent.h"
#include "missions/staging/cast.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {
namespace {

constexpr int rifleCount = 3;  ///< "Enemy Gun1" to "Enemy Gun3"

Ref<Object> rifle(const World& world, int number) { return world.find(fmt::format("{}{}", objects::enemyGun, number)); }

}  // namespace

void RooftopGunfight::OnMuzzle1() {
    for (int number = 1; number <= rifleCount; ++number) {
        if (const Ref<Object> gun = rifle(world(), number); gun && gun->childCount() > 0) gun->child(0).setActive(true);
    }
    after(0.5s, &RooftopGunfight::OffMuzzle1);
}

void RooftopGunfight::OffMuzzle1() {
    for (int number = 1; number <= rifleCount; ++number) {
        if (const Ref<Object> gun = rifle(world(), number); gun && gun->childCount() > 0)
            gun->child(0).setActive(false);
    }
    // The cycle is 0.5 s lit and 1 s dark, so a flash comes every 1.5 s; with no health left
    // nothing more is scheduled and it ends.
    if (PlayerHealth > 0) after(1s, &RooftopGunfight::OnMuzzle1);
}

void RooftopGunfight::aimRifle(int number) {
    const Ref<Object> gun = rifle(world(), number);
    if (!gun) return;
    const Ref<Object> place = world().find(fmt::format("{}{}", objects::gunPose, number));
    gun->setPosition(place->position());
    gun->setRotation(place->rotation());
}

std::vector<Ref<Object>> RooftopGunfight::gunmen() const {
    std::vector<Ref<Object>> people;
    for (const Ref<Object>& part : world().allWithTag(tags::criminalBody)) {
        Object& person = characterOf(*part);
        // Several tagged parts can belong to one person: two men with three tagged parts each give
        // six parts but two entries.
        if (std::ranges::find(people, Ref<Object>(person)) == people.end()) people.emplace_back(person);
    }
    return people;
}

bool RooftopGunfight::reportDeath() {
    // PlayerDeadFlag is cleared for good once the health reaches 0, which also ends the drain;
    // FailFlag then lets just one call return true.
    if (PlayerHealth <= 0) PlayerDeadFlag = false;
    if (PlayerDeadFlag || !FailFlag || Gun::Var1 == outcome::lastCriminal) return false;
    FailFlag = false;
    return true;
}

// Mission 5

void Level5Work::start() {
    takeBar();
    GState = controller();
    Scr = enemies();
}

void Level5Work::frame() {
    guard([this] {
        if (PlayerHealth <= 50) showCrack();
        if (!still() && Scr->TotalEnemies == 2 && Flag) {
            openFire();
            Flag = false;
        }
        showBar(zoomed());
        if (still()) return;
        if (!Flag && PlayerDeadFlag && !drainHeld()) {
            PlayerHealth -= 0.085f;
            setFill(100);
        }
        if (reportDeath()) GState->MyFun5();
    });
}

void Level5Work::openFire() {
    guard([this] {
        int number = 1;
        for (const Ref<Object>& gunman : gunmen()) {
            cast::faceTagged(*gunman, tags::playerCube);
            cast::cue(gunman, "Shoot");
            aimRifle(number++);
        }
        // With two gunmen left the loop aims rifles 1 and 2, and this puts the third in place too.
        aimRifle(3);
    });
    after(1s, &Level5Work::OnMuzzle1);
}

// Mission 9

void Level9Work::created() {
    const Preferences& preferences = service<Preferences>();
    const int gun = preferences.getInt(keys::gun);
    // Gun 1 or 2, or gun 0 with gunAmmo at 1 or more, sets both men to 100 hit points; gun 0 with
    // gunAmmo at 0 leaves them as they were.
    if (gun == 1 || gun == 2 || (gun == 0 && preferences.getInt(keys::gunAmmo) >= 1)) {
        Level10Enemy1->get<DamageManager>().hp = 100;
        Level10Enemy2->get<DamageManager>().hp = 100;
    }
}

void Level9Work::start() {
    takeBar();
    Scr = enemies();
}

void Level9Work::frame() {
    guard([this] {
        if (!still()) {
            if (Scr->TotalEnemies == 1 && Flag) {
                openFire();
                Flag = false;
            }
            if (!Flag && PlayerDeadFlag && !drainHeld()) {
                PlayerHealth -= 0.1f;
                setFill(130);
            }
            if (reportDeath()) {
                controller().MyFun5();
                // The health is gone by now, so this darkens the flashes at once and schedules no
                // new ones.
                OffMuzzle1();
            }
        }
        if (PlayerHealth <= 50) showCrack();
        showBar(zoomed());
    });
}

void Level9Work::openFire() {
    for (const Ref<Object>& gunman : gunmen()) {
        cast::cue(gunman, "Shoot");
        if (FailFlag) cast::faceTagged(*gunman, tags::playerCube);
        aimRifle(3);
        aimRifle(2);
    }
    after(1s, &Level9Work::OnMuzzle1);
}

}  // namespace vx
