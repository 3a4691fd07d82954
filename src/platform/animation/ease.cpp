/*
 * Turns a share of elapsed time into a share of the change, with no state kept between calls. The
 * input is clamped first, so a caller that overshoots gets the end value.
 */
#include "platform/animation/ease.h"

#include <cmath>

#include "platform/base/math.h"

namespace vx {

float eased(Ease ease, float t) {
    t = clamp01(t);
    const float back = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - back * back;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * back * back;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - back * back * back;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * back * back * back;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(pi * t);
        // Here u runs from -1 to 0, so the start gives 1 + (-2.70158 + 1.70158) = 0 and the end
        // gives 1.
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;  // about a tenth past the end at its furthest
            const float u = t - 1;
            return 1 + u * u * ((overshoot + 1) * u + overshoot);
        }
        case Ease::OutBounce: {
            // Three falling arcs, each a quarter of the height of the one before.
            constexpr float spring = 7.5625f;
            constexpr float span = 2.75f;
            // The spring is the span squared, so neighbouring arcs meet at 1: at t = 2 / span,
            // 0.25 + 0.75.
            const auto arc = [&](float centre, float floor) { return spring * (t - centre) * (t - centre) + floor; };
            if (t < 1 / span) return spring * t * t;
            if (t < 2 / span) return arc(1.5f / span, 0.75f);
            if (t < 2.5f / span) return arc(2.25f / span, 0.9375f);
            return arc(2.625f / span, 0.984375f);
        }
    }
    return t;
}

}  // namespace vx
