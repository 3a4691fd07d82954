/*
 * Synthesises gunshots, action noises, bullet impacts, the passing bullet and the heartbeat from
 * seeded noise, sine waves and ringing partials. Each public function hands a function-local
 * static Kept the lambda that builds its sound. A builder lays down a silent buffer, adds its
 * layers in place, then scales the result to a peak through finish or level and wraps it with a
 * name. The helpers write into the caller's buffer at offsets given in seconds and check no
 * bounds, so a buffer has to be long enough before they run.
 */
#include <algorithm>
#include <array>

#include "content/art/sounds/dsp.h"
#include "content/art/sounds/kept.h"
#include "content/art/sounds/sounds.h"

namespace vx::sounds {
namespace {

using namespace synth;

/// What tells one gun from another: the snap of the bullet, the blast's length and brightness, the low boom.
struct Gun {
    const char* name;
    float crack;       ///< loudness of the supersonic snap
    float crackTau;    ///< seconds
    float blastTau;    ///< seconds
    float brightness;  ///< the blast's first cutoff, hertz
    float boomHertz;
    float boom;  ///< loudness of the low boom
    float echo;  ///< 0 to 1, how big the city's answer is; below 0 none
    float peak;
    // Seeds the shot's noise, and with 100 added also its echo, so rifle shot 0 uses 11 and 111.
    std::uint32_t seed;
};

// From light crack to heavy boom. The peaks stay alike, the weight moves into the low end.
constexpr std::array<Gun, 5> rifles{{
    {"rifle shot 0", 1.0f, 0.0022f, 0.045f, 7000, 95, 0.25f, 0.45f, 0.85f, 11},
    {"rifle shot 1", 0.9f, 0.0026f, 0.06f, 6000, 80, 0.4f, 0.55f, 0.87f, 12},
    {"rifle shot 2", 0.85f, 0.003f, 0.08f, 5000, 68, 0.55f, 0.65f, 0.88f, 13},
    {"rifle shot 3", 0.75f, 0.0035f, 0.11f, 4000, 58, 0.75f, 0.8f, 0.89f, 14},
    {"rifle shot 4", 0.7f, 0.004f, 0.15f, 3000, 48, 1.0f, 1.0f, 0.9f, 15},
}};
constexpr Gun pistol{"pistol shot", 0.6f, 0.0015f, 0.035f, 6500, 120, 0.2f, 0.35f, 0.7f, 21};
constexpr Gun suppressed{"suppressed shot", 0.05f, 0.002f, 0.03f, 1400, 85, 0.35f, -1, 0.5f, 31};

// Sums three layers for each sample: high-passed noise for the snap, low-passed noise for the
// blast and a falling sine for the boom. The buffer grows with the blast, from 0.68 seconds for
// rifle shot 0 (0.5 + 4 * 0.045) to 1.1 seconds for rifle shot 4.
Sound gunshot(const Gun& gun) {
    Samples dry = silence(0.5 + gun.blastTau * 4);
    Noise noise(gun.seed);
    Biquad snap(Biquad::Kind::High, 2000);
    Biquad blast(Biquad::Kind::Low, gun.brightness);
    Phase boom;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        // The snap and the blast each draw their own noise from the one generator, so adding,
        // dropping or reordering a draw changes every later sample of the shot.
        float sample = gun.crack * snap(noise()) * strike(t, 0.0002f, gun.crackTau);
        // The cutoff sinks towards 180 Hz with half the blast's time constant, so the blast turns
        // dull faster than it fades. It is retuned once in 32 samples to spare the work, and since
        // sample 0 is one of them, the cutoff given at construction is replaced before it filters
        // anything.
        if (i % 32 == 0) blast.tune(180 + gun.brightness * decay(t, gun.blastTau * 0.5f));
        sample += 0.9f * blast(noise()) * strike(t, 0.0008f, gun.blastTau);
        // The pitch starts above boomHertz and settles on it within a few hundredths of a second.
        // The phase is advanced by the current pitch sample by sample, so the sweep bends smoothly
        // where a sine of pitch times t would not.
        sample +=
            gun.boom * sine(boom(gun.boomHertz + 110 * decay(t, 0.015f))) * strike(t, 0.002f, gun.blastTau * 1.3f);
        dry[i] = sample;
    }
    // A little drive fattens the blast the way a real report overloads the air.
    for (float& sample : dry) sample = std::tanh(1.5f * sample);
    // Echo is added after the tanh stage, so the reflections are copies of the driven shot and are
    // not driven again themselves. A value of 0 still goes through cityEcho; only a negative one,
    // as the suppressed gun has, skips it.
    if (gun.echo >= 0) dry = cityEcho(dry, gun.echo, gun.seed + 100);
    return Sound(finish(std::move(dry), gun.peak), gun.name);
}

/// A part of the action striking another: a short burst and the metal's ringing.
void clack(Samples& into, double at, float weight, float gain, std::uint32_t seed) {
    // The buffer must reach at least 0.02 seconds past `at`, because the burst below is written
    // without a bounds check.
    Noise noise(seed);
    // A heavier part sounds lower: weight 0 centres the burst on 3500 Hz, weight 1 on 2000 Hz.
    Biquad band(Biquad::Kind::Band, 3500 - 1500 * weight, 1.2f);
    const int start = samplesIn(at);
    for (int i = 0; i < samplesIn(0.02); ++i) {
        into[static_cast<std::size_t>(start + i)] += gain * band(noise()) * strike(timeAt(i), 0.0003f, 0.003f);
    }
    // Drawn from the same generator after the burst, so a change to the burst's length also moves
    // the ringing pitch. Weight 1 gives 1300 to 1800 Hz, weight 0 gives 2100 to 2600 Hz.
    const float base = noise.between(2100, 2600) - 800 * weight;
    // The ratios are not whole numbers, which makes the partials clang like metal instead of
    // blending into a musical note. Dividing by the ratio softens the higher ones: the last rings
    // at about 0.08 of `gain`.
    for (const float ratio : {1.0f, 1.53f, 2.31f, 3.17f}) {
        ring(into, start, base * ratio, 0.012f + 0.01f * weight, gain * 0.25f / ratio);
    }
    // The low thump belongs to weights strictly above 0.5, so the bolt's stop at exactly 0.5 goes
    // without it while the 0.6 of reloadOut gets it.
    if (weight > 0.5f) ring(into, start, 140, 0.025f, gain * 0.4f * weight);
}

/// Metal sliding over metal, between `from` and `to` seconds.
void slide(Samples& into, double from, double to, float hertz, float gain, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band(Biquad::Kind::Band, hertz, 2.0f);
    const int start = samplesIn(from);
    const int length = samplesIn(to - from);
    for (int i = 0; i < length; ++i) {
        // Runs from 0 to just under 1. With a length of zero the loop is not entered, so nothing
        // is divided by it.
        const float x = static_cast<float>(i) / static_cast<float>(length);
        // The band climbs from 0.8 to 1.2 of `hertz` along the way; 2400 sweeps from 1920 to 2880
        // Hz.
        band.tune(hertz * (0.8f + 0.4f * x));
        const float grain = 0.6f + 0.4f * noise();
        // Half a sine wave over the whole length starts at zero and ends close to it, so the slide
        // joins the buffer without a click at either end.
        into[static_cast<std::size_t>(start + i)] += gain * band(noise()) * grain * std::sin(x * twoPi / 2);
    }
}

// Takes the buffer by value, so the callers move theirs in and must not use it afterwards.
Sound action(const char* name, Samples samples, float peak) { return Sound(finish(std::move(samples), peak), name); }

// Each case fills the same one-second buffer. The first layer assigns and the later ones add to
// it, so a layer that assigns has to stay ahead of the others or it would wipe them out.
Sound makeHit(Surface surface) {
    Samples out = silence(1.0);
    // Offsetting the seed by the surface gives each surface its own noise.
    Noise noise(40 + static_cast<std::uint32_t>(surface));
    switch (surface) {
        case Surface::Flesh: {
            Phase thud;
            Biquad wet(Biquad::Kind::Low, 700);
            Biquad squelch(Biquad::Kind::Band, 420, 1.5f);
            for (int i = 0; i < samplesIn(0.4); ++i) {
                const float t = timeAt(i);
                out[static_cast<std::size_t>(i)] =
                    0.8f * sine(thud(60 + 60 * decay(t, 0.02f))) * strike(t, 0.002f, 0.05f) +
                    0.5f * wet(noise()) * strike(t, 0.001f, 0.03f) + 0.6f * squelch(noise()) * strike(t, 0.01f, 0.07f);
            }
            return Sound(finish(std::move(out), 0.6f), "flesh hit");
        }
        case Surface::Wall: {
            Biquad snap(Biquad::Kind::High, 2500);
            Phase thud;
            for (int i = 0; i < samplesIn(0.1); ++i) {
                const float t = timeAt(i);
                out[static_cast<std::size_t>(i)] =
                    snap(noise()) * strike(t, 0.0002f, 0.003f) + 0.6f * sine(thud(140)) * strike(t, 0.001f, 0.025f);
            }
            // Chips and dust falling away.
            for (int grain = 0; grain < 30; ++grain) {
                // The power crowds the grains towards the impact: a draw of 0.5 becomes 0.29 and
                // lands at about 0.14 seconds instead of 0.235. The latest start is 0.46 seconds,
                // which leaves room for the 0.015 seconds of a grain.
                const float when = 0.01f + 0.45f * std::pow(noise.between(0, 1), 1.8f);
                Biquad band(Biquad::Kind::Band, noise.between(1200, 5000), 2);
                const float gain = 0.35f * decay(when, 0.2f) * noise.between(0.4f, 1);
                const int start = samplesIn(when);
                for (int i = 0; i < samplesIn(0.015); ++i) {
                    out[static_cast<std::size_t>(start + i)] +=
                        gain * band(noise()) * strike(timeAt(i), 0.0005f, 0.003f);
                }
            }
            return Sound(finish(withRoom(std::move(out), 0.4f, 0.5f, 0.4f, 3), 0.6f), "wall hit");
        }
        case Surface::Metal: {
            Biquad snap(Biquad::Kind::High, 3000);
            for (int i = 0; i < samplesIn(0.02); ++i)
                out[static_cast<std::size_t>(i)] = snap(noise()) * decay(timeAt(i), 0.002f);
            constexpr std::array<std::array<float, 3>, 5> partials{{{1320, 0.5f, 0.5f},
                                                                    {2710, 0.35f, 0.4f},
                                                                    {4150, 0.25f, 0.3f},
                                                                    {5830, 0.18f, 0.2f},
                                                                    {7400, 0.12f, 0.15f}}};
            // Higher partials are both shorter and softer: 1320 Hz rings with 0.3 seconds and a
            // gain of 0.25, 7400 Hz with 0.072 seconds and 0.075.
            for (const auto& [hertz, tau, gain] : partials) ring(out, 0, hertz, tau * 0.6f, gain * 0.5f);
            // The ricochet's whine as the bullet leaves.
            Phase whine;
            // Time is counted again from 0.03 seconds, so the whine swells from its own start. Its
            // pitch drops from 3400 to 1900 Hz over the remaining 0.57 seconds.
            for (int i = samplesIn(0.03); i < samplesIn(0.6); ++i) {
                const float t = timeAt(i) - 0.03f;
                out[static_cast<std::size_t>(i)] +=
                    0.12f * sine(whine(3400 - 1500 * t / 0.57f)) * strike(t, 0.05f, 0.15f);
            }
            return Sound(finish(std::move(out), 0.55f), "metal hit");
        }
        case Surface::Glass: {
            Biquad snap(Biquad::Kind::High, 4000);
            for (int i = 0; i < samplesIn(0.05); ++i)
                out[static_cast<std::size_t>(i)] = snap(noise()) * decay(timeAt(i), 0.008f);
            for (int shard = 0; shard < 70; ++shard) {
                // Squaring the draw bunches the shards early, with 0.5 landing at 0.205 seconds.
                // The last can start at 0.805 seconds, inside the one-second buffer.
                const float when = 0.005f + 0.8f * std::pow(noise.between(0, 1), 2.0f);
                ring(out, samplesIn(when), noise.between(2500, 9000), noise.between(0.008f, 0.04f),
                     0.25f * decay(when, 0.35f) * noise.between(0.3f, 1));
            }
            return Sound(finish(withRoom(std::move(out), 0.5f, 0.3f, 0.4f, 4), 0.55f), "glass hit");
        }
    }
    return {};
}

}  // namespace

