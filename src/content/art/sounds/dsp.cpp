/*
 * Filters, mixes, echoes and finishes sample buffers for the sound builders. `ring` and `add`
 * write into the caller's buffer, while the others return a new one. The echoes build on each
 * other: `Room` works a sample at a time, `reverb` runs a whole buffer through it for the wet part
 * alone, and `withRoom` and `cityEcho` mix that back with `add`, which lengthens the result to
 * hold the tail.
 */
#include "content/art/sounds/dsp.h"

#include <algorithm>
#include <array>

namespace vx::synth {

// Replaces the coefficients but not the running state, so a filter can be retuned mid-sound. The
// frequency is held below half the sample rate, where the design would break down, and `q` must be
// above zero because it divides.
void Biquad::tune(float hertz, float q) {
    q_ = q;
    const float w = twoPi * std::clamp(hertz, 10.0f, rate * 0.45f) / rate;
    const float alpha = std::sin(w) / (2 * q);
    const float c = std::cos(w);
    const float a0 = 1 + alpha;
    switch (kind_) {
        case Kind::Low: b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2; break;
        case Kind::High: b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2; break;
        case Kind::Band: b0_ = alpha, b1_ = 0, b2_ = -alpha; break;
    }
    b0_ /= a0, b1_ /= a0, b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

// Stops after seven time constants, when the tone has fallen to about 0.0009 of `gain`, or at the
// buffer's end if that comes first. An `at` past the end adds nothing.
void ring(Samples& into, int at, float hertz, float tau, float gain) {
    const int length = std::min(samplesIn(tau * 7), static_cast<int>(into.size()) - at);
    const float step = twoPi * hertz / rate;
    const float fall = std::exp(-1 / (tau * rate));
    float level = gain;
    for (int i = 0; i < length; ++i, level *= fall)
        into[static_cast<std::size_t>(at + i)] += level * std::sin(step * i);
}

// A negative `at` counts as 0.
void add(Samples& into, const Samples& what, double at, float gain) {
    const auto start = static_cast<std::size_t>(std::max(0, samplesIn(at)));
    if (into.size() < start + what.size()) into.resize(start + what.size(), 0.0f);
    for (std::size_t i = 0; i < what.size(); ++i) into[start + i] += gain * what[i];
}

Room::Room(float seconds, float damping, std::uint32_t seed)
    : diffusers_{Diffuser{std::vector<float>(static_cast<std::size_t>(samplesIn(0.005)))},
                 Diffuser{std::vector<float>(static_cast<std::size_t>(samplesIn(0.0017)))}},
      tail_(static_cast<std::size_t>(samplesIn(seconds))) {
    Noise jitter(seed);
    const std::array<float, 6> lengths{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0503f, 0.0571f};
    for (std::size_t i = 0; i < combs_.size(); ++i) {
        // Unequal lengths keep the combs' echoes from coinciding, and the seeded jitter of up to 5
        // percent gives each seed its own room.
        const float length = lengths[i] * jitter.between(0.95f, 1.05f);
        combs_[i].line.assign(static_cast<std::size_t>(samplesIn(length)), 0.0f);
        // Chosen so that the echo falls by 60 dB in `seconds`. A 0.03 s line in a 1.2 s room gets
        // 0.841, and after its 40 passes 0.001 is left.
        combs_[i].feedback = std::pow(10.0f, -3 * length / seconds);
        combs_[i].damping = damping;
    }
}

float Room::operator()(float x) {
    float sum = 0;
    for (Comb& comb : combs_) {
        // The slot is read before it is overwritten, so the delay equals the line's length.
        // Damping sits inside the feedback, so each further pass loses more treble.
        const float out = comb.line[comb.at];
        comb.state = out * (1 - comb.damping) + comb.state * comb.damping;
        comb.line[comb.at] = x + comb.state * comb.feedback;
        comb.at = (comb.at + 1) % comb.line.size();
        sum += out;
    }
    // In series, each smearing the combs' separate echoes into a denser tail.
    for (Diffuser& diffuser : diffusers_) {
        const float delayed = diffuser.line[diffuser.at];
        const float out = delayed - 0.5f * sum;
        diffuser.line[diffuser.at] = sum + 0.5f * delayed;
        diffuser.at = (diffuser.at + 1) % diffuser.line.size();
        sum = out;
    }
    return sum / static_cast<float>(combs_.size());
}

Samples reverb(const Samples& dry, float seconds, float damping, std::uint32_t seed) {
    Room room(seconds, damping, seed);
    Samples wet(dry.size() + room.tail(), 0.0f);
    for (std::size_t i = 0; i < wet.size(); ++i)
        wet[i] = room(i < dry.size() ? dry[i] : 0.0f) * tailFade(i, wet.size());
    return wet;
}

Samples withRoom(Samples dry, float seconds, float damping, float mix, std::uint32_t seed) {
    const Samples wet = reverb(dry, seconds, damping, seed);
    add(dry, wet, 0, mix);
    return dry;
}

Samples cityEcho(const Samples& dry, float size, std::uint32_t seed) {
    Noise pick(seed);
    Samples out = dry;
    // Facades at a few dozen to a few hundred metres answer one after another, each darker than the last.
    const int taps = 5;
    for (int tap = 0; tap < taps; ++tap) {
        // Size 1 puts the first echo at 0.13 to 0.24 s and the fifth at 1.09 to 1.2 s. The random
        // part is smaller than the 0.2 spacing, so the order holds.
        const float when = (0.11f + 0.2f * static_cast<float>(tap) + pick.between(0, 0.09f)) * (0.8f + 0.4f * size);
        const float gain = 0.42f * std::pow(0.68f, static_cast<float>(tap)) * pick.between(0.8f, 1.1f);
        Biquad dark(Biquad::Kind::Low, 2600.0f * std::pow(0.72f, static_cast<float>(tap)));
        Samples copy(dry.size());
        for (std::size_t i = 0; i < dry.size(); ++i) copy[i] = dark(dry[i]);
        add(out, copy, when, gain);
    }
    Samples washed(out.size());
    OnePole body(1800);
    for (std::size_t i = 0; i < out.size(); ++i) washed[i] = body.low(out[i]);
    // The wash is fed from `out`, echoes included, so the facades reverberate too.
    add(out, reverb(washed, 1.6f + 1.4f * size, 0.45f, seed + 1), 0.02, 0.35f + 0.25f * size);
    return out;
}

Samples level(Samples samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence is returned as it is, avoiding a division by zero.
    if (loudest > 0) {
        for (float& sample : samples) sample *= peak / loudest;
    }
    return samples;
}

Samples finish(Samples samples, float peak) {
    OnePole offset(15);
    // Any constant offset goes first, since it could keep a silent tail above the trim's
    // threshold. Levelling waits until the end because these steps can change the peak.
    for (float& sample : samples) sample = offset.high(sample);
    // Trims the silence that tails leave, then lets the end come to rest over 5 ms.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > 1e-4f; });
    samples.resize(static_cast<std::size_t>(samples.rend() - last));
    const int fade = std::min(samplesIn(0.005), static_cast<int>(samples.size()));
    for (int i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    if (!samples.empty()) samples[0] = 0;
    return level(std::move(samples), peak);
}

Samples foldInto(Samples samples, double length) {
    const auto size = static_cast<std::size_t>(samplesIn(length));
    // The remainder wraps tails longer than the loop more than once: with a size of 4, sample 9
    // lands on 1.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size, 0.0f);
    return samples;
}

Samples crossfadeLoop(Samples samples, double overlap) {
    const auto fade = static_cast<std::size_t>(samplesIn(overlap));
    // `samples` must be at least as long as the overlap, or this unsigned subtraction wraps round.
    const std::size_t size = samples.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(fade);
        // Equal power, since the two ends are unrelated texture.
        samples[i] = samples[i] * std::sin(t * twoPi / 4) + samples[size + i] * std::cos(t * twoPi / 4);
    }
    samples.resize(size);
    return samples;
}

}  // namespace vx::synth
