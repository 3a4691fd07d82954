#pragma once

#include "platform/scene/component.h"

namespace vx {

class Tweener;

/// The target gets away once `FailureTime` has passed without a deciding shot; a warning shows at a third of it, but
/// in missions 10, 14 and 17. In mission 10 the attacker then has his way with the old man.
class Level2FailDueToLostTarget : public Component {
public:
    float FailureTime = 30;  ///< seconds
    Ref<Object> Target;
    Ref<Object> WarningImage;  ///< the controller's, taken at the start

private:
    void start() override;
    void MyFun();   ///< time is up
    void MyFun2();  ///< the warning
};

/// Mission 12: after `Level12Time` the target opens the car's door, gets in and is driven off; 4.5 s later the door
/// shuts and, if the target is still alive, it is lost.
class Level12FailDueToLostTarget : public Component {
public:
    Ref<Tweener> Door;  ///< swings the door open, and back shut when played in reverse
    Ref<Object> CarPath;
    Ref<Object> Target;
    float Level12Time = 20;  ///< seconds

private:
    void start() override;
    void MyFun12();  ///< into the car
    void Do12();     ///< the door shuts
    /// The fail, unless the target is dead; a bullet on its way may still kill it, so it waits for the bullet.
    void lostUnlessShot();
};

/// Mission 14: the cash machine is hacked once `leveltime` has passed without a shot.
class Working_14Lvl : public Component {
public:
    float leveltime = 40;  ///< seconds

private:
    void start() override { after(Seconds{leveltime}, &Working_14Lvl::DoFail); }
    void DoFail();
};

/// Mission 31: the helicopter turns away after a while, and is lost soon after.
class Level31Work : public Component {
public:
    Ref<Object> Path1;  ///< the normal route
    Ref<Object> Path2;  ///< the escape route

private:
    void start() override { after(58s, &Level31Work::DoWork); }
    void DoWork();   ///< turn onto the escape route
    void Failure();  ///< out of reach
};

/// Mission 18: after `Time` the target shoots the man with the briefcase, the crowd scatters and the target is
/// lost 2 s later; unless the alarm was raised first, which scatters the crowd its own way.
class Level18Script : public Component {
public:
    Ref<Object> RealTarget;
    Ref<Object> BriefCaseMan;
    float Time = 20;  ///< seconds

private:
    void start() override { after(Seconds{Time}, &Level18Script::DoAI); }
    void DoAI();  ///< the murder
    void DoFail();
};

}  // namespace vx
