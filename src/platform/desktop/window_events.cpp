/*
 * Drains SDL's event queue once a turn and translates each event into calls on the world and its
 * Input and Display services. Mouse positions arrive in window units and touches as fractions of
 * the window; both leave here in drawable pixels, so the scale and the display's size have to
 * follow each resize. Fingers get small ids that are held from their first event until their lift,
 * or until the focus goes.
 */
#include "platform/desktop/window_events.h"

#include <algorithm>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

// Touches come from the touch screen alone: SDL is not to turn them into mouse clicks too, nor clicks into touches.
void keepFingersAndMouseApart() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

/// The size in drawable pixels of a window `points` in size, as far as the window system tells.
Vec2 pixelsOf(std::uint32_t windowId, Vec2 points) {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        if (width > 0 && height > 0) return {width, height};
    }
    // With an unknown window or no size reported, points pass for pixels and the scale comes out
    // as 1.
    return points;
}

}  // namespace

void WindowEvents::followWindow(std::uint32_t windowId) {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // At least one point a side, since the next line divides by it.
        const Vec2 points = glm::max(Vec2{width, height}, Vec2{1});
        pixelsPerPoint_ = pixelsOf(windowId, points) / points;
    }
}

WindowEvents::WindowEvents() {
    keepFingersAndMouseApart();
    // SDL counts the starts of a subsystem, so the quit in the destructor undoes only this one.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

WindowEvents::~WindowEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

// Gives a finger the id it already holds, or a new one. With 1, 2 and 3 held, lifting 2 makes the
// next new finger 2 again, not 4.
int WindowEvents::fingerId(Finger finger) {
    if (const auto known = fingers_.find(finger); known != fingers_.end()) return known->second;
    // The smallest id that no finger holds, as a phone numbers its touches.
    int id = 1;
    while (std::ranges::any_of(fingers_, [id](const auto& each) { return each.second == id; })) ++id;
    return fingers_[finger] = id;
}

void WindowEvents::letGo(World& world) {
    // This only queues the release; held touches and keys change when Input next begins a frame.
    // Events queued earlier are still applied before it.
    world.service<Input>().releaseAll();
    fingers_.clear();  // their lifts may never come
    world.setFocus(false);
}

// With no event to fill in, SDL leaves the one that ended the wait in the queue, where pump will
// find it. SDL takes whole milliseconds, so 0.1 s is 100.
void WindowEvents::wait(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void WindowEvents::pump(World& world) {
    Input& input = world.service<Input>();
    Display& display = world.service<Display>();
    // On a window of 1280 points and 2560 pixels the scale is 2, so a mouse at x = 100 is at pixel
    // 200.
    const auto mousePosition = [&](int x, int y) { return Vec2{x, y} * pixelsPerPoint_; };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: world.quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: letGo(world); break;
            case SDL_APP_DIDENTERFOREGROUND: world.setFocus(true); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: letGo(world); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: world.setFocus(true); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // The game lays out in drawable pixels, which a high-density screen has more of than points.
                        const Vec2 points = glm::max(Vec2{event.window.data1, event.window.data2}, Vec2{1});
                        const Vec2 pixels = pixelsOf(event.window.windowID, points);
                        // The scale changes together with the size, as the window may have moved
                        // to a screen of another density.
                        pixelsPerPoint_ = pixels / points;
                        display.setSize(pixels);
                        break;
                    }
                    default: break;
                }
                break;

            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Repeats of a held key are dropped; otherwise holding F11 would keep flipping the
                // full-screen request.
                if (event.key.repeat) break;
                const bool down = event.type == SDL_KEYDOWN;
                // The name comes from the key's symbol, not its place on the board, so it follows
                // the keyboard layout. Keys without an entry in Input's table are ignored.
                const std::optional<Key> key = keyNamed(SDL_GetKeyName(event.key.keysym.sym));
                if (!key) break;
                // This only records a wish: the game loop compares it with the present mode after
                // the pump and switches the window then.
                if (down && *key == Key::F11) display.requestFullscreen(!display.wantsFullscreen());
                down ? input.keyDown(*key) : input.keyUp(*key);
                break;
            }

            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // A click that SDL derived from a touch is skipped, since the finger events
                // already report that touch.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                const Vec2 at = mousePosition(event.button.x, event.button.y);
                // Sent ahead of the button, because the secondary button's event carries no
                // position of its own.
                input.pointerMoved(at);
                if (event.button.button == SDL_BUTTON_LEFT) {
                    down ? input.fingerDown(Input::mouseFinger, at) : input.fingerUp(Input::mouseFinger, at);
                } else if (event.button.button == SDL_BUTTON_RIGHT) {
                    input.secondaryButton(down);
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vec2 at = mousePosition(event.motion.x, event.motion.y);
                input.pointerMoved(at);
                // The mouse counts as a finger only while its left button is held; otherwise it
                // just moves the pointer.
                if (event.motion.state & SDL_BUTTON_LMASK) input.fingerMoved(Input::mouseFinger, at);
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel reports its values with the sign reversed, so this turns them
                // back.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.wheel(event.wheel.preciseY * flip);
                break;
            }

            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions come as fractions of the window.
                const Vec2 at = Vec2{event.tfinger.x, event.tfinger.y} * display.size();
                const Finger finger{event.tfinger.touchId, event.tfinger.fingerId};
                // After letGo, a finger still on the glass gets a fresh id with its next motion or
                // lift; Input ignores these, having no live touch of that id.
                const int id = fingerId(finger);
                if (event.type == SDL_FINGERDOWN) {
                    input.fingerDown(id, at);
                } else if (event.type == SDL_FINGERMOTION) {
                    input.fingerMoved(id, at);
                } else {
                    input.fingerUp(id, at);
                    // Erased only after the lift is sent with its id. A new finger may then take
                    // the id within the same frame, and Input holds that press back until the
                    // next.
                    fingers_.erase(finger);
                }
                break;
            }
            default: break;
        }
    }
}

}  // namespace vx
