/*
 * Builds a clip from floats, converted to 16 bits, or from ready 16-bit samples, and keeps it
 * unchanging behind a shared pointer.
 */
#include "platform/audio/sound.h"

#include <algorithm>
#include <cmath>

namespace vx {

Sound::Sound(std::span<const float> samples, std::string name) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // Clamping comes first so that the product fits 16 bits: 1.5 gives 32767, and -0.5 rounds
        // to -16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    data_ = std::make_shared<const Samples>(Samples{std::move(pcm), std::move(name)});
}

Sound::Sound(std::vector<std::int16_t> samples, std::string name)
    : data_(std::make_shared<const Samples>(Samples{std::move(samples), std::move(name)})) {}

const std::string& Sound::name() const {
    // Static, so that the reference returned for an empty clip stays valid.
    static const std::string unnamed;
    return data_ ? data_->name : unnamed;
}

}  // namespace vx
