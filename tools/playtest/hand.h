#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/base/random.h"
#include "platform/input/input.h"

namespace vx {
class World;
}

namespace vx::playtest {

/// The simulated player's hand, which reaches the game only as a person's would: through touches and keys, at a
/// person's pace. Each action waits a reaction time first, a tap or a key is held for a moment, and a drag moves no
/// faster than a finger. Its timing comes from its own seeded random source, so the game's sequence is its own.
class Hand {
public:
    static constexpr double fastestReaction = 0.25;  ///< seconds from seeing to acting
    static constexpr double slowestReaction = 0.45;
    static constexpr float dragSpeed = 1500;  ///< pixels a second at most, a brisk swipe on a phone

    Hand(World& world, std::uint64_t seed);

    void tap(Vec2 at);
    /// Puts a finger down at `from`, moves it to `to` and lifts it.
    void drag(Vec2 from, Vec2 to);
    /// Puts a finger down at `at` and keeps it there for `seconds`, as on a button that acts while held.
    void hold(Vec2 at, double seconds);
    void press(Key key);
    /// Keeps a key down, as a player holds one while the other hand drags, until `release`.
    void keyDown(Key key);
    void release(Key key);

    /// The reaction time that the next action will wait, so that a player can lead a moving target by it.
    double upcomingReaction() const { return nextReaction_; }

    /// Feeds the input that is due; call before each frame.
    void beforeFrame();
    /// Nothing more to do.
    bool idle() const { return steps_.empty(); }

private:
    struct Step {
        double at;  ///< real seconds of the run
        std::function<void(Input&)> act;
    };
    /// Queues `act` `after` seconds past the hand's last step.
    void then(double after, std::function<void(Input&)> act);
    double reaction();
    double hold() { return random_.between(0.06f, 0.12f); }

    World& world_;
    Random random_;
    std::deque<Step> steps_;
    double last_ = 0;  ///< when the last queued step happens
    int finger_ = 1;   ///< the simulated player uses one finger at a time
    double nextReaction_;
};

}  // namespace vx::playtest
