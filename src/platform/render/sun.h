#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace vx {

/// The light of the sky: it shines along its object's forward, from infinitely far away. By night the environment
/// turns it into moonlight. The first live one lights the world.
class Sun : public Component {
public:
    Color colour = rgb(0xfff1dc);
    float intensity = 1.2f;
    bool shadows = true;

    /// The unit direction in which the light travels.
    Vec3 direction() const { return object().forward(); }

private:
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace vx
