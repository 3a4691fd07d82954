#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace vx {

/// Plays clips from its object: a main clip that can loop, pause and be asked whether it still plays, and one-shots
/// over it. Its settings are read again every frame, so that a pitch or volume set while a clip plays bends it, and
/// its one-shots follow them too. Disabling it, deactivating its object or destroying it stops everything it plays.
class AudioSource : public Component {
public:
    Sound clip;
    float volume = 1;  ///< 0 to 1
    float pitch = 1;   ///< speed and pitch together: 0.5 is an octave lower and twice as long; 0 or less holds still
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;  ///< plays `clip` whenever the source comes alive, on creation too
    /// Heard from the object's position, at full volume up to `minDistance` and fading to `maxDistance`, where it
    /// keeps its last level; otherwise heard the same everywhere, as music and the interface are.
    bool positioned = false;
    float minDistance = 1;
    float maxDistance = 500;

    /// Plays `clip` from its beginning, in place of what the main clip was playing.
    void play();
    /// Stops the main clip and the one-shots.
    void stop();
    /// Holds the main clip and the one-shots where they are; `resume` goes on from there.
    void pause();
    void resume();
    /// True while the main clip is running its course: not once it ended, stopped or paused here, but still while the
    /// listener's pause holds it.
    bool playing() const;
    /// Plays `sound` once over whatever plays, at `volumeScale` times the source's volume.
    void playOneShot(const Sound& sound, float volumeScale = 1);

private:
    void onEnabled() override;
    void onDisabled() override;

    Audio::VoiceId main_ = 0;
};

/// The ears of the scene, on its camera. The one enabled last hears; with none, the world is heard from its origin,
/// facing forward.
class AudioListener : public Component {
private:
    void onEnabled() override { service<Audio>().listen(*this, true); }
    void onDisabled() override {
        if (Audio* audio = world().findService<Audio>()) audio->listen(*this, false);
    }
};

}  // namespace vx
