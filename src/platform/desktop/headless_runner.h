#pragma once

#include <cstdint>
#include <functional>

#include "platform/desktop/game_loop.h"

namespace vx {

/// The main loop without a window, for the simulated player and the bench: the same turns as the window's, one frame
/// each, as fast as the machine runs them. Full screen is granted at once, since no window can refuse it.
class HeadlessRunner {
public:
    /// `screen`, if given, is shown every frame (to draw pictures off screen); it must outlive the runner.
    explicit HeadlessRunner(World& world, Screen* screen = nullptr);

    /// Runs `frames` turns of the loop. A turn while the focus is lost runs no frame.
    void step(int frames = 1);
    /// Steps until `done` holds, for at most `limit` turns; whether it held.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, std::int64_t limit);

private:
    Screen none_;
    double now_ = 0;  ///< seconds of the loop's clock, a frame a turn
    GameLoop loop_;
};

}  // namespace vx
