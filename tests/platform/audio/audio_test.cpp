/*
 * Plays synthetic tones through a mixer that writes to memory and checks what comes out by its
 * level, stereo balance, frequency and length. The fixture puts the memory-backed audio service
 * into the test world, `speaker` builds a source, and stepping the world advances the mix that
 * `takeMixed` hands over. `measure` and `audibleTime` then turn those samples into numbers. Since
 * one mix is shared by all sources of a test, a test drops what was mixed around a change before
 * it measures again. The last test leaves the fixture and covers a world whose output device can't
 * be opened.
 */
#include "platform/audio/audio.h"

#include <cmath>

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A sine of `hertz`, then optionally a second one, so that a listener can tell which part of the clip it hears.
Sound tone(float hertz, Seconds length, float thenHertz = 0) {
    // A clip holds whole samples, so a length that falls between two of them is cut down, by less
    // than one sample.
    const int count = static_cast<int>(length.count() * Sound::rate);
    std::vector<float> samples(static_cast<std::size_t>(count));
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        // Adding up the phase, rather than computing it from `i`, keeps the wave continuous where
        // the frequency changes at half the length. A jump there would be heard as a click and add
        // a false crossing.
        phase += 2 * std::numbers::pi * (thenHertz > 0 && i >= count / 2 ? thenHertz : hertz) / Sound::rate;
        samples[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(std::sin(phase));
    }
    return Sound(samples, fmt::format("{} Hz", hertz));
}

/// What one stretch of the mix sounded like.
struct Heard {
    float left = 0;   ///< root mean square
    float right = 0;  ///< root mean square
    float hertz = 0;  ///< from the left channel's crossings of zero

    float level() const { return std::sqrt((left * left + right * right) / 2); }
};

// Takes interleaved samples, left before right. An empty span gives zeros instead of a division by
// zero, and silence gives 0 Hz because zero counts as positive throughout.
Heard measure(std::span<const float> stereo) {
    Heard heard;
    const std::size_t frames = stereo.size() / 2;
    if (frames == 0) return heard;
    int crossings = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        heard.left += stereo[2 * i] * stereo[2 * i];
        heard.right += stereo[2 * i + 1] * stereo[2 * i + 1];
        if (i > 0 && (stereo[2 * i] >= 0) != (stereo[2 * i - 2] >= 0)) ++crossings;
    }
    heard.left = std::sqrt(heard.left / static_cast<float>(frames));
    heard.right = std::sqrt(heard.right / static_cast<float>(frames));
    // A wave crosses zero twice a period, hence the half. A 441 Hz tone heard for 0.2 s has about
    // 176 crossings, and 176 / 2 / 0.2 is 440 Hz; one crossing more or less shifts that by 2.5 Hz,
    // which the tolerances of the tests have to allow for.
    heard.hertz = static_cast<float>(crossings) / 2 * Sound::rate / static_cast<float>(frames);
    return heard;
}