Sound rifleShot(int rifle) {
    static Kept<rifles.size()> kept;
    // Out-of-range rifles take the nearest end, so -1 plays shot 0 and 9 plays shot 4. The same
    // index picks both the kept slot and the gun.
    const auto index = static_cast<std::size_t>(std::clamp(rifle, 0, static_cast<int>(rifles.size()) - 1));
    return kept.get([index] { return gunshot(rifles[index]); }, index);
}

Sound pistolShot() {
    static Kept kept;
    return kept.get([] { return gunshot(pistol); });
}

// Builds on a finished gunshot: its samples are copied out, the action's clack is mixed in, and
// the sum goes through a room and is scaled again, since the clack changes the peak.
Sound suppressedShot() {
    static Kept kept;
    return kept.get([] {
        Sound shot = gunshot(suppressed);
        // The action still cycles loudly next to the ear.
        std::vector<float> samples(static_cast<std::size_t>(shot.length()));
        for (int i = 0; i < shot.length(); ++i) samples[static_cast<std::size_t>(i)] = shot.at(i);
        // Only ever lengthens the buffer, so that the clack at 0.03 seconds has samples to write
        // into.
        samples.resize(std::max(samples.size(), static_cast<std::size_t>(samplesIn(0.3))));
        clack(samples, 0.03, 0.3f, 0.25f, 32);
        return Sound(finish(withRoom(std::move(samples), 0.25f, 0.5f, 0.4f, 33), 0.5f), "suppressed shot");
    });
}

