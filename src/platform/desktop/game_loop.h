#pragma once

#include <functional>

#include "platform/desktop/frame_pacer.h"

namespace vx {

class World;

/// Where the frames of a run are shown: a window with its GL context, or nothing at all.
class Screen {
public:
    virtual ~Screen() = default;

    /// Hands what the player did since the last call to the world's input.
    virtual void pumpEvents(World& /*world*/) {}
    /// Draws the world as it stands and shows the picture.
    virtual void present(World& /*world*/) {}
    /// Turns full screen on or off; false if the window system refused.
    virtual bool setFullscreen(bool /*on*/) { return true; }
    /// Waits for the window system while the game holds (focus lost), at most `seconds`.
    virtual void idle(double /*seconds*/) {}
};

/// The desktop's main loop: events, then as many fixed frames as real time asks for, then a picture when there is
/// a new frame to show, until the world asks to quit.
class GameLoop {
public:
    using Clock = std::function<double()>;      ///< seconds on a steady clock
    using Sleep = std::function<void(double)>;  ///< seconds

    /// The real clock and a real sleep, unless a test passes its own.
    GameLoop(World& world, Screen& screen, Clock clock = {}, Sleep sleep = {});

    /// Loops until the world asks to quit.
    void run();
    /// One turn of the loop: events, due frames, a picture, then a wait for the next frame.
    void turn();

    std::int64_t pictures() const { return pictures_; }

private:
    void followDisplay();

    World& world_;
    Screen& screen_;
    Clock clock_;
    Sleep sleep_;
    FramePacer pacer_;
    bool wasFocused_ = true;
    std::int64_t pictures_ = 0;
};

}  // namespace vx
