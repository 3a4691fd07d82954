#pragma once

namespace vx {

/// Decides, from the real time that has passed, how many fixed frames to run and whether to draw a picture.
/// The game advances 1/60 s a frame on every display, so a fast display shows each picture for more than one refresh
/// and a slow renderer runs several frames for each picture it draws. Catch-up is bounded: after a stall (a debugger, a
/// swap that hung) the lag is forgotten, and the game loses that time instead of racing through it.
class FramePacer {
public:
    static constexpr double frameLength = 1.0 / 60;  ///< seconds of real time
    static constexpr int maxCatchUp = 6;             ///< frames run for one picture at most: a 10 Hz renderer

    struct Plan {
        int frames = 0;
        bool draw = false;  ///< there is a new frame to show
    };

    /// `now` is seconds on a steady clock.
    Plan advance(double now);
    /// Forgets the time since the last frame, as after the focus comes back.
    void resync(double now) { due_ = now; }
    /// Seconds until the next frame is due; 0 when it is late already.
    double untilNext(double now) const { return started() && due_ > now ? due_ - now : 0; }

private:
    bool started() const { return due_ >= 0; }

    double due_ = -1;  ///< when the next frame falls due
};

}  // namespace vx
