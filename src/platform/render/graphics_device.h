#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace vx {

/// The machine cannot draw: no display, or no OpenGL ES 3.0. The message is one line for the player; the program
/// prints it and exits with a non-zero status.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Vexmoor Arena";
    Vec2 size{1280, 720};  ///< in pixels
    bool hidden = false;   ///< for drawing with no one watching: tests, playtest shots, the bench
    bool fullscreen = false;
};

/// The window and its OpenGL ES 3.0 context, made current on the calling thread, which is then the only one that may
/// draw. Opening a second one is an error: the game has one screen.
class GraphicsDevice {
public:
    /// Throws `GraphicsError` when there is no display or no OpenGL ES 3.0.
    explicit GraphicsDevice(const WindowOptions& options);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Shows what was drawn since the last swap. Waits for the display's refresh when it is visible.
    void swap();
    /// In pixels, which on a dense screen are more than the window's size in points.
    Vec2 drawableSize() const;
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    /// The window system's number for the window, by which its events are told apart.
    std::uint32_t windowId() const;
    /// What the driver calls itself, for the device information and the log.
    const std::string& rendererName() const { return rendererName_; }

    /// The picture drawn into the window since the last swap, rows from the top.
    Image readPixels() const;

private:
    struct Window;
    std::unique_ptr<Window> window_;
    std::string rendererName_;
    bool fullscreen_ = false;
};

}  // namespace vx
