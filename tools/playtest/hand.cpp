/*
 * Turns a player's gestures into timed input steps and feeds them to the game's input as its clock
 * reaches them. The gesture methods only queue closures; beforeFrame runs those that are due, so a
 * gesture spans several frames. Steps run in the order they were queued, since each is timed from
 * the one before.
 */
#include "playtest/hand.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/world.h"

namespace vx::playtest {

Hand::Hand(World& world, std::uint64_t seed)
    : world_(world), random_(seed ^ 0x68616e64U), nextReaction_(random_.between(fastestReaction, slowestReaction)) {}

// Hands out the wait drawn earlier and draws the next at once, so upcomingReaction always tells
// the wait the next action gets.
double Hand::reaction() { return std::exchange(nextReaction_, random_.between(fastestReaction, slowestReaction)); }

void Hand::then(double after, std::function<void(Input&)> act) {
    // After an idle spell the count starts from now, not from the old last step. With last_ at 10
    // and the clock at 8, a wait of 0.3 lands at 10.3; with the clock at 12, at 12.3.
    last_ = std::max(last_, world_.time().realNow()) + after;
    steps_.push_back({last_, std::move(act)});
}

void Hand::tap(Vec2 at) {
    then(reaction(), [this, at](Input& input) { input.fingerDown(finger_, at); });
    then(hold(), [this, at](Input& input) { input.fingerUp(finger_, at); });
}

void Hand::drag(Vec2 from, Vec2 to) {
    then(reaction(), [this, from](Input& input) { input.fingerDown(finger_, from); });
    // One move a frame, each as far as the speed allows.
    const float length = glm::length(to - from);
    // With a frame of 0.02 s a move covers at most 30 pixels, so 100 pixels take 4 moves of 25. A
    // drag of no length still makes one move, which keeps the division below from dividing by
    // zero.
    const int moves = std::max(1, static_cast<int>(std::ceil(length / (dragSpeed * Time::realDelta))));
    for (int i = 1; i <= moves; ++i) {
        const Vec2 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves));
        then(Time::realDelta, [this, at](Input& input) { input.fingerMoved(finger_, at); });
    }
    then(hold(), [this, to](Input& input) { input.fingerUp(finger_, to); });
}

void Hand::hold(Vec2 at, double seconds) {
    then(reaction(), [this, at](Input& input) { input.fingerDown(finger_, at); });
    then(seconds, [this, at](Input& input) { input.fingerUp(finger_, at); });
}

void Hand::press(Key key) {
    then(reaction(), [key](Input& input) { input.keyDown(key); });
    then(hold(), [key](Input& input) { input.keyUp(key); });
}

void Hand::keyDown(Key key) {
    then(reaction(), [key](Input& input) { input.keyDown(key); });
}

void Hand::release(Key key) {
    then(hold(), [key](Input& input) { input.keyUp(key); });
}

void Hand::beforeFrame() {
    // The frame about to run sees what happened up to its own time.
    const double upTo = world_.time().realNow() + Time::realDelta;
    Input& input = world_.service<Input>();
    // The small margin lets a step through whose time, summed from many frame lengths, lands a
    // rounding error past the frame.
    while (!steps_.empty() && steps_.front().at <= upTo + 1e-9) {
        steps_.front().act(input);
        steps_.pop_front();
    }
}

}  // namespace vx::playtest
