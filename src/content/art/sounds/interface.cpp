/*
 * Synthesizes the short interface sounds: click, back, error, coins, fanfare and typewriter tick.
 * Each public function holds a static `Kept`, so the synthesis runs on the first call and later
 * calls return the kept sound. A recipe mixes its layers into a silent buffer, adds a room to
 * coins and fanfare, and passes the result through `finish`, so the gains inside a recipe only set
 * the balance between its layers.
 */
#include <array>

#include "content/art/sounds/dsp.h"
#include "content/art/sounds/kept.h"
#include "content/art/sounds/sounds.h"

namespace vx::sounds {
namespace {

using namespace synth;

/// A soft tone of `hertz` that dies away over `tau` seconds, mixed from `at`.
void blip(Samples& into, double at, float hertz, float tau, float gain) {
    Phase tone;
    const int start = samplesIn(at);
    // Six time constants bring the envelope down to about 0.25 % before the tone is cut. Nothing
    // checks the end of `into`, so the caller's buffer must reach past `at + 6 * tau`: the second
    // tone of Back ends at 0.05 + 0.15 = 0.2 s of 0.35.
    for (int i = 0; i < samplesIn(tau * 6); ++i) {
        const float p = tone(hertz);
        into[static_cast<std::size_t>(start + i)] +=
            gain * (sine(p) + 0.2f * sine(2 * p)) * strike(timeAt(i), 0.002f, tau);
    }
}

Sound makeClick(Click kind) {
    Samples out = silence(0.35);
    switch (kind) {
        case Click::Press:
            blip(out, 0, 1500, 0.012f, 1);
            ring(out, 0, 3100, 0.004f, 0.3f);
            return Sound(finish(std::move(out), 0.4f), "click");
        case Click::Back:
            blip(out, 0, 880, 0.02f, 1);
            blip(out, 0.05, 660, 0.025f, 0.9f);
            return Sound(finish(std::move(out), 0.35f), "back");
        case Click::Error: {
            // Two low buzzes: odd harmonics only, darkened, so it reads as "no" without being harsh.
            Biquad soft(Biquad::Kind::Low, 1600);
            Phase buzz;
            for (const double at : {0.0, 0.13}) {
                const int start = samplesIn(at);
                for (int i = 0; i < samplesIn(0.09); ++i) {
                    const float t = timeAt(i);
                    const float p = buzz(160);
                    // Opens over 4 ms and is shut again by 87 ms, inside the 90 ms loop. `buzz`
                    // runs on between the two bursts, so the second starts mid-cycle, and the
                    // closed gate hides that step.
                    const float gate = rise(t, 0, 0.004f) * (1 - rise(t, 0.075f, 0.012f));
                    out[static_cast<std::size_t>(start + i)] += gate * (sine(p) + sine(3 * p) / 3 + sine(5 * p) / 5);
                }
            }
            for (float& sample : out) sample = soft(sample);
            return Sound(finish(std::move(out), 0.22f), "error");
        }
    }
    return {};
}

/// A brass voice: two saws a little apart, through a filter that opens as the note speaks.
void brass(Samples& into, double at, double length, float hertz, float gain) {
    // The release starts at `length` and takes 0.25 s, so the loop's extra 0.3 s lets the note
    // reach zero.
    Phase a;
    Phase b;
    Biquad bell(Biquad::Kind::Low, 500, 1.1f);
    const int start = samplesIn(at);
    const auto size = static_cast<float>(length);
    for (int i = 0; i < samplesIn(length + 0.3); ++i) {
        const float t = timeAt(i);
        const float envelope = rise(t, 0, 0.03f) * (0.75f + 0.25f * decay(t, 0.1f)) * (1 - rise(t, size, 0.25f));
        // Retuned every 16 samples, starting with the first. The cutoff starts at 400 Hz, peaks
        // near 3.2 kHz and settles around 1840 Hz (400 + 3200 * 0.75 * 0.6) while a note is held.
        if (i % 16 == 0) bell.tune(400 + 3200 * envelope * (0.6f + 0.4f * decay(t, 0.15f)));
        const float wave = saw(a(hertz), hertz) + saw(b(hertz * 1.004f), hertz);
        into[static_cast<std::size_t>(start + i)] += gain * envelope * bell(wave);
    }
}

}  // namespace

Sound click(Click kind) {
    static Kept<3> kept;
    // The enumerator's value is the slot, so a fourth `Click` needs a larger `Kept`; otherwise
    // `at` throws.
    return kept.get([kind] { return makeClick(kind); }, static_cast<std::size_t>(kind));
}

Sound coins() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(1.0);
        Noise noise(200);
        for (const float at : {0.0f, 0.07f, 0.15f, 0.26f}) {
            const int start = samplesIn(at);
            // Each coin gets its own pitch, between about 2051 and 2219 Hz; the fixed seed makes
            // them the same four every time.
            const float base = 2093 * noise.between(0.98f, 1.06f);
            for (const auto& [ratio, tau] :
                 {std::array<float, 2>{1, 0.22f}, {1.5f, 0.16f}, {2.01f, 0.12f}, {2.52f, 0.08f}}) {
                ring(out, start, base * ratio, tau, 0.3f / ratio);
            }
        }
        return Sound(finish(withRoom(std::move(out), 0.5f, 0.3f, 0.25f, 201), 0.5f), "coins");
    });
}

Sound fanfare() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(2.6);
        // G4 C5 E5 rising into a held C major chord, with a timpani under it.
        constexpr std::array<float, 3> climb{392.0f, 523.25f, 659.25f};
        // Notes start 0.14 s apart and release past the next one's start, so they overlap; the
        // chord at 0.42 s takes the fourth step.
        for (std::size_t i = 0; i < climb.size(); ++i) brass(out, 0.14 * static_cast<double>(i), 0.12, climb[i], 0.5f);
        for (const float hertz : {523.25f, 659.25f, 783.99f, 1046.5f}) brass(out, 0.42, 1.3, hertz, 0.35f);
        Phase drum;
        Noise noise(210);
        OnePole skin(300);
        const int start = samplesIn(0.42);
        for (int i = 0; i < samplesIn(1.2); ++i) {
            const float t = timeAt(i);
            out[static_cast<std::size_t>(start + i)] +=
                (0.6f * sine(drum(65.4f * (1 + 0.1f * decay(t, 0.03f)))) + 0.3f * skin.low(noise())) *
                strike(t, 0.003f, 0.35f);
        }
        return Sound(finish(withRoom(std::move(out), 1.4f, 0.4f, 0.3f, 211), 0.7f), "fanfare");
    });
}

Sound typewriterTick() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(0.08);
        Noise noise(220);
        Biquad snap(Biquad::Kind::High, 3000);
        Phase thunk;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = timeAt(static_cast<int>(i));
            out[i] = snap(noise()) * decay(t, 0.0015f) + 0.5f * sine(thunk(190)) * strike(t, 0.001f, 0.008f);
        }
        // Has to follow the loop, which assigns its samples rather than adding to them.
        ring(out, 0, 2400, 0.004f, 0.3f);
        return Sound(finish(std::move(out), 0.3f), "typewriter tick");
    });
}

}  // namespace vx::sounds
