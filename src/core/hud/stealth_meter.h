#pragma once

#include "platform/scene/component.h"

namespace vx {

/// The stealth meter: holding the stealth control while it is full drains it and slows the game to half speed while
/// the rifle is ready; empty, it recharges. It sets the time scale only as its own state changes, and never over a
/// pause, a freeze or the bullet camera's slow motion.
class Stealth_recovery : public Component {
public:
    Ref<Object> stealth;  ///< its image's fill is the meter
    Ref<Object> fps;      ///< the player
    bool temp = true;     ///< recharging
    bool temp_1 = false;  ///< with `temp` false: full and idle; otherwise draining

private:
    void start() override;
    void frame() override;
    void slow(bool on);
    bool slowed_ = false;
};

}  // namespace vx
