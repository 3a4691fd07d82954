/*
 * Turns a source's requests into calls on the world's `Audio`, keeping the id of the main voice
 * only; one-shots keep none, so stopping and pausing find voices by their owner.
 */
#include "platform/audio/audio_source.h"

namespace vx {

void AudioSource::play() {
    // A source that is switched off plays nothing, as it would stop at once anyway.
    if (!enabled() || !object().activeInScene()) return;
    Audio& audio = service<Audio>();
    // Without this the old main clip would play on with its id lost, overlapping the new one.
    audio.stop(main_);
    main_ = audio.start(this, clip, false, 1);
}

void AudioSource::stop() {
    service<Audio>().stopVoicesOf(*this);
    main_ = 0;
}

void AudioSource::pause() { service<Audio>().holdVoicesOf(*this, true); }
void AudioSource::resume() { service<Audio>().holdVoicesOf(*this, false); }
bool AudioSource::playing() const { return main_ != 0 && service<Audio>().playing(main_); }

void AudioSource::playOneShot(const Sound& sound, float volumeScale) {
    if (!enabled() || !object().activeInScene()) return;
    service<Audio>().start(this, sound, true, clamp01(volumeScale));
}

void AudioSource::onEnabled() {
    if (playOnEnable && clip) play();
}

void AudioSource::onDisabled() {
    if (Audio* audio = world().findService<Audio>()) audio->stopVoicesOf(*this);
    main_ = 0;
}

}  // namespace vx
