#pragma once

#include <memory>

#include "platform/desktop/command_line.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/window_events.h"

namespace vx {

class GraphicsDevice;
class Renderer;

/// The game's window: what the player does in it goes to the world, and each new frame is drawn into it.
class WindowScreen : public Screen {
public:
    /// Opens the window at the size and mode that the player asked for, and tells the world's display.
    /// Throws `GraphicsError` when the machine cannot draw.
    WindowScreen(World& world, const LaunchOptions& options);
    ~WindowScreen() override;

    void pumpEvents(World& world) override { events_.pump(world); }
    void present(World& world) override;
    bool setFullscreen(bool on) override;
    void idle(double seconds) override { events_.wait(seconds); }

private:
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<Renderer> renderer_;  ///< lives no longer than the device
    WindowEvents events_;
};

}  // namespace vx
