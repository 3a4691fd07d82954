/*
 * Builds city sounds from oscillators, filtered noise and envelopes rather than recordings. Each
 * public function hands a builder to its own static `Kept`; the builder fills a sample buffer,
 * adds room or echo where wanted, and returns a named `Sound`. Looping sounds hide their seam with
 * `periodic`, `foldInto` or `crossfadeLoop` and end in `level`; one-shots end in `finish`, whose
 * trimming and end fades would break a loop. Seeds are fixed, and a builder draws from its noise
 * in sequence, so an added or moved draw changes what follows.
 */
#include <algorithm>
#include <array>

#include "content/art/sounds/dsp.h"
#include "content/art/sounds/kept.h"
#include "content/art/sounds/sounds.h"

namespace vx::sounds {
namespace {

using namespace synth;

/// The parts of a loop that repeat exactly: made over three lengths, of which the last two are kept, so that the
/// filters have settled and the end runs into the start.
template <class Sample>
Samples periodic(double length, Sample sample) {
    const int size = samplesIn(length);
    Samples out(static_cast<std::size_t>(size));
    // The first pass only warms up whatever state `sample` holds; the second is stored. Time is
    // not reset between them, so the stored part covers `length` to `2 * length`, and whatever
    // `sample` derives from time must complete whole cycles in `length` to meet itself at the
    // seam.
    for (int i = 0; i < 2 * size; ++i) {
        const float value = sample(timeAt(i));
        if (i >= size) out[static_cast<std::size_t>(i - size)] = value;
    }
    return out;
}

}  // namespace

Sound siren() {
    static Kept kept;
    return kept.get([] {
        // Two wails of 2.4 s; the tone is tuned so that a whole number of its cycles fits the loop.
        constexpr double length = 4.8;
        const auto pitch = [](float t) { return 650 + 500 * (0.5f - 0.5f * std::cos(twoPi * t / 2.4f)); };
        // The pitch swings between 650 and 1150 Hz and averages 900, so 4.8 s holds about 4320
        // cycles. Scaling by the rounded count over the exact one moves the pitch by about 0.01
        // percent at most, yet lets the tone end the loop at the phase it began with.
        double cycles = 0;
        for (int i = 0; i < samplesIn(length); ++i) cycles += pitch(timeAt(i)) / rate;
        const auto tune = static_cast<float>(std::round(cycles) / cycles);
        Phase tone;
        Biquad horn(Biquad::Kind::Band, 1100, 0.7f);
        Samples out = periodic(length, [&](float t) {
            const float p = tone(pitch(t) * tune);
            const float wave = sine(p) + sine(3 * p) / 3 + sine(5 * p) / 5;
            return std::tanh(2 * horn(wave));
        });
        // The echo outlasts the dry loop, so `add` lengthens `out`. Folding lays that tail over
        // the start, as if the siren had already gone round once, and levelling comes last because
        // the overlap can raise the peak.
        add(out, reverb(out, 1.2f, 0.4f, 100), 0, 0.3f);
        return Sound(level(foldInto(std::move(out), length), 0.3f), "siren");
    });
}

Sound explosion() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(3.0);
        Noise noise(110);
        Biquad snap(Biquad::Kind::High, 1500);
        Biquad blast(Biquad::Kind::Low, 3000);
        OnePole deep(90);
        Phase rumble;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = timeAt(static_cast<int>(i));
            // The low-pass sinks toward 120 Hz, so the blast opens bright and darkens. It is
            // retuned every 32 samples, which spares a sine and a cosine on the others.
            if (i % 32 == 0) blast.tune(120 + 3500 * decay(t, 0.12f));
            out[i] = 0.8f * snap(noise()) * strike(t, 0.0003f, 0.012f) + blast(noise()) * strike(t, 0.004f, 0.45f) +
                     4 * deep.low(noise()) * strike(t, 0.03f, 0.9f) +
                     0.6f * sine(rumble(34 + 30 * decay(t, 0.1f))) * strike(t, 0.01f, 0.5f);
        }
        for (int piece = 0; piece < 60; ++piece) {
            // The power crowds the debris toward the start: a middling draw of 0.5 lands at about
            // 0.79 s, not halfway at 1.05 s. The latest piece starts at 1.95 s and lasts 0.02 s,
            // so it stays inside the 3 s buffer, which the unchecked index below relies on.
            const float when = 0.15f + 1.8f * std::pow(noise.between(0, 1), 1.5f);
            Biquad band(Biquad::Kind::Band, noise.between(800, 4000), 1.5f);
            const float gain = 0.25f * decay(when, 0.7f) * noise.between(0.3f, 1);
            const int start = samplesIn(when);
            for (int i = 0; i < samplesIn(0.02); ++i) {
                out[static_cast<std::size_t>(start + i)] += gain * band(noise()) * strike(timeAt(i), 0.0005f, 0.004f);
            }
        }
        // Saturates the dry mix before the echo, so the facades answer the already squashed blast
        // and the echo itself stays undistorted.
        for (float& sample : out) sample = std::tanh(1.3f * sample);
        return Sound(finish(cityEcho(out, 1, 111), 0.92f), "explosion");
    });
}

