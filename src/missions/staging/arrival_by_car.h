#pragma once

#include "platform/scene/component.h"

namespace vx {

/// Mission 22: the target arrives by car, gets out and walks off, and the car drives on. Each step waits for the
/// one before, and a shot that decides the mission stops those still to come, but for a car already told to drive on.
class Level22Work : public Component {
public:
    Ref<Object> RealTarget, TargetCar, PathForCarTarget, PathForRealTarget;
    float TimeToEnableCar = 5;     ///< seconds from the start until the car appears
    float TimeToEnableTarget = 5;  ///< seconds of driving until it halts

    void EnableTargetCar();
    void EnableTarget();  ///< the car halts
    void MyFun();         ///< the target gets out
    void EnableTargetPath();
    void StartCarAgain();

private:
    void start() override { after(Seconds{TimeToEnableCar}, &Level22Work::EnableTargetCar); }
};

}  // namespace vx
