#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/sound.h"

/// The small kit that every sound of the game is made with: oscillators, noise, envelopes, filters and rooms.
/// Everything is mono float at `Sound::rate`, and seeded, so each sound comes out the same on every machine.
namespace vx::synth {

using Samples = std::vector<float>;

inline constexpr float rate = Sound::rate;
inline constexpr float twoPi = 6.28318530718f;

inline int samplesIn(double seconds) { return static_cast<int>(seconds * Sound::rate); }
inline float timeAt(int index) { return static_cast<float>(index) / rate; }
inline Samples silence(double seconds) { return Samples(static_cast<std::size_t>(samplesIn(seconds)), 0.0f); }

/// White noise in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761U + 1) {}
    float operator()() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * 0x1p-23f - 1.0f;
    }
    /// In [low, high).
    float between(float low, float high) { return low + (high - low) * ((*this)() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
};

/// A phase that runs at a frequency that may change from sample to sample.
class Phase {
public:
    explicit Phase(float start = 0) : phase_(start) {}
    /// Advances one sample at `hertz` and returns the phase in [0, 1).
    float operator()(float hertz) {
        const float now = phase_;
        phase_ += hertz / rate;
        phase_ -= std::floor(phase_);
        return now;
    }

private:
    float phase_;
};

inline float sine(float phase) { return std::sin(twoPi * phase); }
inline float triangle(float phase) { return 4 * std::abs(phase - 0.5f) - 1; }

/// A sawtooth with its jump smoothed over a sample, so that high notes do not alias into a hiss.
inline float saw(float phase, float hertz) {
    const float step = hertz / rate;
    float value = 2 * phase - 1;
    if (phase < step) {
        const float t = phase / step;
        value -= t + t - t * t - 1;
    } else if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        value -= t * t + t + t + 1;
    }
    return value;
}

/// Falls to 1/e after `tau` seconds.
inline float decay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / tau); }
/// Rises over `attack` seconds, then decays.
inline float strike(float t, float attack, float tau) {
    if (t < 0) return 0;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}
/// 0 before `start`, 1 from `start + length`, smooth between.
inline float rise(float t, float start, float length) {
    const float x = std::clamp((t - start) / length, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

/// The gentlest filter: a first-order low pass, and its high-pass complement.
class OnePole {
public:
    explicit OnePole(float hertz = 1000) { tune(hertz); }
    void tune(float hertz) { a_ = 1 - std::exp(-twoPi * hertz / rate); }
    float low(float x) { return y_ += a_ * (x - y_); }
    float high(float x) { return x - low(x); }

private:
    float a_ = 1;
    float y_ = 0;
};

/// A two-pole filter that can be retuned while it runs, for sweeps.
class Biquad {
public:
    enum class Kind : std::uint8_t { Low, High, Band };

    Biquad(Kind kind, float hertz, float q = 0.7071f) : kind_(kind) { tune(hertz, q); }
    void tune(float hertz, float q);
    void tune(float hertz) { tune(hertz, q_); }
    float operator()(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    Kind kind_;
    float q_ = 0.7071f;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

/// A struck body: a partial of `hertz` that rings for `tau` seconds, mixed from sample `at`.
void ring(Samples& into, int at, float hertz, float tau, float gain);

/// Mixes `what` into `into` from `at` seconds on, growing `into` if it must.
void add(Samples& into, const Samples& what, double at = 0, float gain = 1);

/// The tail alone of a room or a city: `seconds` until the tail has fallen by 60 dB; `damping` darkens it as it fades.
Samples reverb(const Samples& dry, float seconds, float damping, std::uint32_t seed);

/// What `reverb` does, a sample at a time, for a sound too long to hold whole twice over: the same room for the
/// same arguments. Feed it the dry sound and then `tail` zeros, and fade its answer with `tailFade`.
class Room {
public:
    Room(float seconds, float damping, std::uint32_t seed);
    float operator()(float x);
    /// The samples that ring on after the dry sound ends.
    std::size_t tail() const { return tail_; }

private:
    /// A delay line that feeds back through a low pass, the building block of the tail.
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float feedback = 0;
        float damping = 0;
        float state = 0;
    };
    /// Smears echoes into a wash without colouring them.
    struct Diffuser {
        std::vector<float> line;
        std::size_t at = 0;
    };

    std::array<Comb, 6> combs_;
    std::array<Diffuser, 2> diffusers_;
    std::size_t tail_;
};

/// The gain of sample `index` of a room's answer `size` samples long: its last tenth dies out, rather than stopping
/// where the buffer does.
inline float tailFade(std::size_t index, std::size_t size) {
    const std::size_t from = size - size / 10;
    return index < from ? 1.0f : 1 - static_cast<float>(index - from) / static_cast<float>(size - from);
}

/// `dry` with `mix` of the room's tail over it.
Samples withRoom(Samples dry, float seconds, float damping, float mix, std::uint32_t seed);

/// The shot's answer from the buildings around: dark, late copies of it, then a long tail. `size` 0 to 1.
Samples cityEcho(const Samples& dry, float size, std::uint32_t seed);

/// Sets the loudest sample to `peak`, takes out any offset and fades the last few milliseconds, so that a clip
/// starts and ends at rest.
Samples finish(Samples samples, float peak);

/// For loops: wraps what rings past `length` seconds back onto the start, so that the end runs into the beginning.
Samples foldInto(Samples samples, double length);
/// For loops of texture: the last `overlap` seconds fade into the first ones.
Samples crossfadeLoop(Samples samples, double overlap);
/// For loops: the loudest sample at `peak`, without fading its ends.
Samples level(Samples samples, float peak);

}  // namespace vx::synth
