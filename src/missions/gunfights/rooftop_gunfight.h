#pragma once

#include "missions/gunfights/gunfight.h"

namespace vx {

class DamageManager;

/// The rooftop gunmen of missions 5 and 9: once the first of them dies, the others take aim from the roof, their
/// rifles (the scene's "Enemy Gun1" to "Enemy Gun3", child 0 of each its muzzle flash) move onto their aimed places
/// ("Gun Pos1" to "Gun Pos3"), the flashes blink, and the player's health runs down by the frame.
class RooftopGunfight : public Gunfight {
public:
    Ref<EnemyCounter> Scr;
    bool Flag = false;           ///< the gunmen are still to open fire; both flags must be set for a gunfight
    bool FailFlag = false;       ///< the player's death is still to be reported
    bool PlayerDeadFlag = true;  ///< cleared once the health has run out

    void OnMuzzle1();   ///< flashes on for 0.5 s
    void OffMuzzle1();  ///< flashes off for 1 s, while the player lives

protected:
    /// Puts rifle `number` on its aimed place, if both are in the scene.
    void aimRifle(int number);
    /// The distinct people tagged as criminals, in the order of the tag search.
    std::vector<Ref<Object>> gunmen() const;
    /// Reports the death once, unless the mission is won.
    bool reportDeath();
};

/// Mission 5: three gunmen on the roofs; the first kill makes the other two fire at once.
class Level5Work : public RooftopGunfight {
public:
    Ref<GameStat> GState;

private:
    void start() override;
    void frame() override;
    void openFire();
};

/// Mission 9: two gunmen, who are hard to kill with the first rifle unless its ammunition is upgraded.
class Level9Work : public RooftopGunfight {
public:
    Ref<Object> Level10Enemy1, Level10Enemy2;

private:
    void created() override;
    void start() override;
    void frame() override;
    void openFire();
};

}  // namespace vx