Sound helicopter() {
    static Kept kept;
    return kept.get([] {
        constexpr double length = 2.0;
        constexpr float slapsPerSecond = 7;  // 14 in the loop
        Noise noise(120);
        Biquad slap(Biquad::Kind::Band, 320, 1.2f);
        Phase thump;
        Phase turbine;
        Samples out = periodic(length, [&](float t) {
            // Time since the last slap. Slaps per second times `length` must stay whole, here 14,
            // or the rhythm stumbles at the seam. The noise does not repeat, so the blade envelope
            // has to be nearly out by the end of each slap to hide the join.
            const float since = std::fmod(t, 1 / slapsPerSecond);
            const float blade = strike(since, 0.004f, 0.03f);
            return 0.9f * slap(noise()) * blade + 0.5f * sine(thump(70)) * strike(since, 0.003f, 0.04f) +
                   0.025f * sine(turbine(1650)) + 0.01f * sine(2 * turbine(1650));
        });
        // The wash of air under it, which has no period of its own.
        Samples wash = silence(length + 0.5);
        OnePole low(160);
        for (float& sample : wash) sample = 1.5f * low.low(noise());
        // The cross-fade uses up the extra 0.5 s, so the wash comes back as long as `out` and
        // `add` does not lengthen the loop.
        add(out, crossfadeLoop(std::move(wash), 0.5), 0, 1);
        return Sound(level(std::move(out), 0.6f), "helicopter");
    });
}

Sound carEngine() {
    static Kept kept;
    return kept.get([] {
        constexpr double length = 2.0;
        constexpr float firing = 38;  // hertz, at a steady idle; 76 in the loop
        // Four cylinders that do not fire quite alike.
        constexpr std::array<float, 4> cylinders{1.0f, 0.82f, 0.94f, 0.76f};
        Phase crank;
        Biquad body(Biquad::Kind::Low, 380, 1.2f);
        Samples out = periodic(length, [&](float t) {
            const float p = crank(firing);
            // Steps through the four gains, one per firing. The loop's 76 firings make 19 full
            // rounds, so it restarts on cylinder 0; 78 firings would fit the loop but break the
            // order at the seam.
            const auto cylinder = static_cast<std::size_t>(std::fmod(t * firing, 4.0f));
            return body(saw(p, firing) * cylinders[cylinder] + 0.5f * sine(p * 0.5f));
        });
        Samples intake = silence(length + 0.5);
        Noise noise(130);
        Biquad hiss(Biquad::Kind::Band, 900, 1.5f);
        for (std::size_t i = 0; i < intake.size(); ++i) intake[i] = 0.12f * hiss(noise());
        // Steady hiss cannot come from `periodic`, as it never repeats, so it is made 0.5 s too
        // long and cross-faded back to `length`.
        add(out, crossfadeLoop(std::move(intake), 0.5), 0, 1);
        return Sound(level(std::move(out), 0.3f), "car engine");
    });
}

