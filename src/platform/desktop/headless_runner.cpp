/*
 * Drives the game loop on a clock of its own, with a sleep that returns at once.
 */
#include "platform/desktop/headless_runner.h"

#include "platform/scene/world.h"

namespace vx {

HeadlessRunner::HeadlessRunner(World& world, Screen* screen)
    : loop_(
          world, screen ? *screen : none_, [this] { return now_; }, [](double) {}) {}

void HeadlessRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        loop_.turn();
        // Moved on after the turn, so that the next turn finds exactly one frame due.
        now_ += FramePacer::frameLength;
    }
}

bool HeadlessRunner::stepUntil(const std::function<bool()>& done, std::int64_t limit) {
    for (std::int64_t turn = 0; turn < limit; ++turn) {
        if (done()) return true;
        step();
    }
    // The last turn may have made it true.
    return done();
}

}  // namespace vx
