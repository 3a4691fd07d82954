/*
 * Checks how window system events become input, display and world state. The static helpers build
 * SDL events, and `deliver` pushes them into SDL's queue, has `WindowEvents` pump them into the
 * world and steps one frame, because input shows up with the next frame. Events given to one
 * `deliver` therefore belong to the same frame, and a sequence of phases needs one call for each.
 */
#include "platform/desktop/window_events.h"

#include <SDL2/SDL.h>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// Feeds made-up window system events through the real queue, with no window open.
class WindowEventsTest : public WorldTest {
protected:
    // Fingers arrive as fractions of the window, so the size has to be known before they can
    // become pixels. Unequal sides would reveal a mixed-up width and height.
    void SetUp() override { world.service<Display>().setSize({1000, 500}); }

    /// Queues the events, hands them over, and runs the frame that sees them.
    void deliver(std::initializer_list<SDL_Event> events) {
        // Takes each event by value because the list is constant and the timestamp has to be
        // written.
        for (SDL_Event event : events) {
            event.common.timestamp = SDL_GetTicks();
            // Leaves only this helper when it fails; the test itself goes on and may report
            // further failures.
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        events_.pump(world);
        step();
    }

    static SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // The members of the event share their storage, so this assignment also writes over the
        // type, which must be given again. Fields not named become zero.
        event.button = {.type = event.type, .which = which, .button = button, .x = x, .y = y};
        return event;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 buttons) {
        SDL_Event event{};
        event.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y};
        return event;
    }
    // SDL gives `x` and `y` as fractions from 0 to 1, unlike the mouse's pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y};
        return event;
    }
    static SDL_Event key(bool down, SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.key = {.type = Uint32(down ? SDL_KEYDOWN : SDL_KEYUP), .repeat = Uint8(repeat)};
        // Set after the assignment above, which clears the whole key event.
        event.key.keysym.sym = code;
        return event;
    }
    static SDL_Event window(Uint8 what, int width = 0, int height = 0) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height};
        return event;
    }

    Input& input = world.service<Input>();
    WindowEvents events_;
};

TEST_F(WindowEventsTest, TheLeftButtonIsAFingerAndTheRightOneIsNot) {
    deliver({mouseMotion(10, 20, 0)});
    EXPECT_TRUE(input.touches().empty()) << "a mouse that moves unpressed is no finger";
    EXPECT_EQ(input.pointer(), Vec2(10, 20));

    deliver({mouseButton(true, 100, 200)});
    ASSERT_NE(input.touch(Input::mouseFinger), nullptr);
    EXPECT_EQ(input.touch(Input::mouseFinger)->phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(Input::mouseFinger)->position, Vec2(100, 200));

    deliver({mouseMotion(130, 240, SDL_BUTTON_LMASK)});
    EXPECT_EQ(input.touch(Input::mouseFinger)->phase, TouchPhase::Moved);
    // From (100, 200) to (130, 240), counted from where the button went down.
    EXPECT_EQ(input.touch(Input::mouseFinger)->delta, Vec2(30, 40));

    deliver({mouseButton(false, 130, 240), mouseButton(true, 130, 240, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(input.touch(Input::mouseFinger)->phase, TouchPhase::Ended);
    EXPECT_TRUE(input.secondaryPressed());

    // SDL can report a touch a second time as a mouse click, marked by this id. If such clicks
    // counted, one touch would put down two fingers.
    deliver({mouseButton(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(input.touch(Input::mouseFinger), nullptr) << "a click that a touch made up is not a second finger";
}

TEST_F(WindowEventsTest, TouchesAreFingersInWindowPixelsWithSmallReusedIds) {
    // The system's ids 71 and 99 become 1 and 2, in order of arrival. In a window of 1000 by 500,
    // (0.5, 0.5) is (500, 250) and (0.1, 0.2) is (100, 100).
    deliver({finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 99, 0.1f, 0.2f)});
    ASSERT_EQ(input.touches().size(), 2U);
    EXPECT_EQ(input.touch(1)->position, Vec2(500, 250));
    EXPECT_EQ(input.touch(2)->position, Vec2(100, 100));

    deliver({finger(SDL_FINGERMOTION, 99, 0.2f, 0.2f), finger(SDL_FINGERUP, 71, 0.5f, 0.5f)});
    EXPECT_EQ(input.touch(2)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Ended);

    // The finger that had id 1 ended a frame ago, so the id is free again, while id 2 is still
    // down.
    deliver({finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f)});
    ASSERT_NE(input.touch(1), nullptr) << "the freed id is the new finger's";
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(Input::mouseFinger), nullptr);
}

TEST_F(WindowEventsTest, KeysGoByNameAndRepeatsAreNotPresses) {
    deliver({key(true, SDLK_SPACE), key(true, SDLK_LSHIFT), key(true, SDLK_F5)});
    EXPECT_TRUE(input.pressed(Key::Space));
    EXPECT_TRUE(input.pressed(Key::LeftShift));

    // The system repeats a key that is held down. Taking that for a new press would fire an action
    // again and again.
    deliver({key(true, SDLK_SPACE, true)});
    EXPECT_TRUE(input.held(Key::Space));
    EXPECT_FALSE(input.pressed(Key::Space));

    deliver({key(false, SDLK_SPACE)});
    EXPECT_TRUE(input.released(Key::Space));
}

TEST_F(WindowEventsTest, F11AsksForFullScreenAndAgainForTheWindow) {
    Display& display = world.service<Display>();
    // The key only files a request. The release in the same delivery makes the later F11 a new
    // press.
    deliver({key(true, SDLK_F11), key(false, SDLK_F11)});
    EXPECT_TRUE(display.wantsFullscreen());
    // Stands in for the game loop, which would grant the request. The next press asks for the
    // opposite of the state the display is in.
    display.setFullscreen(true);
    deliver({key(true, SDLK_F11)});
    EXPECT_FALSE(display.wantsFullscreen());
}

TEST_F(WindowEventsTest, WheelResizeAndQuit) {
    SDL_Event wheel{};
    // A flipped wheel reports its movement with the sign reversed, so -2 has to be read as +2
    // notches.
    wheel.wheel = {.type = SDL_MOUSEWHEEL, .y = -2, .direction = SDL_MOUSEWHEEL_FLIPPED, .preciseY = -2};
    deliver({wheel, window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 900)});
    EXPECT_FLOAT_EQ(input.wheelNotches(), 2);
    EXPECT_EQ(world.service<Display>().size(), Vec2(1600, 900));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    deliver({quit});
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(WindowEventsTest, LosingTheFocusPausesAndLetsGoOfEverything) {
    // Puts down one of each kind that can get stuck: a key, the mouse finger, a touch and the
    // right button. Their releases go to another window once the focus is gone.
    deliver({key(true, SDLK_w), mouseButton(true, 300, 300), finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f),
             mouseButton(true, 300, 300, SDL_BUTTON_RIGHT)});
    ASSERT_TRUE(input.held(Key::W));
    const std::int64_t frame = world.time().frame();

    deliver({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(world.focused());
    // `deliver` did step, but a world without focus doesn't advance its frame.
    EXPECT_EQ(world.time().frame(), frame) << "the game holds";

    deliver({window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    // The first frame after the return still shows the touches as cancelled; they are gone in the
    // one after it.
    step();
    EXPECT_TRUE(world.focused());
    EXPECT_FALSE(input.held(Key::W));
    EXPECT_FALSE(input.secondaryHeld());
    EXPECT_TRUE(input.touches().empty());
}

}  // namespace
}  // namespace vx
