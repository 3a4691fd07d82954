#pragma once

#include "platform/scene/component.h"

namespace vx {

/// The mission's alarm, on "Levels": an innocent hit raises it by enabling it; the steps that it then runs belong to
/// each mission's script. Once raised it is never lowered.
class Alarm : public Component {
public:
    /// Holds the fire button back while the alarm's scripted scene plays.
    static bool FireButtonOnFlag;
};

}  // namespace vx