/// Seconds of the mix that are not silent, counted in frames of 1/60 s.
double audibleTime(std::span<const float> stereo) {
    // Counted in samples of both channels, so the stretches start on a left sample.
    constexpr std::size_t frame = 2 * Sound::rate / Time::framesPerSecond;
    int loud = 0;
    // A rest shorter than one frame is left out, so the result comes in steps of 1/60 s and the
    // tests allow at least one step of error.
    for (std::size_t at = 0; at + frame <= stereo.size(); at += frame) {
        if (measure(stereo.subspan(at, frame)).level() > 0.01f) ++loud;
    }
    return static_cast<double>(loud) / Time::framesPerSecond;
}

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
    }

    Audio& audio() { return world.service<Audio>(); }

    // The reference points at a component that belongs to the world, so a test must not use it
    // once it has destroyed the object.
    AudioSource& speaker(const Sound& clip, Vec3 position = {}) {
        AudioSource* made = nullptr;
        world.build([&](World&) {
            made = &world.create("Speaker").setPosition(position).add<AudioSource>();
            made->clip = clip;
        });
        return *made;
    }

    /// Steps `time` of real time and returns what was mixed meanwhile.
    std::vector<float> hear(Seconds time) {
        // Taking the mix also empties it, which is why a second call hears only what came after
        // the first.
        wait(time);
        return audio().takeMixed();
    }

    /// Frames until the source stops playing, at most `limit`.
    int framesUntilSilent(const AudioSource& source, int limit = 600) {
        int frames = 0;
        // Looks before it steps, so a source that has already stopped gives 0. The limit keeps a
        // source that never stops from hanging the test: 600 frames are 10 s.
        while (source.playing() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
};

// Listens for 0.2 s, which must stay below the shortest run, 0.25 s at pitch 2, or silence would
// spoil the frequency.
TEST_F(AudioTest, PitchChangesFrequencyAndLengthTogether) {
    struct Case {
        float pitch;
        float hertz;
        double seconds;
    };
    for (const Case& test : {Case{1, 441, 0.5}, Case{2, 882, 0.25}, Case{0.5f, 220.5f, 1.0}}) {
        AudioSource& source = speaker(tone(441, 0.5s));
        source.pitch = test.pitch;
        source.play();
        const Heard heard = measure(hear(0.2s));
        EXPECT_NEAR(heard.hertz, test.hertz, test.hertz * 0.03f) << "pitch " << test.pitch;
        // The 12 frames are the 0.2 s already heard. At pitch 2 about 3 more follow, and 15 / 60
        // is the expected 0.25 s.
        const int frames = 12 + framesUntilSilent(source);
        EXPECT_NEAR(frames / 60.0, test.seconds, 2.0 / 60) << "pitch " << test.pitch;
        // Drops the rest of this clip, or the next case would measure it along with its own.
        audio().takeMixed();
    }
}

TEST_F(AudioTest, PitchSetWhilePlayingBendsWhatPlays) {
    AudioSource& source = speaker(tone(441, 2s));
    source.play();
    EXPECT_NEAR(measure(hear(0.25s)).hertz, 441, 10);
    source.pitch = 0.5f;  // as the bullet camera's slow motion does to the rifle
    // The frame in which the pitch changes is stepped and thrown away, so the measurement holds
    // the new pitch alone.
    step();
    audio().takeMixed();
    EXPECT_NEAR(measure(hear(0.25s)).hertz, 220.5f, 6);
    // At pitch 0 the clip stands still: nothing is heard, yet the source still counts as playing
    // because the end is never reached.
    source.pitch = 0;
    step();
    audio().takeMixed();
    EXPECT_NEAR(measure(hear(0.25s)).level(), 0, 1e-4);
    EXPECT_TRUE(source.playing());
}

TEST_F(AudioTest, SourceVolumeMuteAndListenerVolumeMultiply) {
    struct Case {
        float source;
        float listener;
        bool mute;
        float expected;  ///< of the level at full volume
    };
    AudioSource& source = speaker(tone(441, 1s));
    // The six cases take about 1.6 s, longer than the clip, so without the loop the later ones
    // would measure silence.
    source.loop = true;
    source.play();
    const float full = measure(hear(0.25s)).level();
    // Every later level is divided by this one, so a silent start has to end the test here.
    ASSERT_GT(full, 0.1f);
    // The factors multiply, as in 0.5 * 0.5 = 0.25, but volumes above 1 add nothing: 3 and 2 give
    // the full level, not six times it.
    for (const Case& test : {Case{0.5f, 1, false, 0.5f}, Case{1, 0.25f, false, 0.25f}, Case{0.5f, 0.5f, false, 0.25f},
                             Case{1, 0, false, 0}, Case{1, 1, true, 0}, Case{3, 2, false, 1}}) {
        source.volume = test.source;
        audio().setVolume(test.listener);
        source.mute = test.mute;
        step();
        audio().takeMixed();
        EXPECT_NEAR(measure(hear(0.25s)).level() / full, test.expected, 0.02f)
            << test.source << " at listener " << test.listener << (test.mute ? " muted" : "");
    }
}

TEST_F(AudioTest, PauseResumesWhereTheClipWas) {
    enum class By { Listener, Source };
    for (const By by : {By::Listener, By::Source}) {
        // The tone changes at 0.25 s and the pause comes at 0.3 s. A clip that goes on therefore
        // sounds at 882 Hz, while one that started over would give 441 Hz.
        AudioSource& source = speaker(tone(441, 0.5s, 882));
        source.play();
        hear(0.3s);
        by == By::Listener ? audio().setPaused(true) : source.pause();
        // The pause lasts as long as the whole clip, so one that ran on unheard would be over by
        // the time it is resumed.
        EXPECT_NEAR(measure(hear(0.5s)).level(), 0, 1e-4);
        EXPECT_EQ(source.playing(), by == By::Listener) << "a listener's pause holds the clip, a source's stops it";
        by == By::Listener ? audio().setPaused(false) : source.resume();
        EXPECT_NEAR(measure(hear(0.1s)).hertz, 882, 30) << "the second half follows on";
        // Of the 0.5 s, 0.3 were heard before the pause, which leaves 0.2 s: the 6 frames just
        // heard and about 6 more.
        const int left = 6 + framesUntilSilent(source);
        EXPECT_NEAR(left / 60.0, 0.2, 2.0 / 60);
    }
}

TEST_F(AudioTest, WhileTheListenerIsPausedClipsWaitAndOneShotsAreLost) {
    AudioSource& source = speaker(tone(441, 0.3s));
    audio().setPaused(true);
    source.play();
    source.playOneShot(tone(882, 0.3s));
    EXPECT_NEAR(measure(hear(0.5s)).level(), 0, 1e-4);
    EXPECT_TRUE(source.playing());
    audio().setPaused(false);
    const std::vector<float> mixed = hear(0.5s);
    // Had the one-shot been kept, two tones of equal level would cross zero four times in each
    // period of the lower one, and this would read 882 Hz.
    EXPECT_NEAR(measure(std::span(mixed).first(2 * 4410)).hertz, 441, 10);
    EXPECT_NEAR(audibleTime(mixed), 0.3, 2.0 / 60);
}

TEST_F(AudioTest, OneShotsPlayOverTheMainClipAndStopWithIt) {
    AudioSource& source = speaker(tone(441, 1s));
    source.loop = true;
    source.play();
    const float alone = measure(hear(0.2s)).level();
    // The one-shot lasts 0.25 s, so it sounds through the whole 0.2 s measured next. The wait
    // after that covers its last 0.05 s.
    source.playOneShot(tone(441 * 3, 0.25s), 1);
    const float together = measure(hear(0.2s)).level();
    EXPECT_NEAR(together / alone, std::sqrt(2.0f), 0.1f) << "two unrelated tones of one level add in power";
    wait(0.2s);
    audio().takeMixed();
    EXPECT_NEAR(measure(hear(0.2s)).level() / alone, 1, 0.02f) << "the main clip goes on after the one-shot";
    EXPECT_TRUE(source.playing());

    // Lasts far longer than the measurement, so the silence can come only from `stop`.
    source.playOneShot(tone(882, 1s));
    source.stop();
    EXPECT_NEAR(measure(hear(0.2s)).level(), 0, 1e-4);
    EXPECT_FALSE(source.playing());
}

// `playing` speaks of the main clip alone, so code that waits for it to turn false doesn't wait
// for one-shots.
TEST_F(AudioTest, AOneShotAloneDoesNotCountAsPlaying) {
    AudioSource& source = speaker(tone(441, 0.5s));
    source.playOneShot(tone(441, 0.5s));
    EXPECT_FALSE(source.playing());
    EXPECT_GT(measure(hear(0.2s)).level(), 0.1f);
}

TEST_F(AudioTest, ALoopGoesOnUntilItIsLetGo) {
    AudioSource& source = speaker(tone(441, 0.25s));
    source.loop = true;
    source.play();
    // Four rounds of the 0.25 s clip with no silent gap between them.
    EXPECT_NEAR(audibleTime(hear(1s)), 1, 1.0 / 60);
    source.loop = false;
    // Letting go lets the current round finish: at most 0.25 s, or 15 frames, and one to spare.
    EXPECT_LE(framesUntilSilent(source), 16);
}

TEST_F(AudioTest, SwitchingASourceOffStopsIt) {
    enum class Way { Disable, Deactivate, Destroy };
    for (const Way way : {Way::Disable, Way::Deactivate, Way::Destroy}) {
        // Each way gets a speaker of its own, as the last one destroys it. Both sounds last 2 s,
        // so neither can end by itself before the measurement.
        AudioSource& source = speaker(tone(441, 2s));
        source.play();
        source.playOneShot(tone(882, 2s));
        audio().takeMixed();
        if (way == Way::Disable) source.setEnabled(false);
        if (way == Way::Deactivate) source.object().setActive(false);
        if (way == Way::Destroy) source.object().destroy();
        step();
        audio().takeMixed();
        EXPECT_NEAR(measure(hear(0.2s)).level(), 0, 1e-4) << static_cast<int>(way);
    }
}

TEST_F(AudioTest, ASourceThatPlaysOnEnableStartsEachTimeItIsSwitchedOn) {
    AudioSource& source = speaker(tone(441, 0.2s));
    EXPECT_FALSE(source.playing());
    // Setting the flag on a source that is already enabled starts nothing; the change from off to
    // on does.
    source.playOnEnable = true;
    source.setEnabled(false);
    source.setEnabled(true);
    EXPECT_TRUE(source.playing());
    EXPECT_NEAR(audibleTime(hear(0.5s)), 0.2, 1.0 / 60);
    // The first run is over by now, so what is heard next is a fresh start, this time caused by
    // the object and not the component.
    source.object().setActive(false);
    source.object().setActive(true);
    EXPECT_NEAR(audibleTime(hear(0.5s)), 0.2, 1.0 / 60);
}

TEST_F(AudioTest, PositionedSourcesPanAndFadeAroundTheListener) {
    Object& ears = world.create("Camera");
    world.build([&](World&) { ears.add<AudioListener>(); });
    // Plays one speaker at the given place for 0.2 s, then removes it and drops the frame of its
    // removal, so that successive calls never hear each other.
    const auto heardFrom = [&](Vec3 position) {
        AudioSource& source = speaker(tone(441, 1s), position);
        source.positioned = true;
        source.play();
        const Heard heard = measure(hear(0.2s));
        source.object().destroy();
        step();
        audio().takeMixed();
        return heard;
    };
    const Heard right = heardFrom({4, 0, 0});
    EXPECT_GT(right.right, 2 * right.left);
    const Heard ahead = heardFrom({0, 0, 4});
    EXPECT_NEAR(ahead.left, ahead.right, 0.01f);
    // Four times the distance, 8 against 2, gives a quarter of the level.
    EXPECT_NEAR(heardFrom({0, 0, 2}).level() / heardFrom({0, 0, 8}).level(), 4, 0.2f) << "inverse distance";

    // The listener now faces the other way, so the same place on the x axis that was at its right
    // is at its left.
    ears.setEuler({0, 180, 0});
    const Heard turned = heardFrom({4, 0, 0});
    EXPECT_GT(turned.left, 2 * turned.right);
}

TEST_F(AudioTest, ASoundAtAPointPlaysOnceFromThere) {
    audio().playAt(tone(441, 0.3s), {-3, 0, 0});
    const std::vector<float> mixed = hear(1s);
    EXPECT_NEAR(audibleTime(mixed), 0.3, 1.0 / 60);
    // Measures the silence after the sound as well. That lowers both sides by the same factor and
    // leaves their ratio as it was.
    const Heard heard = measure(mixed);
    EXPECT_GT(heard.left, 2 * heard.right);
}

TEST_F(AudioTest, ManyOneShotsNeverTakeTheMainClip) {
    AudioSource& source = speaker(tone(441, 1s));
    source.loop = true;
    source.play();
    // At this volume 150 equal tones add up to 1.5 times a single full one. However many of them
    // get to sound, the main clip must keep its place, and `stop` must silence them all.
    for (int i = 0; i < 150; ++i) source.playOneShot(tone(882, 1s), 0.01f);
    step();
    EXPECT_TRUE(source.playing());
    source.stop();
    audio().takeMixed();
    EXPECT_NEAR(measure(hear(0.1s)).level(), 0, 1e-4);
}

TEST(AudioWithoutDevice, WarnsOnceAndLetsClipsRunTheirCourse) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    World world;
    auto& audio = world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.device = "no such device"}));
    World another;
    // A second service without a device, alive beside the first, shows that the warning comes once
    // for both and not once for each.
    Audio alsoSilent(another, Audio::Options{.device = "no such device"});
    // The sink writes to a local vector, so it is taken out before the first assertion that can
    // leave the test.
    log::setSink({});
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], testing::HasSubstr("silence"));
    EXPECT_FALSE(audio.audible());

    AudioSource* source = nullptr;
    world.build([&](World&) { source = &world.create("Speaker").add<AudioSource>(); });
    source->clip = tone(441, 0.5s);
    source->play();
    source->playOneShot(source->clip);
    int frames = 0;
    // With no device the clip still has to end after its 30 frames, or game code that waits for it
    // would hang. The limit of 120 turns such a hang into a failure.
    for (; source->playing() && frames < 120; ++frames) world.step();
    EXPECT_NEAR(frames / 60.0, 0.5, 2.0 / 60);
    EXPECT_TRUE(audio.takeMixed().empty());
}

}  // namespace
}  // namespace vx
