#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "content/art/sounds/dsp.h"
#include "content/art/sounds/kept.h"
#include "content/art/sounds/sounds.h"

namespace vx::sounds {
namespace {

using namespace synth;

// 96 beats a minute, sixteen bars of four: forty seconds, then round again.
constexpr double beat = 60.0 / 96;
constexpr double bar = 4 * beat;
constexpr int bars = 16;
constexpr double length = bars * bar;

float hertzOf(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12); }

/// A chord by its bass note and the three notes the pad holds over it.
struct Chord {
    int bass;
    std::array<int, 3> pad;
};
constexpr Chord Dm{38, {62, 65, 69}};
constexpr Chord Bb{34, {62, 65, 70}};
constexpr Chord Gm{31, {62, 67, 70}};
constexpr Chord A{33, {61, 64, 69}};
constexpr Chord C{36, {60, 64, 67}};
// Two turns round the minor home, then a lift through B flat and C that falls back onto the dominant.
constexpr std::array<Chord, bars> chords{Dm, Bb, Gm, A, Dm, Bb, Gm, A, Bb, C, Dm, Dm, Gm, Bb, A, A};

struct Note {
    int bar;
    float at;      ///< beats into the bar
    float length;  ///< beats
    int pitch;
};
// The tune, over the chords above.
const std::vector<Note> melody{
    {0, 0, 1.5f, 69},     {0, 1.5f, 0.5f, 74},  {0, 2, 1, 76},       {0, 3, 1, 77},     {1, 0, 1.5f, 77},
    {1, 1.5f, 0.5f, 76},  {1, 2, 2, 74},        {2, 0, 1, 74},       {2, 1, 1, 70},     {2, 2, 1, 67},
    {2, 3, 0.5f, 69},     {2, 3.5f, 0.5f, 70},  {3, 0, 2.5f, 69},    {3, 3, 0.5f, 73},  {3, 3.5f, 0.5f, 76},
    {4, 0, 1.5f, 69},     {4, 1.5f, 0.5f, 74},  {4, 2, 1, 76},       {4, 3, 1, 77},     {5, 0, 1.5f, 77},
    {5, 1.5f, 0.5f, 76},  {5, 2, 2, 74},        {6, 0, 1, 74},       {6, 1, 1, 70},     {6, 2, 1, 67},
    {6, 3, 0.5f, 69},     {6, 3.5f, 0.5f, 70},  {7, 0, 1, 76},       {7, 1, 1, 73},     {7, 2, 2, 69},
    {8, 0, 1, 77},        {8, 1, 0.5f, 74},     {8, 1.5f, 0.5f, 77}, {8, 2, 1.5f, 82},  {8, 3.5f, 0.5f, 81},
    {9, 0, 1.5f, 79},     {9, 1.5f, 0.5f, 76},  {9, 2, 1, 72},       {9, 3, 1, 76},     {10, 0, 1, 77},
    {10, 1, 0.5f, 76},    {10, 1.5f, 0.5f, 74}, {10, 2, 2, 81},      {11, 0, 1, 81},    {11, 1, 0.5f, 79},
    {11, 1.5f, 0.5f, 77}, {11, 2, 1, 76},       {11, 3, 1, 74},      {12, 0, 1.5f, 74}, {12, 1.5f, 0.5f, 70},
    {12, 2, 2, 79},       {13, 0, 1, 77},       {13, 1, 1, 74},      {13, 2, 1, 70},    {13, 3, 1, 74},
    {14, 0, 2, 73},       {14, 2, 1, 76},       {14, 3, 1, 79},      {15, 0, 1, 76},    {15, 1, 1, 73},
    {15, 2, 2, 69},
};

double startOf(int barIndex, float beats) { return barIndex * bar + beats * beat; }

/// One note or stroke of a part: `length` samples from sample `start`. `render` adds `count` of its samples, from its
/// own sample `first` on, to `into`; it is called for one stretch after another, so that its oscillators and filters
/// run on from where they stopped.
struct Voice {
    int start;
    int length;
    std::function<void(float* into, int first, int count)> render;
};

/// The tune's voice: soft detuned saws, darkened, with a slow vibrato that comes in as a note is held.
Voice lead(double at, double seconds, int pitch) {
    const float hertz = hertzOf(pitch);
    const auto held = static_cast<float>(seconds);
    return {samplesIn(at), samplesIn(seconds + 0.3),
            [hertz, held, a = Phase(), b = Phase(), wobble = Phase(), soft = Biquad(Biquad::Kind::Low, 2000, 0.8f)](
                float* into, int first, int count) mutable {
                for (int i = first; i < first + count; ++i) {
                    const float t = timeAt(i);
                    const float envelope =
                        rise(t, 0, 0.02f) * (0.65f + 0.35f * decay(t, 0.2f)) * (1 - rise(t, held - 0.05f, 0.25f));
                    const float bend = 1 + 0.004f * rise(t, 0.25f, 0.3f) * sine(wobble(5.2f));
                    const float p = a(hertz * bend);
                    const float wave = saw(p, hertz) + saw(b(hertz * bend * 1.003f), hertz) + 0.8f * sine(p);
                    *into++ += 0.16f * envelope * soft(wave);
                }
            }};
}

/// The warm bed: one of the chord's three notes on paired saws, swelling in and out over the bar.
Voice pad(double at, int note) {
    const float hertz = hertzOf(note);
    return {samplesIn(at), samplesIn(bar + 0.6),
            [hertz, a = Phase(), b = Phase(), warm = Biquad(Biquad::Kind::Low, 900, 0.7f)](float* into, int first,
                                                                                           int count) mutable {
                for (int i = first; i < first + count; ++i) {
                    const float t = timeAt(i);
                    const float envelope = rise(t, 0, 0.35f) * (1 - rise(t, static_cast<float>(bar) - 0.2f, 0.7f));
                    const float wave = saw(a(hertz * 0.997f), hertz) + saw(b(hertz * 1.003f), hertz);
                    *into++ += 0.045f * envelope * warm(wave);
                }
            }};
}

/// One of the driving eighths on the root, or the octave above it on the off-beats of the second half of the bar.
Voice bass(double at, int note) {
    const float hertz = hertzOf(note);
    return {samplesIn(at), samplesIn(beat / 2 + 0.05),
            [hertz, tone = Phase(), round = Biquad(Biquad::Kind::Low, 420, 1.1f)](float* into, int first,
                                                                                  int count) mutable {
                for (int i = first; i < first + count; ++i) {
                    const float t = timeAt(i);
                    const float envelope = rise(t, 0, 0.004f) * decay(t, 0.2f) *
                                           (1 - rise(t, static_cast<float>(beat / 2) - 0.03f, 0.06f));
                    const float p = tone(hertz);
                    *into++ += 0.3f * envelope * round(saw(p, hertz) + sine(p));
                }
            }};
}

Voice kick(double at) {
    return {samplesIn(at), samplesIn(0.4), [body = Phase()](float* into, int first, int count) mutable {
                for (int i = first; i < first + count; ++i) {
                    const float t = timeAt(i);
                    *into++ += 0.55f * sine(body(45 + 85 * decay(t, 0.03f))) * strike(t, 0.001f, 0.16f);
                }
            }};
}

/// The noise that a stroke of `length` samples draws, one value a sample, taken from `noise` in the order in which
/// the strokes are written down, so that the drums sound the same however they are rendered.
Noise drawn(Noise& noise, int length) {
    const Noise own = noise;
    for (int i = 0; i < length; ++i) noise();
    return own;
}

Voice snare(double at, Noise& noise) {
    const int length = samplesIn(0.35);
    return {samplesIn(at), length,
            [shell = Phase(), wires = Biquad(Biquad::Kind::Band, 2200, 0.6f), own = drawn(noise, length)](
                float* into, int first, int count) mutable {
                for (int i = first; i < first + count; ++i) {
                    const float t = timeAt(i);
                    *into++ += 0.35f * wires(own()) * strike(t, 0.001f, 0.09f) +
                               0.2f * sine(shell(185)) * strike(t, 0.001f, 0.04f);
                }
            }};
}

Voice hat(double at, float tau, float gain, Noise& noise) {
    const int length = samplesIn(tau * 6);
    return {samplesIn(at), length,
            [tau, gain, sizzle = Biquad(Biquad::Kind::High, 7500), own = drawn(noise, length)](float* into, int first,
                                                                                               int count) mutable {
                for (int i = first; i < first + count; ++i) {
                    *into++ += gain * sizzle(own()) * strike(timeAt(i), 0.0005f, tau);
                }
            }};
}

/// A dotted-eighth echo that follows the tune round: fed the dry tune a sample at a time, it answers with what it
/// repeats of it.
class Echo {
public:
    float operator()(float dry) {
        const std::size_t slot = at_ % gap;
        const float out = at_ < gap ? 0.0f : dark_.low(dry_[slot] + 0.38f * wet_[slot]);
        dry_[slot] = dry;
        wet_[slot] = out;
        ++at_;
        return out;
    }

private:
    static inline const auto gap = static_cast<std::size_t>(samplesIn(beat * 0.75));
    std::vector<float> dry_ = std::vector<float>(gap);  ///< the last `gap` samples in, and out
    std::vector<float> wet_ = std::vector<float>(gap);
    std::size_t at_ = 0;
    OnePole dark_{2500};
};

/// Mixes the voices of one part that sound within `count` samples from sample `from` into `into`, which it clears
/// first.
void render(std::vector<Voice>& voices, float* into, std::size_t from, std::size_t count) {
    std::fill_n(into, count, 0.0f);
    const auto first = static_cast<long>(from);
    const auto last = static_cast<long>(from + count);
    for (Voice& voice : voices) {
        const long begin = std::max<long>(first, voice.start);
        const long end = std::min<long>(last, voice.start + voice.length);
        if (begin < end) {
            voice.render(into + (begin - first), static_cast<int>(begin - voice.start), static_cast<int>(end - begin));
        }
    }
}

/// The whole theme is made a block at a time into the loop that it becomes: the parts, the echo and the room each
/// keep only what they must remember, so that no part is ever held whole. Held whole, the parts and their rooms came
/// to some thirty megabytes at the menu's start.
Sound compose() {
    constexpr std::size_t block = 4096;
    const double tail = 4;  // seconds that the parts ring on past the end, folded back onto the start
    const auto parts = static_cast<std::size_t>(samplesIn(length + tail));

    std::vector<Voice> tune;
    std::vector<Voice> bed;
    std::vector<Voice> drums;
    tune.reserve(melody.size());
    for (const Note& note : melody) tune.push_back(lead(startOf(note.bar, note.at), note.length * beat, note.pitch));
    Noise noise(300);
    for (int b = 0; b < bars; ++b) {
        const double at = b * bar;
        const Chord& chord = chords[static_cast<std::size_t>(b)];
        for (const int note : chord.pad) bed.push_back(pad(at, note));
        for (int eighth = 0; eighth < 8; ++eighth) {
            bed.push_back(bass(at + eighth * beat / 2, chord.bass + (eighth == 5 || eighth == 7 ? 12 : 0)));
        }
        // The first four bars hold back, with only the kick and the hats.
        const bool full = b >= 4;
        drums.push_back(kick(at));
        drums.push_back(kick(at + 2 * beat));
        if (full && b % 2 == 1) drums.push_back(kick(at + 2.5 * beat));
        if (full) drums.push_back(snare(at + beat, noise));
        if (full) drums.push_back(snare(at + 3 * beat, noise));
        for (int eighth = 0; eighth < 8; ++eighth) {
            const bool off = eighth % 2 == 1;
            drums.push_back(
                hat(at + eighth * beat / 2, off && eighth == 7 ? 0.06f : 0.018f, off ? 0.09f : 0.06f, noise));
        }
    }

    Echo echo;
    Room room(2.2f, 0.5f, 301);  // what the room hears of the mix comes back under it
    const std::size_t total = parts + room.tail();
    Samples loop(static_cast<std::size_t>(samplesIn(length)), 0.0f);
    std::array<float, block> melodies{};
    std::array<float, block> beds{};
    std::array<float, block> beats{};
    for (std::size_t from = 0; from < total; from += block) {
        const std::size_t count = std::min(block, total - from);
        const std::size_t played = from < parts ? std::min(count, parts - from) : 0;
        render(tune, melodies.data(), from, played);
        render(bed, beds.data(), from, played);
        render(drums, beats.data(), from, played);
        for (std::size_t k = 0; k < count; ++k) {
            float mix = 0;
            float heard = 0;
            if (k < played) {
                const float tuneAndEcho = melodies[k] + 0.35f * echo(melodies[k]);
                mix = tuneAndEcho + beds[k] + 0.9f * beats[k];
                heard = tuneAndEcho + 0.5f * beds[k] + 0.25f * beats[k];
            }
            const std::size_t i = from + k;
            mix += 0.3f * room(heard) * tailFade(i, total);
            loop[i % loop.size()] += mix;
        }
    }
    return Sound(level(std::move(loop), 0.8f), "menu theme");
}

}  // namespace

Sound menuTheme() {
    static Kept kept;
    return kept.get(compose);
}

}  // namespace vx::sounds
