#pragma once

#include "platform/scene/component.h"

namespace vx {

class EnemyCounter;
class Text;

/// A mission clock on the HUD's timer, counting whole seconds down from `time` while criminals remain. It freezes
/// for good when the last criminal dies, and runs only while `TimeFlag` is set; at 0 the mission is lost its own way.
class Countdown : public Component {
public:
    int time = 60;          ///< seconds left
    bool TimeFlag = false;  ///< the clock runs, and may fail the mission, only while set; cleared by the failure
    bool flag = true;
    int minutes = 0, seconds = 0;
    Ref<EnemyCounter> CounterScr;
    Ref<Object> Timer;  ///< the controller's, taken at the start
    Ref<Text> timeText;

protected:
    /// Takes the HUD and the counter, and ticks first after `firstTick`.
    void begin(Seconds firstTick);
    void showTime();

private:
    void myFun();  ///< a tick
};

/// Missions 11 and 25: time is up at 0, unless the mission was won.
class LevelTimer : public Countdown {
private:
    void start() override { begin(3s); }
    void frame() override;
};

/// Mission 36: the bomb goes off at 0. Killing the last gunman stops the clock, which is what keeps it from 0.
class Level36Work : public Countdown {
public:
    void DoAnimation() {}

private:
    void created() override { Timer->setActive(true); }
    void start() override;
    void frame() override;
};

}  // namespace vx
