/*
 * Opens the game's single SDL window with an OpenGL ES 3 context, shows finished frames and reads
 * them back as images. The constructor goes from hints to video, attributes, window and context,
 * and throws a `GraphicsError` at the first step that fails. What it had created by then is
 * released by `Window`, and the later methods rely on both handles being set.
 */
#include "platform/render/graphics_device.h"

#include <cstring>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/base/log.h"

namespace vx {

struct GraphicsDevice::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // The context goes before the window it draws to; either is null if the constructor threw
    // before creating it.
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

bool opened = false;  ///< the game has one screen, and its context belongs to one thread

}  // namespace

GraphicsDevice::GraphicsDevice(const WindowOptions& options) : window_(std::make_unique<Window>()) {
    if (opened) throw GraphicsError("the window is already open");
    // Without this SDL would leave the screen saver off, and on X11 it would take GLX, which offers ES contexts less
    // reliably than EGL does.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(fmt::format("no display to draw on ({})", SDL_GetError()));
    }
    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // The bitwise or binds tighter than the conditional, so only a visible window is resizable.
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto size = glm::ivec2(glm::max(options.size, Vec2{1}));
    window_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_->window) throw GraphicsError(fmt::format("cannot open a window ({})", SDL_GetError()));
    window_->context = SDL_GL_CreateContext(window_->window);
    if (!window_->context) {
        throw GraphicsError(fmt::format("OpenGL ES 3.0 is not available on this machine ({})", SDL_GetError()));
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A context may come with another version than the one asked for, so the driver's own text
    // decides: any 3.x passes, such as "OpenGL ES 3.2", while desktop GL does not.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        throw GraphicsError(fmt::format("OpenGL ES 3.0 is not available on this machine (the driver offers {})",
                                        version ? version : "nothing"));
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rendererName_ = renderer ? renderer : "unknown";
    // A hidden window is drawn as fast as it can; a visible one keeps to the display.
    SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    fullscreen_ = options.fullscreen;
    // Set only after the checks that throw: a constructor that throws never runs the destructor
    // that clears this, so setting it earlier would block another attempt.
    opened = true;
    log::info("drawing with {} ({})", rendererName_, version);
}

GraphicsDevice::~GraphicsDevice() {
    window_.reset();
    opened = false;
}

void GraphicsDevice::swap() { SDL_GL_SwapWindow(window_->window); }

// In pixels, which can outnumber the window's own units on a high-density display, and at least 1
// each way.
Vec2 GraphicsDevice::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_->window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void GraphicsDevice::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    // On failure `fullscreen_` keeps its old value, so the same request can be made again.
    if (SDL_SetWindowFullscreen(window_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning("cannot change to {} ({})", on ? "full screen" : "a window", SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

std::uint32_t GraphicsDevice::windowId() const { return SDL_GetWindowID(window_->window); }

// Call it before `swap`, after which the back buffer's contents are undefined. It leaves
// framebuffer 0 bound for reading.
Image GraphicsDevice::readPixels() const {
    const auto size = glm::ivec2(drawableSize());
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The framebuffer's rows run from the bottom, an image's from the top.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> swapped(row);
    // Rows trade places from the outside in: of five, 0 swaps with 4 and 1 with 3, while the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* top = image.at(0, y);
        std::uint8_t* bottom = image.at(0, size.y - 1 - y);
        std::memcpy(swapped.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swapped.data(), row);
    }
    // Drawing may leave any alpha in the framebuffer, so every fourth byte is made opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace vx
