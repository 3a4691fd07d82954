/*
 * Decides by the frame which of three gunmen fires at the player, from who is alive and how many
 * enemies are left. One-shot flags start DoAnimation(), which puts the survivors in firing poses
 * and begins the timed shots, while other losses are taken directly in frame() or half a second
 * later. All of them lower the same PlayerHealth, and frame() fails the mission once it reaches 5.
 */
#include "missions/gunfights/level27_work.h"

#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/staging/cast.h"
#include "services/names/tags.h"

namespace vx {
namespace {

constexpr float fullBar = 250;

}  // namespace

using cast::alive;

void Level27Work::start() {
    takeBar();
    CounterScr = enemies();
    after(2s, &Level27Work::SetFlag);
}

void Level27Work::SetFlag() { flag1 = flag2 = true; }

void Level27Work::frame() {
    guard([this] {
        if (PlayerHealth <= 40 || (PlayerHealth >= 115 && PlayerHealth <= 140)) showCrack();
        if (!still()) {
            const int left = CounterScr->TotalEnemies;
            // Two left with Black among them means that one of the other two has fallen. Clearing
            // the flag keeps the following frames from scheduling DoAnimation() again.
            if (alive(Black) && flag1 && left == 2) {
                flag1 = false;
                after(1s, &Level27Work::DoAnimation);
                log::info("Black.......");
            }
            if (!alive(Black) && flag2 && left == 1) {
                flag2 = false;
                after(0.5s, &Level27Work::DoAnimation);
                log::info("Not Black shirt");
            }
            if (!alive(Black) && alive(BlueShirt)) {
                openFire(BlueShirt, "Shoot", world().findWithTag(tags::playerCube), BlueGun1, BlueGun2);
                // Runs on every such frame, so each frame's 0.2 arrives half a second late; at 60
                // frames a second that is about 12 health a second.
                after(0.5s, &Level27Work::BlueHealth);
            }
            if (alive(Black) && !alive(BlueShirt) && !alive(GreyShirt)) {
                PlayerHealth -= 0.2f;
                setFill(fullBar);
            }
            if (DeadFlag && PlayerHealth <= 5 && Gun::Var1 != outcome::lastCriminal) {
                controller().FailFun3();
                DeadFlag = false;
            }
        }
        // Outside the time check, so the bar follows the scope even while the game stands still.
        showBar(zoomed());
    });
}

void Level27Work::DoAnimation() {
    const Ref<Object> marker = world().findWithTag(tags::playerCube);
    if (!alive(GreyShirt)) {
        log::info("Blue");
        openFire(BlueShirt, "Shoot", marker, BlueGun1, BlueGun2);
        openFire(Black, "Shoot", marker, BlackGun1, BlackGun2);
        after(2s, &Level27Work::MuzzleOnBlue);
    }
    // With Blue alive, Grey does not fire. If Grey fell first, the block above has set Blue and
    // Black firing; if Blue fell first, that block is skipped and Grey and Black fire below.
    if (alive(BlueShirt)) return;
    if (alive(GreyShirt)) PathForGreyShirt->setActive(false);  // he stops walking to take aim
    openFire(GreyShirt, "Shoot", marker, GreyGun1, GreyGun2);
    openFire(Black, "Shoot", marker, BlackGun1, BlackGun2);
    after(1s, &Level27Work::MuzzleOnGrey);
}

bool Level27Work::hurting(const Ref<Object>& gunman) const {
    return PlayerHealth > 0 && alive(gunman) && Gun::Var1 != outcome::lastCriminal;
}

// Alternates with GreyMuzzleOff() every 1.25 s, so a shot falls every 2.5 s and costs 15: health
// 250 drops to 235 and the bar to 0.94. The chain ends once hurting() is false.
void Level27Work::MuzzleOnGrey() {
    if (!hurting(GreyShirt)) return;
    PlayerHealth -= 15;
    setFill(fullBar);
    log::info("H2");
    GreyMuzzle->setActive(true);
    after(1.25s, &Level27Work::GreyMuzzleOff);
}

void Level27Work::GreyMuzzleOff() {
    if (!hurting(GreyShirt)) return;
    GreyMuzzle->setActive(false);
    after(1.25s, &Level27Work::MuzzleOnGrey);
}

void Level27Work::MuzzleOnBlue() {
    if (PlayerHealth <= 0 || !alive(BlueShirt)) return;
    PlayerHealth -= 2;  // the bar shows it at its next refresh
    log::info("H1");
    BlueMuzzle->setActive(true);
    after(1.25s, &Level27Work::BlueMuzzleOff);
}

void Level27Work::BlueMuzzleOff() {
    if (PlayerHealth > 0 && alive(BlueShirt)) BlueMuzzle->setActive(false);
}

void Level27Work::BlueHealth() {
    // Calls already scheduled outlive the gunman, so each one checks again before it takes health.
    if (!hurting(BlueShirt)) return;
    PlayerHealth -= 0.2f;
    setFill(fullBar);
}

}  // namespace vx
