/*
 * Owns the window's device and renderer, and connects them to the world. Construction opens the
 * window first and then copies what the device reports into the world's services; after that, each
 * present draws the world with the interface's draw list and swaps the buffers.
 */
#include "platform/desktop/window_screen.h"

#include "platform/base/log.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/sdk/system_info.h"
#include "platform/ui/ui.h"

namespace vx {

WindowScreen::WindowScreen(World& world, const LaunchOptions& options)
    : device_(std::make_unique<GraphicsDevice>(WindowOptions{
          .size = {options.width, options.height},
          .fullscreen = options.fullscreen,
      })),
      renderer_(std::make_unique<Renderer>(*device_)) {
    Display& display = world.service<Display>();
    // The size and mode are read back from the device, as they may differ from those asked for.
    display.setSize(device_->drawableSize());
    display.setFullscreen(device_->fullscreen());
    events_.followWindow(device_->windowId());
    world.service<SystemInfo>().graphicsName = device_->rendererName();
}

// Defined here, where GraphicsDevice and Renderer are complete types, as unique_ptr needs to
// delete them.
WindowScreen::~WindowScreen() = default;

void WindowScreen::present(World& world) {
    renderer_->draw(world, world.service<Ui>().drawList());
    device_->swap();
}

bool WindowScreen::setFullscreen(bool on) {
    try {
        device_->setFullscreen(on);
    } catch (const std::exception& error) {
        log::warning("{}", error.what());
    }
    // The device's real mode decides the result, whether or not it threw; on false the game loop
    // drops the request.
    return device_->fullscreen() == on;
}

}  // namespace vx
