/*
 * Measures the generated sounds by number, so that poor loudness, clicks and a wrong balance show
 * without listening. measure reduces a sound to peak, RMS level and share of low power; the tests
 * hold these against fixed limits or against other sounds, and usualStep gives the yardstick for
 * the seam of a loop. A disabled test writes the same sounds to disk with a table of their levels.
 */
#include "content/art/sounds/sounds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace vx::sounds {
namespace {

// peak and rms are linear amplitudes, turned into dB by decibels where a limit needs it; lowShare
// is a plain ratio.
struct Levels {
    float peak = 0;
    float rms = 0;
    float lowShare = 0;  ///< of the power, below about 200 Hz
};

// Works in one pass, running a one-pole low-pass filter beside the power sum. The sound must have
// samples that are not all zero, since both quotients divide by totals taken over them.
Levels measure(const Sound& sound) {
    Levels levels;
    double power = 0;
    double low = 0;
    float smooth = 0;
    // The share of the gap to the newest sample that the filter closes each time. At a rate of
    // 44100, for example, it is about 0.028, so fast swings average out and slow ones pass.
    const float a = 1 - std::exp(-2 * 3.14159f * 200 / Sound::rate);
    for (int i = 0; i < sound.length(); ++i) {
        const float x = sound.at(i);
        levels.peak = std::max(levels.peak, std::abs(x));
        power += x * x;
        smooth += a * (x - smooth);
        low += smooth * smooth;
    }
    levels.rms = static_cast<float>(std::sqrt(power / sound.length()));
    levels.lowShare = static_cast<float>(low / power);
    return levels;
}

// An amplitude of 1 gives 0 dB and 0.5 about -6. The floor keeps silence at -120 instead of minus
// infinity.
float decibels(float level) { return 20 * std::log10(std::max(level, 1e-6f)); }

/// The jump between neighbouring samples that only one in a hundred exceeds.
float usualStep(const Sound& sound) {
    std::vector<float> steps;
    for (int i = 1; i < sound.length(); ++i) steps.push_back(std::abs(sound.at(i) - sound.at(i - 1)));
    // With 1000 steps this is index 990, leaving nine steps at least as large behind it.
    // nth_element puts the right value there without sorting the rest.
    const auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr double checkedSlower = 4;  ///< the address sanitizer's checks cost some four times the processor time
#else
constexpr double checkedSlower = 1;
#endif

TEST(Sounds, EachIsMadeQuicklyAndIsFreeOfClippingAndClicks) {
    for (const Entry& entry : all()) {
        // Processor time, which a busy machine does not stretch as it does the wall clock.
        const std::clock_t began = std::clock();
        const Sound sound = entry.make();
        const double took = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
        const bool theme = entry.name == "menu theme";
        EXPECT_LT(took, (theme ? 2.0 : 0.1) * checkedSlower) << entry.name;
        // Making the sound a second time may not give a longer one.
        EXPECT_LT(entry.make().length(), sound.length() + 1) << entry.name;

        // Both end samples are read below, so an empty sound has to stop the test here.
        ASSERT_GT(sound.length(), 0) << entry.name;
        const Levels levels = measure(sound);
        EXPECT_LE(levels.peak, 0.93f) << entry.name << " leaves no headroom";
        EXPECT_GE(levels.peak, 0.15f) << entry.name << " would be lost under the rest";
        const float first = sound.at(0);
        const float last = sound.at(sound.length() - 1);
        // A loop runs from its last sample straight into its first, so that jump need only pass
        // for an ordinary one within the sound. Other sounds come out of silence and return to it,
        // so both of their ends must be close to zero.
        if (entry.loops) {
            EXPECT_LE(std::abs(last - first), 1.5f * usualStep(sound) + 1e-3f) << entry.name << " clicks at its seam";
        } else {
            EXPECT_LT(std::abs(first), 0.01f) << entry.name << " starts with a click";
            EXPECT_LT(std::abs(last), 0.01f) << entry.name << " ends with a click";
        }
    }
}

TEST(Sounds, TheThemeIsALongLoop) {
    EXPECT_GE(menuTheme().duration().count(), 30);
    EXPECT_LE(menuTheme().duration().count(), 60);
}

TEST(Sounds, RiflesGoFromCrackToBoom) {
    // Starting from zero, the first rifle passes with any low share at all, and each later one
    // must exceed its predecessor.
    float lastShare = 0;
    for (int rifle = 0; rifle < 5; ++rifle) {
        const Levels levels = measure(rifleShot(rifle));
        EXPECT_GT(levels.lowShare, lastShare) << "rifle " << rifle << " is no heavier than the one before";
        lastShare = levels.lowShare;
    }
    EXPECT_LT(measure(suppressedShot()).peak, measure(rifleShot(0)).peak);
    EXPECT_GT(rifleShot(4).duration(), rifleShot(0).duration()) << "a heavier shot echoes longer";
}

TEST(Sounds, TheInterfaceAndTheBackgroundSitUnderTheAction) {
    const float quietestShot = measure(rifleShot(0)).peak;
    for (const Sound& small :
         {click(Click::Press), click(Click::Back), click(Click::Error), typewriterTick(), zoomTick()}) {
        // A factor of 0.6 is about 4.4 dB below the shot.
        EXPECT_LT(measure(small).peak, 0.6f * quietestShot) << small.name();
    }
    for (const Sound& bed : {cityAir(), carEngine(), helicopter(), bulletWhoosh()}) {
        // Sustained sounds are judged by RMS rather than peak; -12 dB is an amplitude of about
        // 0.25.
        EXPECT_LT(decibels(measure(bed).rms), -12) << bed.name();
    }
    EXPECT_LT(decibels(measure(cityAir()).rms), -22) << "city air is a background";
    const float theme = decibels(measure(menuTheme()).rms);
    EXPECT_GT(theme, -26);
    EXPECT_LT(theme, -12);
}

/// Writes every sound as a WAV file and lists its levels, for listening to them all:
/// `content_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteWav*'`, into $VEXMOOR_SOUNDS or here.
TEST(Sounds, DISABLED_WriteWavFilesAndListLevels) {
    const char* folder = std::getenv("VEXMOOR_SOUNDS");
    const std::filesystem::path into = folder ? folder : ".";
    std::filesystem::create_directories(into);
    std::printf("%-16s %7s %8s %8s %6s %6s\n", "sound", "seconds", "peak dB", "rms dB", "low", "ms");
    for (const Entry& entry : all()) {
        const auto began = std::chrono::steady_clock::now();
        const Sound sound = entry.make();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        const Levels levels = measure(sound);
        std::printf("%-16s %7.2f %8.1f %8.1f %6.2f %6.1f\n", std::string(entry.name).c_str(), sound.duration().count(),
                    decibels(levels.peak), decibels(levels.rms), levels.lowShare, took.count());
        std::string file(entry.name);
        std::ranges::replace(file, ' ', '_');
        std::ofstream out(into / (file + ".wav"), std::ios::binary);
        // Writes the lowest byte first, as WAV wants it: put(0x1234, 2) gives 0x34 and then 0x12.
        const auto put = [&out](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        const auto data = static_cast<std::uint32_t>(sound.pcm().size_bytes());
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first eight bytes, so of the 44 header bytes 36 are
        // counted.
        put(36 + data, 4);
        out.write("WAVEfmt ", 8);
        // In order: chunk length, PCM format, one channel, sample rate, bytes per second, bytes
        // per frame, bits per sample. The field widths must stay as they are, or a player misreads
        // what follows.
        put(16, 4), put(1, 2), put(1, 2), put(Sound::rate, 4), put(Sound::rate * 2, 4), put(2, 2), put(16, 2);
        out.write("data", 4);
        put(data, 4);
        // The samples go out as they lie in memory, which is WAV's byte order on a little-endian
        // machine.
        out.write(reinterpret_cast<const char*>(sound.pcm().data()), data);
    }
}

}  // namespace
}  // namespace vx::sounds