Sound boltOpen() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(0.45);
        clack(out, 0.0, 0.2f, 0.6f, 50);  // the handle lifts
        slide(out, 0.06, 0.22, 2400, 0.35f, 51);
        clack(out, 0.23, 0.5f, 0.8f, 52);  // the bolt meets its stop
        return action("bolt open", std::move(out), 0.5f);
    });
}

Sound boltClose() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(0.45);
        // The slide ends at 0.13 seconds, exactly where the next clack starts; move both together
        // or the bolt seems to stop before it hits.
        slide(out, 0.0, 0.13, 2600, 0.35f, 53);
        clack(out, 0.13, 0.8f, 1.0f, 54);  // home, on a round
        clack(out, 0.24, 0.3f, 0.5f, 55);  // the handle drops
        return action("bolt close", std::move(out), 0.5f);
    });
}

Sound reloadOut() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(0.5);
        clack(out, 0.0, 0.1f, 0.5f, 60);  // the catch
        slide(out, 0.03, 0.2, 1300, 0.45f, 61);
        clack(out, 0.24, 0.6f, 0.35f, 62);
        return action("reload out", std::move(out), 0.45f);
    });
}

Sound reloadIn() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(0.5);
        slide(out, 0.0, 0.12, 1500, 0.4f, 63);
        clack(out, 0.12, 1.0f, 1.0f, 64);  // seated
        clack(out, 0.16, 0.2f, 0.4f, 65);  // the catch springs back
        return action("reload in", std::move(out), 0.5f);
    });
}

