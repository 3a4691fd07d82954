/*
 * Moves a factor between 0 and 1 each frame and writes the eased mix of the two ends to one local
 * property. Starting a play only sets flags; the next animate settles where it starts, sits out
 * the delay, then advances.
 */
#include "platform/animation/tweener.h"

#include <cmath>

namespace vx {

void Tweener::play(bool forward) {
    forward_ = forward;
    rewind_ = true;
    setEnabled(true);
}

void Tweener::setFactor(float factor) {
    factor_ = clamp01(factor);
    apply();
}

void Tweener::apply() {
    const Vec3 at = glm::mix(from, to, eased(ease, factor_));
    switch (property) {
        case Property::Position: object().setLocalPosition(at); break;
        case Property::Rotation: object().setLocalEuler(at); break;
        case Property::Scale: object().setLocalScale(at); break;
    }
}

void Tweener::animate() {
    if (std::exchange(rewind_, false)) {
        const float end = forward_ ? 1.0f : 0.0f;
        // A forward play that stands at 1 starts over from 0 with a fresh delay; one that stands
        // at 0.4 goes on from there.
        if (factor_ == end) factor_ = 1 - end;
        if (factor_ == 1 - end) waited_ = 0;
    }
    const float delta = unscaled ? Time::realDelta : time().delta();
    const float wait = static_cast<float>(delay.count());
    if (waited_ < wait) {
        waited_ += delta;
        apply();
        return;
    }

    const float seconds = std::max(static_cast<float>(duration.count()), 1e-4f);
    float next = factor_ + (forward_ ? delta : -delta) / seconds;
    bool ended = false;
    if (next > 1 || next < 0) {
        switch (style) {
            case Style::Once:
                next = clamp01(next);
                ended = true;
                break;
            // A step to 1.2 wraps to 0.2, and one to -0.2 wraps to 0.8.
            case Style::Loop: next -= std::floor(next); break;
            case Style::PingPong:
                next = next > 1 ? 2 - next : -next;
                forward_ = !forward_;
                break;
        }
    }
    factor_ = next;
    apply();
    if (ended) {
        // Disabled before the signal, so that a handler that starts another play is not undone.
        setEnabled(false);
        finished();
    }
}

}  // namespace vx
