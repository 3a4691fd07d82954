#pragma once

#include "platform/scene/component.h"

namespace vx {

/// Mission 33: a dog runs up with a bag and drops it, and the passer-by who picks it up becomes the target. Until the
/// pick-up the passer-by is an innocent named "Real Target", whose death fails the mission as a shot too early.
class Level3Work : public Component {
public:
    Ref<Object> Dog, DogPath, DogsBag, RealBag, RealBag2, RealTarget, RealTargetPath;
    bool flag = true;  ///< the dog's arrival is still to be handled

    void DoWork();  ///< the dog has arrived: it drops the bag and barks
    void StartWalking();
    void DoWork1();  ///< the pick-up: the passer-by becomes the target
    void RealBagOn();
    void DoWork2();  ///< the target walks off with the bag
    void DogBarkingOff();

private:
    void start() override;
    void frame() override;
};

/// Switches a path follower off, once, when the one it moves reaches a spot: the dog of mission 33 stops where it
/// drops the bag.
class ArrivalSwitch : public Component {
public:
    Ref<Object> path;       ///< the path follower to switch off
    Ref<Object> traveller;  ///< who walks it
    Ref<Object> spot;
    float radius = 0.5f;  ///< units
    bool armed = true;

private:
    void frame() override;
};

}  // namespace vx
