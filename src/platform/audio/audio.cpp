/*
 * Plays clips as OpenAL voices and keeps them in step with the game's frames. `start` stores a
 * voice and leaves playing it to `refresh`, which pushes settings to the mixer and plays or pauses
 * voices as the pauses demand. `endFrame` places the listener, refreshes, mixes one frame when the
 * device is a loopback, and only then collects voices that are over. AL calls act on the current
 * context, so it is made current before them. When no sound device opens, `device_` becomes a
 * silent loopback, or null if that fails too, and playing then does nothing.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

// A phone mixes a few dozen voices; past that the oldest one-shot makes way.
constexpr std::size_t maxVoices = 64;
// The division is whole, so the rate has to be a multiple of the frame rate or the mix would fall
// behind the frames.
constexpr int samplesPerFrame = Sound::rate / Time::framesPerSecond;
// Counted in floats, two to a stereo sample.
constexpr std::size_t keptMixed = std::size_t{10} * Sound::rate * 2;
constexpr int framesBetweenPurges = 60;
// The resampler's useful range; 0 or less is handled as holding still.
constexpr float lowestPitch = 1.0f / 64;
constexpr float highestPitch = 8;

/// The sound libraries print lines of their own while they look for a device; the player is to get one of ours.
ALCdevice* openQuietly(const char* name) {
    // Text already buffered belongs to the real stderr, so it goes out before the switch.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    // Without a saved copy stderr could not be restored, so it is then left alone.
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    if (sink >= 0) close(sink);
    ALCdevice* device = alcOpenDevice(name);
    // Flushed while stderr still points at the sink, or the buffered lines would show up after the
    // switch back.
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    return device;
}

/// The game's space is left-handed and the mixer's right-handed; flipping Z keeps right on the right.
void toMixer(Vec3 v, ALfloat* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

}  // namespace

struct Audio::Voice {
    ALuint source = 0;
    Sound clip;  ///< keeps the samples alive while they play
    Ref<AudioSource> owner;
    // Set once in `start`, so that an owner that has gone can be told from none at all: the first
    // ends the voice in `endFrame`, the second lets it play out.
    bool hasOwner = false;  ///< else it plays from `point`
    bool oneShot = false;
    float volumeScale = 1;
    Vec3 point;
    bool held = false;     ///< paused by its source
    bool started = false;  ///< handed to the mixer, which it waits for while paused

    // A waiting voice is in the initial state and a held one is paused, so neither counts as
    // finished. The device's context must be current.
    bool finished() const {
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return started && state == AL_STOPPED;
    }
};

struct Audio::Device {
    struct Buffer {
        std::weak_ptr<const Sound::Samples> samples;
        ALuint name = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  ///< set when the frames drive the mixing
    bool silent = false;                      ///< mixes, since clips must still end, and drops what it mixed
    std::vector<float> mixed;
    std::vector<float> scratch;

    // Ordered by rising id, so the first one-shot found is the oldest.
    std::map<VoiceId, Voice> voices;
    VoiceId lastVoice = 0;
    std::vector<ALuint> spareSources;
    // Keyed by the address of the samples; the weak pointer beside the name tells whether that
    // address still means the same clip.
    std::unordered_map<const Sound::Samples*, Buffer> buffers;
    int framesUntilPurge = framesBetweenPurges;

    // Also cleans up after a failed opening. Sources go before buffers, as a buffer in use cannot
    // be deleted, and the context before its device.
    ~Device() {
        if (context) {
            makeCurrent();
            for (auto& [id, voice] : voices) release(voice);
            alDeleteSources(static_cast<ALsizei>(spareSources.size()), spareSources.data());
            for (auto& [key, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool openLoopback() {
        const auto openLoop =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoop || !render) return false;
        device = openLoop(nullptr);
        if (!device) return false;
        // Has to match what `mix` expects: interleaved stereo floats.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     Sound::rate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
        context = alcCreateContext(device, attributes);
        return context != nullptr;
    }

    bool openDevice(const std::string& name) {
        device = openQuietly(name.empty() ? nullptr : name.c_str());
        if (!device) return false;
        const ALCint attributes[] = {ALC_FREQUENCY, Sound::rate, ALC_HRTF_SOFT, ALC_FALSE, 0};
        context = alcCreateContext(device, attributes);
        if (context) return true;
        // Cleared as well as closed, so that the destructor does not close it again.
        alcCloseDevice(std::exchange(device, nullptr));
        return false;
    }

    void makeCurrent() const {
        // The current context is shared by the whole process, so another `Audio` may have changed
        // it since the last call.
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // Uploads a clip's samples on first use and returns the same buffer while that clip lives. A
    // new entry has the name 0 and falls through to the upload.
    ALuint bufferFor(const Sound& clip) {
        Buffer& buffer = buffers[clip.data_.get()];
        if (buffer.name != 0 && buffer.samples.lock() == clip.data_) return buffer.name;
        // A clip that died left its address to this one.
        if (buffer.name != 0) alDeleteBuffers(1, &buffer.name);
        alGenBuffers(1, &buffer.name);
        const std::span<const std::int16_t> pcm = clip.pcm();
        alBufferData(buffer.name, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size_bytes()), Sound::rate);
        buffer.samples = clip.data_;
        return buffer.name;
    }

    /// Frees the buffers of clips that nobody holds. None is attached to a source, since voices hold their clips.
    void purge() {
        std::erase_if(buffers, [](auto& entry) {
            if (!entry.second.samples.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    ALuint takeSource() {
        if (!spareSources.empty()) {
            const ALuint source = spareSources.back();
            spareSources.pop_back();
            return source;
        }
        ALuint source = 0;
        // Clears any earlier error, so that the check below speaks only of `alGenSources`.
        alGetError();
        alGenSources(1, &source);
        return alGetError() == AL_NO_ERROR ? source : 0;
    }

    // Returns the source to the spares. The caller must then drop the voice, since its source may
    // be handed out again. The rewind comes first because a playing or paused source does not let
    // go of its buffer.
    void release(const Voice& voice) {
        alSourceRewind(voice.source);  // back to its initial state, ready to be used again
        alSourcei(voice.source, AL_BUFFER, 0);
        spareSources.push_back(voice.source);
    }

    void mix() {
        std::vector<float>& into = silent ? scratch : mixed;
        const std::size_t end = into.size();
        // Room for one frame in floats, while `render` counts stereo samples: 800 of those would
        // need 1600 floats.
        into.resize(end + std::size_t{samplesPerFrame} * 2);
        render(device, into.data() + end, samplesPerFrame);
        if (silent) {
            scratch.clear();
        } else if (mixed.size() > keptMixed) {
            // Drops the oldest samples. Both sizes are even, so the rest still begins with a left
            // one.
            mixed.erase(mixed.begin(), mixed.end() - static_cast<std::ptrdiff_t>(keptMixed));
        }
    }
};

Audio::Audio(World& world, const Options& options) : world_(world), device_(std::make_unique<Device>()) {
    const bool opened =
        options.output == Output::Memory ? device_->openLoopback() : device_->openDevice(options.device);
    if (!opened) {
        static bool warned = false;
        if (!std::exchange(warned, true)) log::notice("No sound device was found: the game goes on in silence.");
        // Replacing the device also closes whatever the failed attempt had opened.
        device_ = std::make_unique<Device>();
        device_->silent = true;
        if (!device_->openLoopback()) device_.reset();
    }
    if (!device_) return;
    device_->makeCurrent();
    // Gain falls as nearest / distance: with a nearest distance of 1, a sound 4 away plays at a
    // quarter, and from 500 on it stays at 1/500.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0);  // bullets outrun sound; a pitch bend on every pass would only confuse the ear
    placeListener();
}

Audio::~Audio() = default;

bool Audio::audible() const { return device_ && !device_->silent; }

void Audio::setVolume(float volume) {
    volume_ = clamp01(volume);
    if (device_) {
        device_->makeCurrent();
        alListenerf(AL_GAIN, volume_);
    }
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
    refresh();
}

void Audio::focusChanged(bool focused) {
    focused_ = focused;
    refresh();
}

void Audio::playAt(const Sound& clip, Vec3 position, float volume) {
    // Having no owner, the voice keeps this point and outlives any object.
    start(nullptr, clip, true, clamp01(volume), position);
}

std::vector<float> Audio::takeMixed() { return device_ ? std::exchange(device_->mixed, {}) : std::vector<float>{}; }

// Returns 0 when nothing was started. A main clip started during a pause still gets a voice, which
// `refresh` plays once the pause ends.
Audio::VoiceId Audio::start(AudioSource* owner, const Sound& clip, bool oneShot, float volumeScale, Vec3 point) {
    if (!device_ || !clip || (oneShot && (paused_ || !focused_))) return 0;
    device_->makeCurrent();
    auto& voices = device_->voices;
    // A new main clip can push out a one-shot too, but main clips are not pushed out: if they fill
    // all 64 places, the newcomer is refused.
    if (voices.size() >= maxVoices) {
        const auto oldest = std::ranges::find_if(voices, [](const auto& entry) { return entry.second.oneShot; });
        if (oldest == voices.end()) {
            log::warning("{} voices already play, so \"{}\" is not heard", maxVoices, clip.name());
            return 0;
        }
        device_->release(oldest->second);
        voices.erase(oldest);
    }
    const ALuint source = device_->takeSource();
    // After an eviction a spare source is at hand, so no one-shot is given up for nothing.
    if (source == 0) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(device_->bufferFor(clip)));

    // Incremented first, so ids begin at 1 and 0 stays free for no voice.
    const VoiceId id = ++device_->lastVoice;
    Voice& voice = voices[id];
    voice.source = source;
    voice.clip = clip;
    voice.owner = owner;
    voice.hasOwner = owner != nullptr;
    voice.oneShot = oneShot;
    voice.volumeScale = volumeScale;
    voice.point = point;
    // A reused source still carries its last voice's gain, pitch and position; this overwrites
    // them before it plays.
    refresh();
    return id;
}

bool Audio::playing(VoiceId id) const {
    if (!device_) return false;
    const auto voice = device_->voices.find(id);
    if (voice == device_->voices.end() || voice->second.held) return false;
    device_->makeCurrent();
    return !voice->second.finished();
}

void Audio::stop(VoiceId id) {
    if (!device_) return;
    const auto voice = device_->voices.find(id);
    // An id of 0 or of a voice already gone does nothing, so callers need not check first.
    if (voice == device_->voices.end()) return;
    device_->makeCurrent();
    device_->release(voice->second);
    device_->voices.erase(voice);
}

void Audio::stopVoicesOf(const AudioSource& owner) {
    if (!device_) return;
    device_->makeCurrent();
    std::erase_if(device_->voices, [&](auto& entry) {
        if (entry.second.owner.get() != &owner) return false;
        device_->release(entry.second);
        return true;
    });
}

void Audio::holdVoicesOf(const AudioSource& owner, bool held) {
    if (!device_) return;
    for (auto& [id, voice] : device_->voices) {
        // Marks only the voices that exist now; one started later is not held.
        if (voice.owner.get() == &owner) voice.held = held;
    }
    refresh();
}

void Audio::listen(AudioListener& listener, bool on) {
    // Removing it first keeps the list free of duplicates and moves a listener enabled again to
    // the end. When the last one leaves, the one before it hears again.
    std::erase(listeners_, &listener);
    if (on) listeners_.push_back(&listener);
}

// Expects the context to be current already.
void Audio::placeListener() {
    Vec3 position;
    Vec3 forward = axis::forward;
    Vec3 up = axis::up;
    if (!listeners_.empty()) {
        const Object& ears = listeners_.back()->object();
        position = ears.position();
        forward = ears.forward();
        up = ears.up();
    }
    ALfloat at[3];
    ALfloat orientation[6];
    toMixer(position, at);
    // OpenAL takes both directions in one array, forward first and then up.
    toMixer(forward, orientation);
    toMixer(up, orientation + 3);
    alListenerfv(AL_POSITION, at);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, volume_);
}

/// Hands every voice its source's settings and brings the mixer's state in line with the pauses.
void Audio::refresh() {
    if (!device_) return;
    device_->makeCurrent();
    for (auto& [id, voice] : device_->voices) {
        float gain = voice.volumeScale;
        float pitch = 1;
        bool loop = false;
        bool positioned = true;
        Vec3 position = voice.point;
        float nearest = 1;
        float farthest = 500;
        if (const AudioSource* owner = voice.owner.get()) {
            gain *= owner->mute ? 0 : clamp01(owner->volume);
            pitch = owner->pitch;
            // One-shots ignore the source's loop, or they would not end.
            loop = owner->loop && !voice.oneShot;
            positioned = owner->positioned;
            position = owner->object().position();
            // Kept above zero, since the distance model divides by it, and the farthest is kept no
            // smaller: 10 and 5 become 10 and 10.
            nearest = std::max(owner->minDistance, 0.01f);
            farthest = std::max(owner->maxDistance, nearest);
        }
        const ALuint source = voice.source;
        alSourcef(source, AL_GAIN, gain);
        // A pitch of 0 or less is sent as 1/64 merely to stay valid; `run` below holds the voice
        // still.
        alSourcef(source, AL_PITCH, std::clamp(pitch, lowestPitch, highestPitch));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Without a position the source sits on the listener itself and does not fade, so it
        // sounds the same wherever the listener goes.
        alSourcei(source, AL_SOURCE_RELATIVE, positioned ? AL_FALSE : AL_TRUE);
        ALfloat at[3] = {0, 0, 0};
        if (positioned) toMixer(position, at);
        alSourcefv(source, AL_POSITION, at);
        alSourcef(source, AL_REFERENCE_DISTANCE, nearest);
        alSourcef(source, AL_MAX_DISTANCE, farthest);
        alSourcef(source, AL_ROLLOFF_FACTOR, positioned ? 1.0f : 0.0f);

        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        const bool run = !voice.held && !paused_ && focused_ && pitch > 0;
        // Stopped is left out, or an ended clip would start over, and so is playing, since
        // `alSourcePlay` would rewind it. From paused it resumes where it was.
        if (run && (state == AL_INITIAL || state == AL_PAUSED)) {
            alSourcePlay(source);
            voice.started = true;
        } else if (!run && state == AL_PLAYING) {
            alSourcePause(source);
        }
    }
}

void Audio::endFrame() {
    if (!device_) return;
    device_->makeCurrent();
    placeListener();
    refresh();
    if (device_->render) device_->mix();
    // Comes after the mixing, so a clip that ended within this frame is collected at once.
    std::erase_if(device_->voices, [this](auto& entry) {
        const bool over = entry.second.finished() || (entry.second.hasOwner && !entry.second.owner);
        if (over) device_->release(entry.second);
        return over;
    });
    // Runs after finished voices are gone, since their clips keep samples alive and would hold
    // back the buffers.
    if (--device_->framesUntilPurge <= 0) {
        device_->framesUntilPurge = framesBetweenPurges;
        device_->purge();
    }
}

}  // namespace vx