Sound carHorn() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(0.75);
        Phase low;
        Phase high;
        Biquad horn(Biquad::Kind::Band, 900, 1.0f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = timeAt(static_cast<int>(i));
            const float gate = rise(t, 0, 0.015f) * (1 - rise(t, 0.6f, 0.06f));
            // Two notes about a major third apart, 510 over 405 being 1.26. The gate multiplies
            // outside the `tanh`; inside it, the saturation would flatten the fades and make the
            // horn start and stop more abruptly.
            out[i] = gate * std::tanh(3 * horn(saw(low(405), 405) + saw(high(510), 510)));
        }
        return Sound(finish(withRoom(std::move(out), 0.8f, 0.4f, 0.25f, 131), 0.45f), "car horn");
    });
}

Sound dogBark() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(1.0);
        Noise noise(140);
        // Two barks, each with a fresh oscillator and filters so the second does not inherit the
        // first's ringing. Each lasts 0.25 s, so they do not overlap, and the second ends at 0.58
        // s, within the buffer.
        for (const float at : {0.0f, 0.33f}) {
            Phase voice;
            std::array<Biquad, 3> formants{Biquad(Biquad::Kind::Band, 750, 3), Biquad(Biquad::Kind::Band, 1450, 4),
                                           Biquad(Biquad::Kind::Band, 2600, 5)};
            const int start = samplesIn(at);
            for (int i = 0; i < samplesIn(0.25); ++i) {
                const float t = timeAt(i);
                // The pitch drops toward 330 Hz while the formants stay put, which gives the bark
                // its throat.
                const float hertz = 330 + 220 * decay(t, 0.05f);
                const float source = saw(voice(hertz), hertz) + 0.35f * noise();
                const float shaped = formants[0](source) + 0.7f * formants[1](source) + 0.3f * formants[2](source);
                out[static_cast<std::size_t>(start + i)] += shaped * strike(t, 0.008f, 0.06f);
            }
        }
        return Sound(finish(withRoom(std::move(out), 0.6f, 0.5f, 0.3f, 141), 0.6f), "dog bark");
    });
}

Sound footstep(int variant) {
    static Kept<4> kept;
    // Out-of-range variants take the nearest end, so 7 gives 3 and -2 gives 0. The limit must
    // match the four slots of `kept`.
    const auto index = static_cast<std::size_t>(std::clamp(variant, 0, 3));
    return kept.get(
        [index] {
            Samples out = silence(0.25);
            Noise noise(150 + static_cast<std::uint32_t>(index));
            Phase heel;
            OnePole thud(350);
            // The variant shifts several things at once so that steps do not sound alike: variant
            // 2 has its grit at 2400 Hz and its heel at 91 Hz, variant 3 at 2650 and 99 with a
            // louder scuff.
            Biquad grit(Biquad::Kind::Band, 1900 + 250 * static_cast<float>(index), 0.9f);
            const float scuff = 0.3f + 0.1f * static_cast<float>(index % 2);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const float t = timeAt(static_cast<int>(i));
                out[i] = 0.8f * sine(heel(75 + 8 * static_cast<float>(index))) * strike(t, 0.002f, 0.018f) +
                         0.9f * thud.low(noise()) * strike(t, 0.002f, 0.025f) +
                         scuff * grit(noise()) * strike(t - 0.02f, 0.01f, 0.03f);
            }
            return Sound(finish(std::move(out), 0.35f), "footstep");
        },
        index);
}

