/*
 * Checks how raw input events turn into the state that game code reads in a frame. Calls such as
 * `fingerDown`, `keyDown` or `setButton` only queue a change, and the next `step` applies it, so
 * each test alternates between sending events and stepping. States such as began, pressed and
 * released last one frame. When a press and its release arrive together, they are spread over two
 * frames so that neither is lost.
 */
#include "platform/input/input.h"

#include "support/world_test.h"

namespace vx {
namespace {

class InputTest : public WorldTest {
protected:
    Input& input = world.service<Input>();
    VirtualInput& virtualInput = world.service<VirtualInput>();
};

// Follows one finger from down to gone. The id is the caller's, and the finger is found under it
// until the frame after it ended.
TEST_F(InputTest, AFingerGoesThroughItsPhasesOneFrameEach) {
    input.fingerDown(3, {10, 20});
    EXPECT_TRUE(input.touches().empty()) << "events wait for the next frame";
    step();
    ASSERT_NE(input.touch(3), nullptr);
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Began);

    input.fingerMoved(3, {14, 20});
    // Two moves before one step: from (10, 20) to (18, 26) the delta is (8, 6), not the (4, 6) of
    // the last move alone. The start stays where the finger went down.
    input.fingerMoved(3, {18, 26});
    step();
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(3)->delta, Vec2(8, 6)) << "moves within one frame add up";
    EXPECT_EQ(input.touch(3)->start, Vec2(10, 20));

    // A frame without events must reset the delta, or a finger at rest would seem to go on moving.
    step();
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(3)->delta, Vec2(0, 0));

    input.fingerUp(3, {18, 26});
    step();
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Ended);
    // The ended finger stays listed for one frame so that game code can react to it, then its
    // entry goes.
    step();
    EXPECT_EQ(input.touch(3), nullptr);
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenDownThenUp) {
    input.fingerDown(1, {5, 5});
    input.fingerUp(1, {5, 5});
    input.keyDown(Key::Space);
    input.keyUp(Key::Space);
    // Applies the press and holds the release back. Applying both at once would leave nothing
    // down, and the tap would go unnoticed.
    step();
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Began);
    EXPECT_TRUE(input.pressed(Key::Space));
    step();
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Ended);
    EXPECT_TRUE(input.released(Key::Space));
    EXPECT_FALSE(input.held(Key::Space));
    step();
    EXPECT_EQ(input.touch(1), nullptr);
    EXPECT_FALSE(input.released(Key::Space));
}

TEST_F(InputTest, TwoFingersAreIndependent) {
    input.fingerDown(1, {100, 100});
    input.fingerDown(2, {900, 500});
    step();
    input.fingerUp(1, {100, 100});
    input.fingerMoved(2, {950, 500});
    step();
    // The ended finger still counts among the two touches in this frame.
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(2)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches().size(), 2U);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input.fingerDown(Input::mouseFinger, {40, 50});
    input.keyDown(Key::W);
    input.secondaryButton(true);
    step();
    EXPECT_EQ(input.pointer(), Vec2(40, 50)) << "the mouse finger moves the pointer";
    EXPECT_TRUE(input.secondaryPressed());

    world.setFocus(false);
    // The focus returns before a frame has run. The loss must still let go of everything, as
    // releases in between may have been missed.
    world.setFocus(true);
    step();
    // Cancelled, not ended, so that game code can tell a broken-off touch from a finger lifted on
    // purpose.
    EXPECT_EQ(input.touch(Input::mouseFinger)->phase, TouchPhase::Cancelled);
    EXPECT_TRUE(input.released(Key::W));
    EXPECT_FALSE(input.secondaryHeld());
    step();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, TheWheelCountsNotchesOfOneFrame) {
    input.wheel(1);
    // Notches within one frame add up, here 1 + 2 = 3, and the count starts from zero in the next.
    input.wheel(2);
    step();
    EXPECT_EQ(input.wheelNotches(), 3);
    step();
    EXPECT_EQ(input.wheelNotches(), 0);
}

TEST(KeyNamed, ReadsTheWindowSystemsNames) {
    // Case doesn't matter, but the whole name must match: `Spac` is no key, and neither is the
    // empty name. A name without a key gives nothing instead of some default.
    const std::pair<std::string_view, std::optional<Key>> cases[] = {
        {"Space", Key::Space}, {"space", Key::Space}, {"Left Shift", Key::LeftShift}, {"P", Key::P},
        {"p", Key::P},         {"F11", Key::F11},     {"Escape", Key::Escape},        {"Up", Key::Up},
        {"F12", std::nullopt}, {"", std::nullopt},    {"Spac", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(keyNamed(name), key) << name;
}

TEST_F(InputTest, AVirtualButtonChangesAtTheNextFrame) {
    virtualInput.setButton(std::string("Fire1"), true);  // a temporary name must stay readable
    EXPECT_FALSE(virtualInput.button("Fire1"));
    step();
    EXPECT_TRUE(virtualInput.buttonDown("Fire1"));
    EXPECT_TRUE(virtualInput.button("Fire1"));
    // `buttonDown` marks the one frame of the change, while `button` stays true until the release.
    step();
    EXPECT_FALSE(virtualInput.buttonDown("Fire1"));
    EXPECT_TRUE(virtualInput.button("Fire1"));
    virtualInput.setButton("Fire1", false);
    step();
    EXPECT_TRUE(virtualInput.buttonUp("Fire1"));
    // A name that was never set reads as a button that is up, so code may ask before the control
    // exists.
    EXPECT_FALSE(virtualInput.button("never set"));
}

TEST_F(InputTest, AVirtualPressThatCameAndWentCountsOnce) {
    virtualInput.setButton("key", true);
    virtualInput.setButton("key", false);
    // The press shows in this frame and the release in the next, as with real keys, so a quick tap
    // on an on-screen button is not lost.
    step();
    EXPECT_TRUE(virtualInput.buttonDown("key"));
    step();
    EXPECT_TRUE(virtualInput.buttonUp("key"));
    step();
    EXPECT_FALSE(virtualInput.buttonUp("key"));
}

TEST_F(InputTest, FocusLossReleasesVirtualButtonsAndCentresAxes) {
    virtualInput.setButton("Fire1", true);
    virtualInput.setAxis("Horizontal", -0.5f);
    step();
    EXPECT_EQ(virtualInput.axis("Horizontal"), -0.5f);
    // An axis keeps its value until it is set again, so without centring the player would go on
    // moving after the return.
    world.setFocus(false);
    world.setFocus(true);
    step();
    EXPECT_TRUE(virtualInput.buttonUp("Fire1"));
    EXPECT_EQ(virtualInput.axis("Horizontal"), 0);
}

}  // namespace
}  // namespace vx
