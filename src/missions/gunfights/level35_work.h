#pragma once

#include "missions/gunfights/gunfight.h"

namespace vx {

/// Mission 35: four criminals hold hostages. Nobody killed in 20 s, and the hostages die; the first kill makes the
/// others fire, and the green one runs for it unless he was the first to die.
class Level35Work : public Gunfight {
public:
    Ref<Object> TargetGreen, TargetBlack, TargetWhite, TargetOrange;
    Ref<EnemyCounter> CounterScr;
    bool flag = true;  ///< the answer to the first kill is still to come
    Ref<Object> OrangeGun1, OrangeGun2, BlackGun1, BlackGun2, WhiteGun1, WhiteGun2;
    Ref<Object> Chair1, Chair2;  ///< the chair as it stands, and knocked over when the fight starts
    bool DecreaseHealth = true;  ///< the drain is held until the others fire
    Ref<Object> GreenPath;
    bool DeadFlag = true;

    void SetFlag() { flag = true; }
    void DoAnimation();   ///< answers the first kill 1 s later
    void DieHostages();   ///< nobody was killed in time
    void StartFiring1();  ///< green died first
    void StartFiring2();  ///< black
    void StartFiring3();  ///< white
    void StartFiring4();  ///< orange
    void StartGreenRun();

private:
    void start() override;
    void frame() override;
    void startFiring(int firstDead);

    bool answering_ = false;  ///< the answer is scheduled, so it is not scheduled again every frame
};

}  // namespace vx