Sound crowdScream() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(2.8);
        Noise noise(160);
        for (int person = 0; person < 7; ++person) {
            // Five high voices, then two low ones with lower formants.
            const bool man = person >= 5;
            const float base = man ? noise.between(330, 440) : noise.between(720, 1150);
            const float from = noise.between(0, 0.35f);
            const float until = noise.between(1.5f, 2.2f);
            const float wobble = noise.between(5, 7);
            Phase voice;
            Phase vibrato;
            std::array<Biquad, 2> formants{Biquad(Biquad::Kind::Band, man ? 700 : 1000, 3),
                                           Biquad(Biquad::Kind::Band, man ? 1800 : 2700, 4)};
            const float gain = noise.between(0.5f, 1);
            for (std::size_t i = 0; i < out.size(); ++i) {
                // Time runs from this person's own start. The latest start is 0.35 s and the
                // latest fade ends 2.3 s after it, at 2.65 s, so every scream is over before the
                // 2.8 s buffer ends.
                const float t = timeAt(static_cast<int>(i)) - from;
                if (t < 0) continue;
                const float contour = 1 + 0.25f * rise(t, 0, 0.25f) - 0.3f * rise(t, until - 0.5f, 0.6f);
                const float hertz = base * contour * (1 + 0.03f * sine(vibrato(wobble)));
                const float source = saw(voice(hertz), hertz) + 0.3f * noise();
                const float envelope = rise(t, 0, 0.08f) * (1 - rise(t, until - 0.3f, 0.4f));
                out[i] += gain * envelope * (formants[0](source) + 0.6f * formants[1](source));
            }
        }
        return Sound(finish(cityEcho(out, 0.4f, 161), 0.6f), "crowd scream");
    });
}

Sound cityAir() {
    static Kept kept;
    return kept.get([] {
        constexpr double length = 12;
        constexpr double overlap = 2;
        // Makes 14 s, of which the cross-fade at the end leaves 12. It also covers the slow swells
        // of 7, 5.3 and 2.3 s, which do not fit the loop a whole number of times.
        Samples out = silence(length + overlap);
        Noise noise(170);
        OnePole traffic(220);
        OnePole deeper(80);
        Biquad wind(Biquad::Kind::Band, 500, 1.5f);
        Biquad passing(Biquad::Kind::Band, 600, 1.0f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = timeAt(static_cast<int>(i));
            // The centre wanders between 70 and 770 Hz at the extremes.
            if (i % 64 == 0) wind.tune(420 + 260 * std::sin(twoPi * t / 7.0f) + 90 * std::sin(twoPi * t / 2.3f));
            const float swell = 0.8f + 0.2f * std::sin(twoPi * t / 5.3f);
            // A car going by now and then, somewhere down the street.
            const float car =
                std::exp(-std::pow((t - 3.5f) / 1.2f, 2.0f)) + std::exp(-std::pow((t - 9.5f) / 1.6f, 2.0f));
            const float gust = 0.5f + 0.5f * std::sin(twoPi * t / 6.0f + 1);
            out[i] = swell * (2 * traffic.low(noise()) + 3 * deeper.low(noise())) + 0.25f * gust * wind(noise()) +
                     0.25f * car * passing(noise());
        }
        // Sparrows, a few short trills far off.
        for (int trill = 0; trill < 9; ++trill) {
            // A trill starts by 11.2 s and its notes are 0.09 s apart, so it finishes before 12 s
            // and no chirp falls in the overlap, where it would be blended into the loop's
            // opening.
            const float at = noise.between(0.2f, static_cast<float>(length) - 0.8f);
            const float top = noise.between(3200, 5200);
            const int notes = 2 + static_cast<int>(noise.between(0, 4));
            for (int note = 0; note < notes; ++note) {
                Phase chirp;
                const int start = samplesIn(at + 0.09f * static_cast<float>(note));
                for (int i = 0; i < samplesIn(0.06); ++i) {
                    const float t = timeAt(i);
                    const float hertz = top * (1 - 0.3f * t / 0.06f) * (1 + 0.04f * std::sin(twoPi * 40 * t));
                    // The last sine is half a cycle over the chirp's 0.06 s, so each note swells
                    // from zero and returns to it without a click.
                    out[static_cast<std::size_t>(start + i)] +=
                        0.05f * sine(chirp(hertz)) * std::sin(twoPi * t / 0.12f);
                }
            }
        }
        return Sound(level(crossfadeLoop(std::move(out), overlap), 0.3f), "city air");
    });
}

}  // namespace vx::sounds
