#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/base/math.h"

namespace vx {

class World;

/// Hands the window system's events to the game: real touches, the mouse as a finger, keys by name, the wheel and
/// the right button to `Input`; window sizes to `Display`; F11 to a full-screen request; losing the focus to the
/// application's pause, with every held input let go; closing the window to a quit.
class WindowEvents {
public:
    /// Starts the window system's event queue if nothing has yet.
    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    /// Handles every event that is waiting.
    void pump(World& world);
    /// Reads mouse positions in the pixels of this window, which a dense screen has more of than points.
    void followWindow(std::uint32_t windowId);
    /// Waits up to `seconds` for an event, without handling it.
    void wait(double seconds);

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the comparison that the compiler writes
        auto operator<=>(const Finger&) const = default;
    };
    int fingerId(Finger finger);
    /// The application's pause: everything held is let go.
    void letGo(World& world);

    std::map<Finger, int> fingers_;  ///< the window system's finger ids to small ones of our own
    Vec2 pixelsPerPoint_{1};         ///< drawable pixels for each unit of the window's mouse coordinates
};

}  // namespace vx
