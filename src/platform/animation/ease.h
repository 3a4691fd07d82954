#pragma once

#include <cstdint>

namespace vx {

/// The shape of a change over time: how far along it looks when a given share of its time has passed.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,   ///< starts slowly
    OutQuad,  ///< arrives slowly
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack,    ///< overshoots a little and settles
    OutBounce,  ///< drops onto the end and bounces twice
};

/// Maps `t` in [0, 1] through `ease`; 0 stays 0 and 1 stays 1.
float eased(Ease ease, float t);

}  // namespace vx
