#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/seconds.h"

namespace vx {

/// A clip of mono sound at 44.1 kHz, made in memory by the game's own code. Copies share their samples, so a clip is
/// cheap to hand to every source that plays it.
class Sound {
public:
    static constexpr int rate = 44100;  ///< samples a second

    Sound() = default;
    /// From samples in [-1, 1]; beyond that they are clipped. Kept at 16 bits, which halves the memory of the long
    /// ones.
    explicit Sound(std::span<const float> samples, std::string name = "");
    explicit Sound(std::vector<std::int16_t> samples, std::string name = "");

    /// False for the empty clip, which plays nothing.
    explicit operator bool() const { return data_ && !data_->pcm.empty(); }
    const std::string& name() const;
    int length() const { return data_ ? static_cast<int>(data_->pcm.size()) : 0; }  ///< in samples
    Seconds duration() const { return Seconds{static_cast<double>(length()) / rate}; }
    std::span<const std::int16_t> pcm() const {
        return data_ ? std::span(data_->pcm) : std::span<const std::int16_t>{};
    }
    /// In [-1, 1].
    float at(int index) const { return static_cast<float>(data_->pcm[static_cast<std::size_t>(index)]) / 32767.0f; }

private:
    friend class Audio;

    struct Samples {
        std::vector<std::int16_t> pcm;
        std::string name;
    };

    std::shared_ptr<const Samples> data_;
};

}  // namespace vx
