#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vx {

/// Turns a wheel or a rotor about one of its own axes at a fixed rate per frame: the staged missions stop it or slow
/// it down.
class RotateTyre : public Component {
public:
    std::string axis = "x";  ///< "x", "y" or "z"; anything else stands still
    float speed = 10;        ///< degrees a frame

private:
    void frame() override;
};

}  // namespace vx
