#include "platform/desktop/game_loop.h"

#include <chrono>
#include <thread>

#include "platform/base/log.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

constexpr double idleWait = 0.1;  ///< seconds between looks at the window while the game holds

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

GameLoop::GameLoop(World& world, Screen& screen, Clock clock, Sleep sleep)
    : world_(world),
      screen_(screen),
      clock_(clock ? std::move(clock) : Clock(steadySeconds)),
      sleep_(sleep ? std::move(sleep) : Sleep(sleepSeconds)) {}

void GameLoop::run() {
    while (!world_.quitRequested()) turn();
}

void GameLoop::turn() {
    screen_.pumpEvents(world_);
    followDisplay();
    if (world_.quitRequested()) return;

    if (!world_.focused()) {
        // The application's pause: no frames, no pictures, and no time owed when the focus comes back.
        wasFocused_ = false;
        screen_.idle(idleWait);
        return;
    }
    if (!std::exchange(wasFocused_, true)) pacer_.resync(clock_());

    const FramePacer::Plan plan = pacer_.advance(clock_());
    for (int i = 0; i < plan.frames && !world_.quitRequested(); ++i) world_.step();
    if (plan.draw && !world_.quitRequested()) {
        screen_.present(world_);
        ++pictures_;
    }
    if (const double wait = pacer_.untilNext(clock_()); wait > 0) sleep_(wait);
}

void GameLoop::followDisplay() {
    Display& display = world_.service<Display>();
    if (display.wantsFullscreen() == display.fullscreen()) return;
    const bool on = display.wantsFullscreen();
    if (screen_.setFullscreen(on)) {
        display.setFullscreen(on);
    } else {
        log::warning("the window could not be switched {} full screen", on ? "to" : "from");
        display.setFullscreen(!on);  // forget the request, so that it is not retried every frame
    }
}

}  // namespace vx
