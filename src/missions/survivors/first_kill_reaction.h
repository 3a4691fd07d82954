#pragma once

#include "platform/scene/component.h"

namespace vx {

class EnemyCounter;

/// What the survivor missions share: a reaction armed a moment after the start and set off, once, a second after
/// the first kill. A kill made before the arming is answered as soon as it is armed.
class FirstKillReaction : public Component {
public:
    Ref<EnemyCounter> Scr;  ///< the counter of "GameManager", taken at the start
    bool flag = false;      ///< the reaction is armed

    void SetFlag() { flag = true; }

protected:
    /// `firstKillLeaves`: the criminals left after the first kill.
    FirstKillReaction(Seconds armAfter, int firstKillLeaves) : armAfter_(armAfter), firstKillLeaves_(firstKillLeaves) {}

    void start() override;
    void frame() override;
    /// The reaction, a second after the first kill.
    virtual void react() = 0;

private:
    Seconds armAfter_;
    int firstKillLeaves_;
};

/// Mission 21: three criminals among bystanders; at the first kill everyone runs, and the criminals still alive at
/// the time limit have got away.
class Level21Work : public FirstKillReaction {
public:
    Ref<Object> Fat, Black, Blue;
    Ref<Object> Ch1, Ch2;  ///< bystanders
    Ref<Object> PathForFat, PathForBlack, PathForBlue;
    Ref<Object> PathFor1Ch;      ///< moves both bystanders
    float TimeToFailLevel = 60;  ///< seconds from the start

    Level21Work() : FirstKillReaction(1s, 2) {}
    void DoAnimation();
    void FailFunction();

private:
    void start() override;
    void react() override { DoAnimation(); }
};

/// Mission 24: four criminals; the first kill makes the others nervous, and 3 s later two of them duck away and one
/// runs, while the man in the cap stays where he is.
class Level24Work : public FirstKillReaction {
public:
    Ref<Object> Cap, Green, Grey, Red;
    Ref<Object> PathForCap, PathForGreen, PathForGrey, PathForRed;

    Level24Work() : FirstKillReaction(2s, 3) {}
    void DoAnimation();
    void MakeRun();

private:
    void react() override { DoAnimation(); }
};

/// Mission 25: a man and his bodyguard; when one dies the other grows nervous and the crowd runs.
class Level25Work : public FirstKillReaction {
public:
    Ref<Object> BodyGuard, ManWithJacket;

    Level25Work() : FirstKillReaction(2s, 1) {}
    void DoAnimation();

private:
    void react() override { DoAnimation(); }
};

/// Mission 30: ten assassins in three waves; the first kill sets the first wave running, and the others follow at
/// 5 s intervals.
class Level30Work : public FirstKillReaction {
public:
    Ref<Object> WhiteAssasin3, WhiteAssasin4, WhiteAssasin5, BlackAssasin3, BlackAssasin4, BlackAssasin5;
    Ref<Object> PathsRun;  ///< found at the start

    Level30Work() : FirstKillReaction(1s, 9) {}
    void StartRun();
    void Next3tartRun();
    void Next3tartRun2();

private:
    void start() override;
    void react() override { StartRun(); }
};

}  // namespace vx
