#pragma once

#include "platform/animation/ease.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace vx {

/// A tween set up on an object, that plays when the component is enabled: a door that swings open, a muzzle flash
/// that grows, a hint that slides to and fro. Played once, it disables itself at the end; enabled again, it plays
/// again from the start, unless it was turned round to play back from where it stands.
class Tweener : public Component {
public:
    enum class Property : std::uint8_t { Position, Rotation, Scale };  ///< all local; rotation in Euler degrees
    enum class Style : std::uint8_t { Once, Loop, PingPong };

    Property property = Property::Position;
    Vec3 from;
    Vec3 to;
    Seconds duration = 1s;
    Seconds delay = 0s;  ///< before each play from the start
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool unscaled = false;  ///< runs on real time, so that it goes on while the game stands still
    Signal<> finished;      ///< at the end of a play, forward or back

    void playForward() { play(true); }
    /// Plays back towards `from`, from wherever it stands.
    void playReverse() { play(false); }
    /// How far it stands from `from` (0) to `to` (1), before easing.
    float factor() const { return factor_; }
    /// Sets the object at that point.
    void setFactor(float factor);
    bool forward() const { return forward_; }

private:
    void onEnabled() override { rewind_ = true; }
    void animate() override;
    void play(bool forward);
    void apply();

    float factor_ = 0;
    float waited_ = 0;  ///< of the delay, in seconds
    bool forward_ = true;
    bool rewind_ = true;  ///< at the first frame of a play, to start over if it stands at its end
};

}  // namespace vx
