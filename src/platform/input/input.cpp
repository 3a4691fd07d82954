/*
 * Turns events that arrive at any moment into a state that holds still for a frame. Input queues
 * each call and applies the queue in beginFrame, letting a finger, key or button change only as
 * far as the game can see in one frame; what does not fit waits for the next. VirtualInput does
 * the same for named buttons by latching presses until its own beginFrame, while its axes change
 * at once. In both, losing the focus lets go of what is held.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace vx {
namespace {

struct KeyName {
    std::string_view name;
    Key key;
};

// As the window system spells them, so that the simulated player's scripts and the window share one vocabulary.
constexpr std::array keyNames{
    KeyName{"Space", Key::Space},
    KeyName{"Escape", Key::Escape},
    KeyName{"Return", Key::Return},
    KeyName{"Backspace", Key::Backspace},
    KeyName{"Left Shift", Key::LeftShift},
    KeyName{"Right Shift", Key::RightShift},
    KeyName{"P", Key::P},
    KeyName{"R", Key::R},
    KeyName{"Q", Key::Q},
    KeyName{"W", Key::W},
    KeyName{"A", Key::A},
    KeyName{"S", Key::S},
    KeyName{"D", Key::D},
    KeyName{"Z", Key::Z},
    KeyName{"X", Key::X},
    KeyName{"C", Key::C},
    KeyName{"V", Key::V},
    KeyName{"F11", Key::F11},
    KeyName{"Up", Key::Up},
    KeyName{"Down", Key::Down},
    KeyName{"Left", Key::Left},
    KeyName{"Right", Key::Right},
};

// Folds only the letters A to Z, whatever the locale; names of different length are unequal.
bool sameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    // Letters come lower case from some callers ("p"), and a script may write "space".
    const auto known =
        std::ranges::find_if(keyNames, [name](const KeyName& each) { return sameLetters(each.name, name); });
    if (known == keyNames.end()) return std::nullopt;
    return known->key;
}

// Input

void Input::fingerDown(int id, Vec2 position) { queue_.push_back({Event::Kind::Down, id, position}); }
void Input::fingerMoved(int id, Vec2 position) { queue_.push_back({Event::Kind::Move, id, position}); }
void Input::fingerUp(int id, Vec2 position) { queue_.push_back({Event::Kind::Up, id, position}); }
void Input::keyDown(Key key) { queue_.push_back({.kind = Event::Kind::KeyDown, .key = key}); }
void Input::keyUp(Key key) { queue_.push_back({.kind = Event::Kind::KeyUp, .key = key}); }
// The state travels in the amount: 1 for down, 0 for up.
void Input::secondaryButton(bool down) {
    queue_.push_back({.kind = Event::Kind::Secondary, .amount = down ? 1.0f : 0});
}
void Input::wheel(float notches) { queue_.push_back({.kind = Event::Kind::Wheel, .amount = notches}); }
void Input::pointerMoved(Vec2 position) { queue_.push_back({.kind = Event::Kind::Pointer, .position = position}); }
void Input::releaseAll() { queue_.push_back({.kind = Event::Kind::ReleaseAll}); }

void Input::focusChanged(bool focused) {
    if (!focused) releaseAll();
}

// Also finds a touch that ended or was cancelled this frame, unlike liveTouch, and gives null for
// an unknown id. The pointer refers into the list, which beginFrame changes.
const Touch* Input::touch(int id) const {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found != touches_.end() ? &*found : nullptr;
}

Touch* Input::liveTouch(int id) {
    const auto found = std::ranges::find_if(touches_, [id](const Touch& each) {
        return each.id == id && each.phase != TouchPhase::Ended && each.phase != TouchPhase::Cancelled;
    });
    return found != touches_.end() ? &*found : nullptr;
}

// Starts a frame in a fixed order: drop finished touches, settle the others, remember the old
// state, then apply what was queued.
void Input::beginFrame() {
    // A finished touch stays in the list for the frame in which it ended, so that the game can see
    // the end, and goes here.
    std::erase_if(touches_, [](const Touch& each) {
        return each.phase == TouchPhase::Ended || each.phase == TouchPhase::Cancelled;
    });
    for (Touch& each : touches_) {
        each.phase = TouchPhase::Stationary;
        each.delta = {};
    }
    // Copied before any event is applied, so that a difference between the two means a change in
    // this frame.
    before_ = now_;
    secondaryBefore_ = secondary_;
    wheelNow_ = 0;

    std::vector<Event> deferred;
    // The exchange empties the queue before the loop, and what apply holds back is gathered
    // separately.
    for (const Event& event : std::exchange(queue_, {})) apply(event, deferred);
    // Held-back events become the head of the new queue, so they come before whatever arrives
    // later.
    queue_ = std::move(deferred);
}

// Applies one event, or puts it in deferred when its change would hide an earlier one of this
// frame. A quick tap shows how: Down and Up arrive together, the first frame shows Began and
// defers the Up, the second shows Ended, and the third drops the touch.
void Input::apply(const Event& event, std::vector<Event>& deferred) {
    using Kind = Event::Kind;
    // Once one event of a finger or key waits for the next frame, so do all that came after it, to keep their order.
    const bool waiting = std::ranges::any_of(deferred, [&event](const Event& each) {
        const bool isKey = each.kind == Kind::KeyDown || each.kind == Kind::KeyUp;
        const bool eventIsKey = event.kind == Kind::KeyDown || event.kind == Kind::KeyUp;
        // Keys wait only for the same key, and fingers below only for the same id, so one finger's
        // quick tap does not delay another's.
        if (isKey && eventIsKey) return each.key == event.key;
        const bool isFinger = each.kind == Kind::Down || each.kind == Kind::Move || each.kind == Kind::Up;
        const bool eventIsFinger = event.kind == Kind::Down || event.kind == Kind::Move || event.kind == Kind::Up;
        if (isFinger && eventIsFinger) return each.id == event.id;
        return each.kind == Kind::Secondary && event.kind == Kind::Secondary;
    });
    // Letting everything go cannot wait: it has to act in the frame that reads it.
    if (waiting && event.kind != Kind::ReleaseAll) {
        deferred.push_back(event);
        return;
    }

    if (event.id == mouseFinger || event.kind == Kind::Pointer) pointer_ = event.position;
    switch (event.kind) {
        case Kind::Down: {
            if (liveTouch(event.id)) return;  // a second press of a finger already down means nothing
            // The id is still taken by a touch that finished in this frame, and two touches with
            // one id would confuse the lookups.
            if (touch(event.id)) {            // it came and went in this frame: come again in the next
                deferred.push_back(event);
                return;
            }
            touches_.push_back({event.id, TouchPhase::Began, event.position, {}, event.position});
            return;
        }
        case Kind::Move: {
            Touch* moving = liveTouch(event.id);
            if (!moving) return;
            // Steps add up over the frame: moves from 10 to 13 and then to 18 leave a delta of 8.
            moving->delta += event.position - moving->position;
            moving->position = event.position;
            // A touch that began in this frame stays Began even if it moves, so its start is not
            // missed.
            if (moving->phase == TouchPhase::Stationary) moving->phase = TouchPhase::Moved;
            return;
        }
        case Kind::Up: {
            Touch* lifted = liveTouch(event.id);
            if (!lifted) return;
            if (lifted->phase == TouchPhase::Began) {  // shown as down for one frame first
                deferred.push_back(event);
                return;
            }
            lifted->delta += event.position - lifted->position;
            lifted->position = event.position;
            lifted->phase = TouchPhase::Ended;
            return;
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const bool down = event.kind == Kind::KeyDown;
            // A press of a key already down, or a release of one already up, changes nothing.
            if (event.key == Key::Count || now_[index(event.key)] == down) return;
            // The key has already changed in this frame, and a second change would cancel the
            // first unseen. If it went down and up between two frames, it reads as down in this
            // one and the release is applied in the next.
            if (now_[index(event.key)] != before_[index(event.key)]) {
                deferred.push_back(event);
                return;
            }
            now_[index(event.key)] = down;
            return;
        }
        case Kind::Secondary: {
            const bool down = event.amount > 0;
            if (secondary_ == down) return;
            // The same rule as for keys: one change a frame, and the rest wait.
            if (secondary_ != secondaryBefore_) {
                deferred.push_back(event);
                return;
            }
            secondary_ = down;
            return;
        }
        // Notches within a frame add up, and beginFrame starts again from 0.
        case Kind::Wheel: wheelNow_ += event.amount; return;
        case Kind::Pointer: return;
        case Kind::ReleaseAll: {
            // Drops what was held back before the release; a waiting press would otherwise come
            // through in the next frame and stay held. Events queued after the release are still
            // applied.
            deferred.clear();
            for (Touch& each : touches_) {
                // A touch that was properly lifted in this frame keeps its Ended; the others are
                // cancelled, so the game can tell a lift from an interruption.
                if (each.phase != TouchPhase::Ended) each.phase = TouchPhase::Cancelled;
            }
            // The state before the frame is left alone, so a key that was held still shows as
            // changed, and a new press later in the same queue waits a frame.
            now_.fill(false);
            secondary_ = false;
            return;
        }
    }
}

// VirtualInput

VirtualInput::Button& VirtualInput::buttonNamed(std::string_view name) {
    const std::string* interned = intern(name);
    // Names are compared by pointer, which relies on intern giving equal names the same address.
    const auto found = std::ranges::find(buttons_, interned, &Button::name);
    return found != buttons_.end() ? *found : buttons_.emplace_back(Button{interned});
}

// The reading side adds nothing: a name that was never set gives null, which the queries below
// take as not pressed.
const VirtualInput::Button* VirtualInput::findButton(std::string_view name) const {
    const std::string* interned = intern(name);
    const auto found = std::ranges::find(buttons_, interned, &Button::name);
    return found != buttons_.end() ? &*found : nullptr;
}

void VirtualInput::setButton(std::string_view name, bool down) {
    Button& changed = buttonNamed(name);
    changed.down = down;
    // Remembers a press until the next beginFrame, even if the button is let go before then. Set
    // down and up between two frames, it reads as held for one frame and as released in the one
    // after.
    changed.pressedSince |= down;
}

// Unlike a button, an axis takes its new value at once, without waiting for beginFrame.
void VirtualInput::setAxis(std::string_view name, float value) {
    const std::string* interned = intern(name);
    const auto found = std::ranges::find(axes_, interned, &Axis::name);
    (found != axes_.end() ? *found : axes_.emplace_back(Axis{interned})).value = value;
}

bool VirtualInput::button(std::string_view name) const {
    const Button* found = findButton(name);
    return found && found->now;
}

// True only in the frame where the button went from up to down, since beginFrame then carries the
// held state into before.
bool VirtualInput::buttonDown(std::string_view name) const {
    const Button* found = findButton(name);
    return found && found->now && !found->before;
}

bool VirtualInput::buttonUp(std::string_view name) const {
    const Button* found = findButton(name);
    return found && !found->now && found->before;
}

float VirtualInput::axis(std::string_view name) const {
    const auto found = std::ranges::find(axes_, intern(name), &Axis::name);
    return found != axes_.end() ? found->value : 0;
}

void VirtualInput::beginFrame() {
    for (Button& each : buttons_) {
        // The old state has to be saved before the next line replaces it, or buttonDown and
        // buttonUp would never see a change.
        each.before = each.now;
        each.now = each.down || each.pressedSince;
        each.pressedSince = false;
    }
}

void VirtualInput::focusChanged(bool focused) {
    if (focused) return;
    // The state shown for this frame stays as it is; the next beginFrame turns it off, so a held
    // button still gives its buttonUp. Clearing the latch keeps an unseen press from surfacing
    // later.
    for (Button& each : buttons_) each.down = each.pressedSince = false;
    for (Axis& each : axes_) each.value = 0;
}

}  // namespace vx
