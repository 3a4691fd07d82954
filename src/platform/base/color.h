#pragma once

#include <cstdint>

namespace vx {

/// A colour as it appears on screen (sRGB), with straight alpha; every channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// `rgb(0xffb020)`
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xffU) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace vx
