#pragma once

#include <cstdint>
#include <iterator>

#include "platform/base/math.h"

namespace vx {

/// A small seeded source of random numbers that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// In [low, high).
    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24f; }
    /// In [0, count), or 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(count)) : 0; }
    bool chance(float probability) { return between(0, 1) < probability; }
    Vec3 direction() { return rotation() * axis::forward; }
    Quat rotation() { return fromEuler({glm::degrees(glm::asin(between(-1, 1))), between(0, 360), between(0, 360)}); }

    template <class List>
    const auto& pick(const List& list) {
        return std::data(list)[below(static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15U;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace vx