Sound zoomTick() {
    static Kept kept;
    return kept.get([] {
        Samples out = silence(0.06);
        Noise noise(70);
        // Assigns the burst, so it has to come before the two rings.
        for (int i = 0; i < samplesIn(0.004); ++i)
            out[static_cast<std::size_t>(i)] = 0.5f * noise() * decay(timeAt(i), 0.0008f);
        ring(out, 0, 2900, 0.004f, 0.6f);
        ring(out, 0, 5300, 0.0025f, 0.3f);
        return Sound(finish(std::move(out), 0.3f), "zoom tick");
    });
}

Sound bulletHit(Surface surface) {
    // The surface's value is the slot, so this size has to cover the values of Surface; a new one
    // needs a larger size here and a case in makeHit.
    static Kept<4> kept;
    return kept.get([surface] { return makeHit(surface); }, static_cast<std::size_t>(surface));
}

Sound bulletWhoosh() {
    static Kept kept;
    return kept.get([] {
        // Two seconds of a slow swell, and a half second more to fade back into the start.
        constexpr double length = 2.0;
        Samples out = silence(length + 0.5);
        Noise noise(80);
        Biquad air(Biquad::Kind::Band, 400, 2.5f);
        Biquad rumble(Biquad::Kind::Low, 110);
        Phase drone;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = timeAt(static_cast<int>(i));
            // One full swell takes exactly the loop's two seconds: 0 at the start, 1 at one
            // second, 0 again at two. The extra half second therefore repeats the opening's swell,
            // and the crossfade blends like with like. The 90 Hz drone fits too, with 180 whole
            // cycles.
            const float swell = 0.5f - 0.5f * std::cos(twoPi * t / static_cast<float>(length));
            if (i % 32 == 0) air.tune(260 + 420 * swell);
            out[i] = (0.7f + 0.5f * swell) * air(noise()) + 1.2f * rumble(noise()) + 0.08f * sine(drone(90));
        }
        return Sound(level(crossfadeLoop(std::move(out), 0.5), 0.45f), "bullet whoosh");
    });
}

Sound heartbeat() {
    static Kept kept;
    return kept.get([] {
        constexpr double beat = 60.0 / 72;  // beats a minute, quickened
        // A beat lasts 0.833 seconds. The second thump starts at 0.28 and is written for 0.3, so
        // both end by 0.58 seconds, before the loop comes round.
        Samples out = silence(beat + 0.5);
        Noise noise(90);
        OnePole soft(300);
        for (const auto& [at, hertz, gain] : {std::array<float, 3>{0, 55, 1}, std::array<float, 3>{0.28f, 68, 0.65f}}) {
            Phase thump;
            const int start = samplesIn(at);
            for (int i = 0; i < samplesIn(0.3); ++i) {
                const float t = timeAt(i);
                // Each thump drops in pitch and settles at 0.7 of its `hertz`, 38.5 Hz for the
                // first and 47.6 Hz for the second. The phase starts afresh for each, while the
                // noise and its filter carry on from one to the other.
                const float body = sine(thump(hertz * (0.7f + 0.5f * decay(t, 0.03f)))) + 0.3f * soft.low(noise());
                out[static_cast<std::size_t>(start + i)] += gain * body * strike(t, 0.008f, 0.055f);
            }
        }
        return Sound(level(foldInto(std::move(out), beat), 0.7f), "heartbeat");
    });
}

}  // namespace vx::sounds
