#include <array>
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

/// The tune's voice: soft detuned saws, darkened, with a slow vibrato that comes in as a note is held.
void lead(Samples& into, double at, double seconds, int pitch) {
    const float hertz = hertzOf(pitch);
    Phase a;
    Phase b;
    Phase wobble;
    Biquad soft(Biquad::Kind::Low, 2000, 0.8f);
    const int start = samplesIn(at);
    const auto held = static_cast<float>(seconds);
    for (int i = 0; i < samplesIn(seconds + 0.3); ++i) {
        const float t = timeAt(i);
        const float envelope =
            rise(t, 0, 0.02f) * (0.65f + 0.35f * decay(t, 0.2f)) * (1 - rise(t, held - 0.05f, 0.25f));
        const float bend = 1 + 0.004f * rise(t, 0.25f, 0.3f) * sine(wobble(5.2f));
        const float p = a(hertz * bend);
        const float wave = saw(p, hertz) + saw(b(hertz * bend * 1.003f), hertz) + 0.8f * sine(p);
        into[static_cast<std::size_t>(start + i)] += 0.16f * envelope * soft(wave);
    }
}

/// The warm bed: the chord's three notes on paired saws, swelling in and out over the bar.
void pad(Samples& into, double at, const Chord& chord) {
    const int start = samplesIn(at);
    for (const int note : chord.pad) {
        const float hertz = hertzOf(note);
        Phase a;
        Phase b;
        Biquad warm(Biquad::Kind::Low, 900, 0.7f);
        for (int i = 0; i < samplesIn(bar + 0.6); ++i) {
            const float t = timeAt(i);
            const float envelope = rise(t, 0, 0.35f) * (1 - rise(t, static_cast<float>(bar) - 0.2f, 0.7f));
            const float wave = saw(a(hertz * 0.997f), hertz) + saw(b(hertz * 1.003f), hertz);
            into[static_cast<std::size_t>(start + i)] += 0.045f * envelope * warm(wave);
        }
    }
}

/// Driving eighths on the root, with an octave jump on the off-beats of the second half of the bar.
void bass(Samples& into, double at, const Chord& chord) {
    for (int eighth = 0; eighth < 8; ++eighth) {
        const int note = chord.bass + (eighth == 5 || eighth == 7 ? 12 : 0);
        const float hertz = hertzOf(note);
        Phase tone;
        Biquad round(Biquad::Kind::Low, 420, 1.1f);
        const int start = samplesIn(at + eighth * beat / 2);
        for (int i = 0; i < samplesIn(beat / 2 + 0.05); ++i) {
            const float t = timeAt(i);
            const float envelope =
                rise(t, 0, 0.004f) * decay(t, 0.2f) * (1 - rise(t, static_cast<float>(beat / 2) - 0.03f, 0.06f));
            const float p = tone(hertz);
            into[static_cast<std::size_t>(start + i)] += 0.3f * envelope * round(saw(p, hertz) + sine(p));
        }
    }
}

void kick(Samples& into, double at) {
    Phase body;
    const int start = samplesIn(at);
    for (int i = 0; i < samplesIn(0.4); ++i) {
        const float t = timeAt(i);
        into[static_cast<std::size_t>(start + i)] +=
            0.55f * sine(body(45 + 85 * decay(t, 0.03f))) * strike(t, 0.001f, 0.16f);
    }
}

void snare(Samples& into, double at, Noise& noise) {
    Phase shell;
    Biquad wires(Biquad::Kind::Band, 2200, 0.6f);
    const int start = samplesIn(at);
    for (int i = 0; i < samplesIn(0.35); ++i) {
        const float t = timeAt(i);
        into[static_cast<std::size_t>(start + i)] +=
            0.35f * wires(noise()) * strike(t, 0.001f, 0.09f) + 0.2f * sine(shell(185)) * strike(t, 0.001f, 0.04f);
    }
}

void hat(Samples& into, double at, float tau, float gain, Noise& noise) {
    Biquad sizzle(Biquad::Kind::High, 7500);
    const int start = samplesIn(at);
    for (int i = 0; i < samplesIn(tau * 6); ++i) {
        into[static_cast<std::size_t>(start + i)] += gain * sizzle(noise()) * strike(timeAt(i), 0.0005f, tau);
    }
}

/// A dotted-eighth echo that follows the tune round.
Samples delayed(const Samples& dry) {
    const auto gap = static_cast<std::size_t>(samplesIn(beat * 0.75));
    Samples out(dry.size(), 0.0f);
    OnePole dark(2500);
    for (std::size_t i = gap; i < dry.size(); ++i) out[i] = dark.low(dry[i - gap] + 0.38f * out[i - gap]);
    return out;
}

Sound compose() {
    const double tail = 4;
    Samples tune = silence(length + tail);
    Samples bed = silence(length + tail);
    Samples drums = silence(length + tail);
    for (const Note& note : melody) lead(tune, startOf(note.bar, note.at), note.length * beat, note.pitch);
    Noise noise(300);
    for (int b = 0; b < bars; ++b) {
        const double at = b * bar;
        pad(bed, at, chords[static_cast<std::size_t>(b)]);
        bass(bed, at, chords[static_cast<std::size_t>(b)]);
        // The first four bars hold back, with only the kick and the hats.
        const bool full = b >= 4;
        kick(drums, at);
        kick(drums, at + 2 * beat);
        if (full && b % 2 == 1) kick(drums, at + 2.5 * beat);
        if (full) snare(drums, at + beat, noise);
        if (full) snare(drums, at + 3 * beat, noise);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const bool off = eighth % 2 == 1;
            hat(drums, at + eighth * beat / 2, off && eighth == 7 ? 0.06f : 0.018f, off ? 0.09f : 0.06f, noise);
        }
    }
    add(tune, delayed(tune), 0, 0.35f);
    // The mix and what the room hears of it are made in the buffers of the parts, which are forty seconds long:
    // a buffer fewer held at a time is eight megabytes less at the menu's start.
    Samples& mix = bed;
    Samples& room = tune;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float melody = tune[i];
        const float under = bed[i];
        mix[i] = melody + under + 0.9f * drums[i];
        room[i] = melody + 0.5f * under + 0.25f * drums[i];
    }
    drums = {};
    Samples wet = reverb(room, 2.2f, 0.5f, 301);
    room = {};
    add(mix, wet, 0, 0.3f);
    wet = {};
    return Sound(level(foldInto(std::move(mix), length), 0.8f), "menu theme");
}

}  // namespace

Sound menuTheme() {
    static Kept kept;
    return kept.get(compose);
}

}  // namespace vx::sounds
