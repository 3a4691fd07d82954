#pragma once

#include "platform/scene/component.h"

namespace vx {

/// Sends the engine's own analytics event of the mission's start.
class AnalyticScript : public Component {
private:
    void start() override;
};

}  // namespace vx
