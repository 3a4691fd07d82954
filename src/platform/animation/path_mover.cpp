#include "platform/animation/path_mover.h"

namespace vx {

void PathMover::created() {
    if (!path) path = object().find<SplinePath>();
    if (!mover) mover = object();
}

void PathMover::animate() {
    // A person who has died leaves the path with nothing to move; it stands idle until it goes with its mission.
    if (!mover) return;
    SplinePath& along = *path;
    Object& moved = *mover;
    const float total = along.length();
    if (total > 0) {
        float distance = ratio_ * total + speed * time().delta() * static_cast<float>(direction_);
        if (distance > total || distance < 0) {
            const float end = distance > total ? total : 0;
            if (ends == Ends::PingPong) {
                distance = std::clamp(2 * end - distance, 0.0f, total);
                direction_ = -direction_;
            } else {
                distance = end;
            }
        }
        ratio_ = distance / total;
    }
    moved.setPosition(along.pointAt(ratio_));
    if (facesPath) moved.setRotation(lookRotation(along.directionAt(ratio_)) * fromEuler(rotationOffset));
}

}  // namespace vx
