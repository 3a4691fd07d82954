#pragma once

#include <array>

#include "missions/gunfights/gunfight.h"

namespace vx {

class Tweener;

/// Mission 29: two pairs of gunmen guard a boss. Killing one of a pair makes its partner fire 2 s later, 5 health a
/// second for each gunman firing. The boss walks to a first stop and waits there until he is the last one left, then
/// walks on to his last stop, where he gives himself up and can be shot.
class Level29Work : public Gunfight {
public:
    Ref<Object> Boss, Blue, Black, White, BlackBald;
    Ref<Object> PathForBoss, PathForBlue;
    Ref<EnemyCounter> Scr;
    bool flag1 = false, flag2 = false;  ///< each pair's answer is armed, 1 s after the start
    Ref<Object> PlayerCube;
    Ref<Object> BlackMuzzle, BlueMuzzle, BlackBaldMuzzle, WhiteMuzzle;  ///< each flashes by its scale tween
    Ref<Object> BlueGun1, BlueGun2, BlackGun1, BlackGun2, WhiteGun1, WhiteGun2, BlackbaldGun1, BlackbaldGun2;
    bool AllDeadFlag = true;  ///< the boss's walk to his last stop is still to come
    bool PlayerDeadFlag = true;

    void HideBoss();  ///< the boss sets off
    void SetFlag();
    void StartFiringBlack();
    void StartFiringBlue();
    void StartFiringBlackBald();
    void StartFiringWhite();
    void DecreaseHealthByBlack();
    void DecreaseHealthByBlue();
    void DecreaseHealthByBlackBald();
    void DecreaseHealthByWhite();

private:
    /// One gunman's links and steps.
    struct Gunman {
        Ref<Object> Level29Work::*person;
        Ref<Object> Level29Work::*carried;
        Ref<Object> Level29Work::*aimed;
        Ref<Object> Level29Work::*muzzle;
        void (Level29Work::*hurt)();
    };
    static const std::array<Gunman, 4> gunmen;
    enum GunmanIndex { black, blue, blackBald, white };

    void start() override;
    void frame() override;
    void startFiring(GunmanIndex index);
    void hurtBy(GunmanIndex index);
};

/// On the boss of mission 29: stops him at his first stop while others are left to fight, and makes him give himself
/// up at his last stop, where he becomes a criminal that the rifle can kill.
class StopBoss : public Component {
public:
    Ref<Object> PathForBoss;

private:
    void onTrigger(Collider& other) override;
};

}  // namespace vx
