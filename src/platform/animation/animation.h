#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/clip_events.h"
#include "platform/scene/component.h"

namespace vx {

class PoseMixer;

/// Where one clip of an `Animation` stands: its time, its pace and how much of the pose it makes.
class ClipState {
public:
    float speed = 1;  ///< 1 plays at the clip's own pace; below 0 plays it backwards

    const std::string& name() const { return clip_->name(); }
    const Clip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }
    bool playing() const { return playing_; }
    float weight() const { return weight_; }

    /// Seconds since the start. It counts on past the length for a looping clip, and stays at the length once a clip
    /// that plays once has ended, until the next fresh play rewinds it.
    float time() const { return static_cast<float>(time_); }
    /// The time over the length: 1 at the end of a clip that plays once, 2.5 halfway through the third loop.
    float normalizedTime() const { return static_cast<float>(time_ / clip_->length()); }
    void setNormalizedTime(float share) { time_ = static_cast<double>(share) * clip_->length(); }

private:
    friend class Animation;

    ClipPtr clip_;
    int binding_ = -1;
    double time_ = 0;  ///< in double, so that 60 frames make a second exactly
    float weight_ = 0;
    float fadeTo_ = 0;
    float fadeRate_ = 0;  ///< weight a second; 0 jumps
    bool playing_ = false;
};

/// Plays named clips on an object and the objects below it: play, cross-fade, queue, stop.
/// A fresh play rewinds a clip; playing one that already plays leaves it where it is.
class Animation : public Component {
public:
    bool unscaled = false;          ///< runs on real time, so that it goes on while the game stands still
    bool playAutomatically = true;  ///< plays the default clip when it starts
    ClipEvents events;

    /// Adds a clip under its name; the first one added is the default clip.
    Animation& add(ClipPtr clip);
    bool has(std::string_view name) const;
    /// An error if there is no such clip.
    ClipState& operator[](std::string_view name);
    const ClipState& operator[](std::string_view name) const;

    /// The default clip, which `play()` plays.
    const std::string& clip() const { return defaultClip_; }
    void setClip(std::string_view name);

    /// Plays the clip at full weight and stops all others.
    void play(std::string_view name);
    void play() { play(defaultClip_); }
    /// Fades the clip in and all others out over `fade`; those stop once faded.
    void crossFade(std::string_view name, Seconds fade = 0.3s);
    /// Plays the clip once everything that plays now has reached its end, fading it in over `fade`.
    void playQueued(std::string_view name, Seconds fade = 0s);
    void stop();
    void stop(std::string_view name);

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    Animation();
    ~Animation() override;

private:
    void created() override;
    void start() override;
    void animate() override;

    ClipState* find(std::string_view name);
    ClipState& need(std::string_view name);
    void begin(ClipState& state, float weight);
    void fade(ClipState& state, float to, Seconds over);
    void startQueued();

    std::vector<std::unique_ptr<ClipState>> states_;
    std::string defaultClip_;
    std::unique_ptr<PoseMixer> mixer_;
    struct Queued {
        ClipState* state;
        Seconds fade;
    };
    std::deque<Queued> queue_;
};

}  // namespace vx
