#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace vx {

/// The keys that the game gives a meaning to. Each on-screen control that a key stands for is the one to ask.
enum class Key : std::uint8_t {
    Space,
    Escape,
    Return,
    Backspace,
    LeftShift,
    RightShift,
    P,
    R,
    Q,
    W,
    A,
    S,
    D,
    Z,
    X,
    C,
    V,
    F11,
    Up,
    Down,
    Left,
    Right,
    Count
};
/// By its name as the window system spells it ("Space", "Left Shift", "P", "F11"); none for a key the game ignores.
std::optional<Key> keyNamed(std::string_view name);

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen in this frame. Positions are in window pixels from the top left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< since the last frame
    Vec2 start;  ///< where it came down
};

/// What the player does with fingers, mouse and keys, as it stands in the current frame.
/// The window and the simulated player feed events in at any time; they take effect at the start of the next frame,
/// and a press and a release that arrive together are still seen as a press for one frame and a release in the next.
/// The mouse is a finger (id `mouseFinger`) while its left button is held.
class Input : public Service {
public:
    static constexpr int mouseFinger = 1000;

    // Feeding, from the window or the simulated player

    void fingerDown(int id, Vec2 position);
    void fingerMoved(int id, Vec2 position);
    void fingerUp(int id, Vec2 position);
    void keyDown(Key key);
    void keyUp(Key key);
    void secondaryButton(bool down);   ///< the right mouse button
    void wheel(float notches);         ///< away from the player is positive
    void pointerMoved(Vec2 position);  ///< the mouse, held or not
    /// Lets go of everything at once, as when the application loses the focus.
    void releaseAll();

    void beginFrame() override;
    void focusChanged(bool focused) override;

    // Reading, from the game and the UI

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int id) const;

    bool held(Key key) const { return now_[index(key)]; }
    bool pressed(Key key) const { return now_[index(key)] && !before_[index(key)]; }
    bool released(Key key) const { return !now_[index(key)] && before_[index(key)]; }
    bool secondaryHeld() const { return secondary_; }
    bool secondaryPressed() const { return secondary_ && !secondaryBefore_; }
    float wheelNotches() const { return wheelNow_; }
    Vec2 pointer() const { return pointer_; }

private:
    struct Event {
        enum class Kind : std::uint8_t { Down, Move, Up, KeyDown, KeyUp, Secondary, Wheel, Pointer, ReleaseAll } kind;
        int id = 0;
        Vec2 position;
        Key key = Key::Count;
        float amount = 0;
    };
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    /// Applies one event of this frame's batch, or keeps it for the next frame when it would undo a change that the
    /// frame has not shown yet.
    void apply(const Event& event, std::vector<Event>& deferred);
    Touch* liveTouch(int id);

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> now_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> before_{};
    bool secondary_ = false;
    bool secondaryBefore_ = false;
    float wheelNow_ = 0;
    Vec2 pointer_;
};

/// The touch kit's named virtual buttons and axes, which on-screen controls press and game code reads:
/// "Fire1", "key", the virtual key P, the stick's "Horizontal" and "Vertical".
/// Buttons, like the keys, change at the start of a frame: what a control does during frame N is read from frame N+1
/// on, whichever ran first. Axes are read as they were last set.
class VirtualInput : public Service {
public:
    void setButton(std::string_view name, bool down);
    void setAxis(std::string_view name, float value);

    bool button(std::string_view name) const;      ///< held
    bool buttonDown(std::string_view name) const;  ///< pressed in this frame
    bool buttonUp(std::string_view name) const;    ///< let go in this frame
    float axis(std::string_view name) const;       ///< 0 for an axis never set

    void beginFrame() override;
    void focusChanged(bool focused) override;

private:
    struct Button {
        const std::string* name;  ///< interned, so that callers may pass temporaries
        bool down = false;        ///< as the controls left it
        bool now = false;         ///< as this frame reads it
        bool before = false;
        bool pressedSince = false;  ///< a press that came and went between two frames still counts once
    };
    struct Axis {
        const std::string* name;
        float value = 0;
    };
    Button& buttonNamed(std::string_view name);
    const Button* findButton(std::string_view name) const;

    std::vector<Button> buttons_;
    std::vector<Axis> axes_;
};

}  // namespace vx
