#include "missions/traffic/rotate_tyre.h"

namespace vx {

void RotateTyre::frame() {
    if (time().stopped()) return;  // a paused game holds its wheels too
    if (axis == "x") object().rotate({speed, 0, 0});
    if (axis == "y") object().rotate({0, speed, 0});
    if (axis == "z") object().rotate({0, 0, speed});
}

}  // namespace vx
