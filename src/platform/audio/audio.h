#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/base/math.h"
#include "platform/scene/service.h"

namespace vx {

class AudioListener;
class AudioSource;
class World;

/// The world's sound: the device, the listener's volume and pause, and the voices that the sources play through.
/// Volume and pause belong to the listener of the whole run, so they survive scene loads.
///
/// Without a sound device it warns once and goes on in silence: clips still run their course in step with the
/// frames, so whatever waits for a sound to end behaves as it would with one.
class Audio : public Service {
public:
    enum class Output : std::uint8_t {
        Device,  ///< the machine's speakers, mixed as time passes
        Memory,  ///< mixed into memory in step with the frames, 1/60 s each; for tests and fast runs
    };
    struct Options {
        Output output = Output::Device;
        std::string device;  ///< a device by name; empty for the machine's default
    };

    explicit Audio(World& world) : Audio(world, Options{}) {}
    Audio(World& world, const Options& options);
    ~Audio() override;

    /// The listener's volume over everything, 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// Everything pauses, and resumes where it was. Clips started meanwhile wait; one-shots started meanwhile are lost.
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    /// False when the output is silent, since no device could be opened.
    bool audible() const;

    /// Plays `clip` once from a fixed point in the world, fading with distance as a positioned source does by default.
    /// It plays to its end, across a scene load too.
    void playAt(const Sound& clip, Vec3 position, float volume = 1);

    /// With memory output: what was mixed since the last call, stereo pairs interleaved (left first), at
    /// `Sound::rate`. At most the last ten seconds are kept.
    std::vector<float> takeMixed();

    void endFrame() override;
    void focusChanged(bool focused) override;

private:
    friend class AudioSource;
    friend class AudioListener;
    struct Device;
    struct Voice;
    using VoiceId = std::uint64_t;  ///< 0 is no voice; a finished voice's id is never reused

    VoiceId start(AudioSource* owner, const Sound& clip, bool oneShot, float volumeScale, Vec3 point = {});
    bool playing(VoiceId voice) const;
    void stop(VoiceId voice);
    void stopVoicesOf(const AudioSource& owner);
    void holdVoicesOf(const AudioSource& owner, bool held);
    void listen(AudioListener& listener, bool on);
    void placeListener();
    void refresh();

    World& world_;
    std::unique_ptr<Device> device_;
    std::vector<AudioListener*> listeners_;  ///< the last one enabled hears
    float volume_ = 1;
    bool paused_ = false;
    bool focused_ = true;  ///< losing the focus is the application's pause, as on a phone
};

}  // namespace vx
