/*
 * Plays two pairs of gunmen, Black with Blue and BlackBald with White, and a boss who walks to his
 * surrender. When one of a pair dies, frame() has the partner open fire 2 s later, and from then
 * on hurtBy() repeats each second for that partner. The boss is set walking by HideBoss() or by
 * frame(), and StopBoss halts him at his trigger points. AllDeadFlag, cleared when one enemy is
 * left, keeps HideBoss() from starting him again.
 */
#include "missions/gunfights/level29_work.h"

#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "core/rifle/my_zoom_script.h"
#include "missions/staging/cast.h"
#include "platform/animation/tweener.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {

using cast::alive;

// Indexed by GunmanIndex, so the rows have to keep the order of its values. Member pointers let
// one static table serve whichever component applies it with this.
const std::array<Level29Work::Gunman, 4> Level29Work::gunmen{{
    {&Level29Work::Black, &Level29Work::BlackGun1, &Level29Work::BlackGun2, &Level29Work::BlackMuzzle,
     &Level29Work::DecreaseHealthByBlack},
    {&Level29Work::Blue, &Level29Work::BlueGun1, &Level29Work::BlueGun2, &Level29Work::BlueMuzzle,
     &Level29Work::DecreaseHealthByBlue},
    {&Level29Work::BlackBald, &Level29Work::BlackbaldGun1, &Level29Work::BlackbaldGun2, &Level29Work::BlackBaldMuzzle,
     &Level29Work::DecreaseHealthByBlackBald},
    {&Level29Work::White, &Level29Work::WhiteGun1, &Level29Work::WhiteGun2, &Level29Work::WhiteMuzzle,
     &Level29Work::DecreaseHealthByWhite},
}};

void Level29Work::start() {
    PowerInner = controller().PowerInner;
    PowerOuter = controller().PowerOuter;
    Scr = enemies();
    after(7s, &Level29Work::HideBoss);
    after(1s, &Level29Work::SetFlag);
}

void Level29Work::HideBoss() {
    // Without this check, a boss already at his last stop could be set walking again by the 7 s
    // timer.
    if (!AllDeadFlag) return;  // he is already on his way to the last stop
    PathForBoss->setActive(true);
    cast::cue(Boss, "Walk");
}

void Level29Work::SetFlag() { flag1 = flag2 = true; }

void Level29Work::frame() {
    if (PlayerHealth <= 18) showCrack();
    if (!still()) {
        if (PlayerHealth <= 0 && PlayerDeadFlag) {
            showCrack(false);
            controller().FailFun3();
            PlayerDeadFlag = false;
        }
        // One flag serves the whole pair, so only the first death starts a partner. If both are
        // dead by the time the 2 s are up, startFiring() finds nobody alive and no shots begin.
        if (flag1 && !alive(Blue)) {
            flag1 = false;
            after(2s, &Level29Work::StartFiringBlack);
        } else if (flag1 && !alive(Black)) {
            flag1 = false;
            after(2s, &Level29Work::StartFiringBlue);
        }
        if (flag2 && !alive(BlackBald)) {
            flag2 = false;
            after(2s, &Level29Work::StartFiringWhite);
        } else if (flag2 && !alive(White)) {
            flag2 = false;
            after(2s, &Level29Work::StartFiringBlackBald);
        }
        if (AllDeadFlag && Scr->TotalEnemies == 1) {
            // Whether he waits at his first stop or has not set off yet, he walks on to give himself up.
            PathForBoss->setActive(true);
            cast::cue(Boss, "Walk");
            AllDeadFlag = false;
        }
    }
    // Without a zoom script or a rifle in it the reference is empty, and the bar is hidden.
    const Ref<Object> rifle = MyZoomScript::instance ? MyZoomScript::instance->Gun : Ref<Object>();
    showBar(rifle && rifle->get<Gun>().Zooming);
    // Refreshed every frame, which is why hurtBy() changes only the number: after one hit 95 of
    // 100 fills 0.95.
    setFill(100);
}

void Level29Work::StartFiringBlack() { startFiring(black); }
void Level29Work::StartFiringBlue() { startFiring(blue); }
void Level29Work::StartFiringBlackBald() { startFiring(blackBald); }
void Level29Work::StartFiringWhite() { startFiring(white); }

void Level29Work::startFiring(GunmanIndex index) {
    const Gunman& gunman = gunmen[index];
    const Ref<Object>& person = this->*gunman.person;
    if (!alive(person)) return;
    // Blue is the one gunman here with a path to switch off, so that he stands still to aim.
    if (index == blue) PathForBlue->setActive(false);
    openFire(person, "Firing Rifle", PlayerCube, this->*gunman.carried, this->*gunman.aimed);
    // Starts the gunman's chain of hits, the first one 2.5 s after his partner's death was
    // noticed. It must start only once per gunman, as a second chain would double his fire.
    after(0.5s, gunman.hurt);
}

void Level29Work::DecreaseHealthByBlack() { hurtBy(black); }
void Level29Work::DecreaseHealthByBlue() { hurtBy(blue); }
void Level29Work::DecreaseHealthByBlackBald() { hurtBy(blackBald); }
void Level29Work::DecreaseHealthByWhite() { hurtBy(white); }

void Level29Work::hurtBy(GunmanIndex index) {
    const Gunman& gunman = gunmen[index];
    // Each hit takes 5, so one gunman alone brings 100 down to 0 in 20 hits. Once a condition
    // fails, the chain keeps ticking but takes nothing.
    if (Gun::Var1 != outcome::lastCriminal && PlayerHealth >= 0 && alive(this->*gunman.person)) {
        PlayerHealth -= 5;
        (this->*gunman.muzzle)->get<Tweener>().setEnabled(true);
    }
    after(1s, gunman.hurt);  // a chain for as long as the scene lives
}

void StopBoss::onTrigger(Collider& other) {
    const std::string& name = other.object().name();
    if (name == objects::stopBossPoint) {
        // Switched off before the early return below, so this stop is used up even when the boss
        // walks past it.
        other.setEnabled(false);
        // The last one left walks past: nobody is there any more to send him on.
        if (cast::counter(world()).TotalEnemies <= 1) return;
        PathForBoss->setActive(false);
        cast::cue(object(), "Walk", false);
    } else if (name == objects::stopBossPoint1) {
        // He gets the criminal tag only here, at the last stop, where he turns to the player and
        // raises his hands.
        object().setTag(tags::criminalBody);
        cast::faceTagged(object(), tags::playerCube);
        PathForBoss->setActive(false);
        cast::cue(object(), "Walk", false);
        cast::cue(object(), "Hands Up");
        other.setEnabled(false);
    }
}

}  // namespace vx
