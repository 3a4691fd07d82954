#include "platform/desktop/frame_pacer.h"

namespace vx {

FramePacer::Plan FramePacer::advance(double now) {
    if (!started()) due_ = now;
    Plan plan;
    while (now >= due_ && plan.frames < maxCatchUp) {
        ++plan.frames;
        due_ += frameLength;
    }
    if (now >= due_) due_ = now + frameLength;  // too far behind to catch up: drop the lag
    plan.draw = plan.frames > 0;
    return plan;
}

}  // namespace vx
