#pragma once

#include "missions/gunfights/gunfight.h"

namespace vx {

/// Mission 27: three gunmen, whose answer depends on who dies first. The grey gunman stops his walk and fires 15 a
/// shot, the blue one wears the player down by the frame once the black one is dead, and a lone black gunman does the
/// same. The health is long (250), and the player dies at 5.
class Level27Work : public Gunfight {
public:
    Ref<Object> BlueShirt, GreyShirt, Black;
    Ref<Object> PathForGreyShirt;
    Ref<Object> GreyGun1, GreyGun2, BlackGun1, BlackGun2, BlueGun1, BlueGun2;  ///< as carried (1) and aimed (2)
    Ref<Object> BlueMuzzle, GreyMuzzle;
    Ref<EnemyCounter> CounterScr;
    bool flag1 = false, flag2 = false;  ///< armed 2 s after the start
    bool DeadFlag = true;

    void SetFlag();
    void DoAnimation();  ///< the gunmen still standing open fire
    void MuzzleOnBlue();
    void BlueMuzzleOff();
    void MuzzleOnGrey();
    void GreyMuzzleOff();
    void BlueHealth();  ///< one frame's worth of the blue gunman's fire

private:
    void start() override;
    void frame() override;
    bool hurting(const Ref<Object>& gunman) const;
};

}  // namespace vx
