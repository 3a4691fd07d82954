#pragma once

#include "platform/scene/component.h"

namespace vx {

/// Mission 17: on the fleeing car's route. Should the car reach it with its tyres whole, the target is lost.
class Level17Fail : public Component {
public:
    bool flag = false;  ///< armed, from the start until the car arrives

private:
    void start() override { flag = true; }
    void onTrigger(Collider& other) override;
};

/// Mission 13: on a runner. Each time it touches one of the cubes that the alarm sets at the ends of the gang's
/// escape, the gang has got away, unless the alarm came from an innocent's death, which fails the mission already.
class LevelFailOnCubeTouch : public Component {
private:
    void onTrigger(Collider& other) override;
};

}  // namespace vx
