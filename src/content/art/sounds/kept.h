#pragma once

#include <array>
#include <cstddef>

#include "platform/audio/sound.h"

namespace vx::sounds {

/// Makes each of `Count` sounds on first use and keeps it for the rest of the run.
template <std::size_t Count = 1>
class Kept {
public:
    template <class Make>
    Sound get(Make make, std::size_t index = 0) {
        Sound& kept = sounds_.at(index);
        if (!kept) kept = make();
        return kept;
    }

private:
    std::array<Sound, Count> sounds_;
};

}  // namespace vx::sounds
