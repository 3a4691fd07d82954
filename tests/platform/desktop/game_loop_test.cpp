/*
 * Drives the game loop on simulated time and checks how many frames and pictures it makes, how it
 * treats lost focus, full screen requests and quitting, and how the headless runner steps.
 * `FakeScreen` holds the clock that the loop reads; drawing, idling and the loop's waits move it
 * forward, so ten seconds pass without real waiting and the results don't depend on the machine.
 */
#include "platform/desktop/game_loop.h"

#include <cmath>

#include "platform/desktop/headless_runner.h"
#include "platform/render/display.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A screen on a clock of its own: drawing costs `drawCost`, and a display with vertical sync shows a picture only
/// at its next refresh.
struct FakeScreen : Screen {
    // Starts away from zero: a loop that measured from zero instead of from its first reading
    // would owe 6000 frames at once.
    double now = 100;
    double drawCost = 0.001;
    double refresh = 0;  ///< seconds between refreshes, or 0 without vertical sync
    int presented = 0;
    int fullscreenCalls = 0;
    bool refuseFullscreen = false;

    void present(World&) override {
        ++presented;
        now += drawCost;
        // Rounds up to the next refresh. At 30 Hz, drawing that ends at 100.001 s is shown at
        // 100.033 s, and the loop is held until then.
        if (refresh > 0) now = std::ceil(now / refresh) * refresh;
    }
    bool setFullscreen(bool) override {
        ++fullscreenCalls;
        return !refuseFullscreen;
    }
    void idle(double seconds) override { now += seconds; }
};

class GameLoopTest : public WorldTest {
protected:
    FakeScreen screen;
    // Gets the clock and the way to wait as functions on `screen`, which is declared first so that
    // it exists before the loop and outlives it.
    GameLoop loop{world, screen, [this] { return screen.now; }, [this](double seconds) { screen.now += seconds; }};

    void runFor(double seconds) {
        const double end = screen.now + seconds;
        while (screen.now < end) loop.turn();
    }
};

struct Pace {
    const char* what;
    double drawCost;
    double refresh;
    int frames;    ///< in 10 s
    int pictures;  ///< in 10 s, give or take 2
};

TEST_F(GameLoopTest, FramesKeepToRealTimeAndSlowDrawingSkipsPictures) {
    // Frames follow real time at 60 a second while pictures follow the screen. At 40 ms a picture,
    // 10 s hold 250 pictures and still 600 frames. At 300 ms each picture would owe 18 frames, but
    // only about 6 are made up, so the game runs slow: 200 frames over 33 pictures.
    const Pace paces[] = {
        {"quick drawing without vertical sync", 0.001, 0, 600, 600},
        {"a 144 Hz display", 0.001, 1.0 / 144, 600, 600},
        {"a 30 Hz display", 0.001, 1.0 / 30, 600, 300},
        {"drawing at 40 ms a picture", 0.040, 0, 600, 250},
        {"drawing at 300 ms, past the catch-up", 0.300, 0, 200, 33},
    };
    for (const Pace& pace : paces) {
        SCOPED_TRACE(pace.what);
        // A new world for each pace, so that its frame count starts at zero.
        World fresh;
        FakeScreen paced;
        paced.drawCost = pace.drawCost;
        paced.refresh = pace.refresh;
        GameLoop timed{fresh, paced, [&] { return paced.now; }, [&](double seconds) { paced.now += seconds; }};
        const double end = paced.now + 10;
        while (paced.now < end) timed.turn();
        // Allows 2 % and two frames more: 14 for 600 frames, 6 for 200.
        EXPECT_NEAR(fresh.time().frame(), pace.frames, pace.frames / 50 + 2);
        EXPECT_NEAR(paced.presented, pace.pictures, 2 + pace.pictures / 50);
        EXPECT_LE(fresh.time().frame(), paced.presented * FramePacer::maxCatchUp);
    }
}

TEST_F(GameLoopTest, LostFocusHoldsTheGameAndOwesNoFramesAfterwards) {
    runFor(1);
    const std::int64_t before = world.time().frame();
    world.setFocus(false);
    // At 60 frames a second these 5 s would be 300 frames, none of which may be made up when the
    // focus returns.
    runFor(5);
    EXPECT_EQ(world.time().frame(), before);

    const int picturesBefore = screen.presented;
    world.setFocus(true);
    loop.turn();
    EXPECT_EQ(world.time().frame(), before + 1);
    EXPECT_EQ(screen.presented, picturesBefore + 1);
}

TEST_F(GameLoopTest, FullScreenRequestsReachTheWindowOnce) {
    Display& display = world.service<Display>();
    display.requestFullscreen(true);
    loop.turn();
    // The second turn shows that a request already met is not passed on again.
    loop.turn();
    EXPECT_TRUE(display.fullscreen());
    EXPECT_EQ(screen.fullscreenCalls, 1);

    screen.refuseFullscreen = true;
    display.requestFullscreen(false);
    loop.turn();
    loop.turn();
    EXPECT_TRUE(display.fullscreen()) << "a refused switch keeps the window as it was";
    // A request left standing would reach the window again on each turn.
    EXPECT_EQ(display.wantsFullscreen(), display.fullscreen()) << "and the request is forgotten";
    EXPECT_EQ(screen.fullscreenCalls, 2);
}

struct QuitsOnFrame : Component {
    int frames = 0;
    int quitAt = 0;
    void frame() override {
        // Counts before it compares, so the first frame is number 1 and a `quitAt` of 0 is never
        // met.
        if (++frames == quitAt) world().quit();
    }
};

TEST_F(GameLoopTest, RunEndsInTheFrameThatQuits) {
    QuitsOnFrame& quitter = world.create("Quitter").add<QuitsOnFrame>();
    quitter.quitAt = 90;
    screen.drawCost = 0.050;  // several frames a picture, so the quit falls inside a batch
    // The loop owes three frames for each 50 ms picture. Had it finished a batch after the quit,
    // the count could pass 90.
    loop.run();
    EXPECT_EQ(quitter.frames, 90);
}

TEST_F(GameLoopTest, HeadlessRunnerStepsOneFrameATurnAndGrantsFullScreen) {
    HeadlessRunner runner{world};
    runner.step(120);
    EXPECT_EQ(world.time().frame(), 120);
    EXPECT_DOUBLE_EQ(world.time().realNow(), 2.0);

    world.service<Display>().requestFullscreen(true);
    runner.step();
    EXPECT_TRUE(world.service<Display>().fullscreen());

    // The frame count is 121 here, so the condition is met after 79 of the 100 frames allowed. The
    // next call uses up its 10 in vain, which makes 210.
    EXPECT_TRUE(runner.stepUntil([&] { return world.time().frame() == 200; }, 100));
    EXPECT_FALSE(runner.stepUntil([] { return false; }, 10));
    EXPECT_EQ(world.time().frame(), 210);
}

}  // namespace
}  // namespace vx
