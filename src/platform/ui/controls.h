#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/scene/signal.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace vx {

/// A finger acting on a control, in window pixels.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 delta;
    Rect rect;       ///< the control's own, as last shown
    float unit = 1;  ///< pixels to a reference unit at the control
};

/// Something the player presses. A finger that comes down on it (or on a graphic inside it) holds it until it lifts;
/// several fingers may hold several controls. A control that stops being usable (disabled, inactive, not
/// interactable) lets go at the start of the next frame, so one switched off and on again within a frame keeps
/// its press.
class Control : public Component {
public:
    bool interactable = true;
    /// A key that stands for the control while it is shown and usable.
    std::optional<Key> key;

    /// Tints of everything inside the control, by its state.
    Color normalTint = rgb(0xffffff);
    Color pressedTint = rgb(0xc8c8c8);
    Color disabledTint = rgb(0x8c8c8c, 0.6f);

    bool usable() const { return live() && interactable; }
    bool pressed() const { return holds_ > 0; }
    /// Shown in the last picture.
    bool shown() const { return shown_; }
    Color tint() const { return !interactable ? disabledTint : pressed() ? pressedTint : normalTint; }

protected:
    friend class Ui;

    virtual void pointerDown(const Pointer& /*pointer*/) {}
    virtual void pointerDrag(const Pointer& /*pointer*/) {}
    /// `inside` if the finger lifted over the control.
    virtual void pointerUp(const Pointer& /*pointer*/, bool /*inside*/) {}
    /// The press ends without effect: the control became unusable, the focus was lost, or a scroll view took over.
    virtual void pointerLost() {}
    virtual void keyPressed() {}
    virtual void keyReleased() {}
    /// Drags move the control itself; otherwise a drag past a few units hands the finger to a scroll view above.
    virtual bool takesDrags() const { return false; }
    /// Places its parts before they are laid out.
    virtual void arrange(RectTransform& /*own*/) {}
    /// One finger or key fewer holds it.
    void letGoOnce() { holds_ = std::max(holds_ - 1, 0); }

    int holds_ = 0;  ///< fingers and keys holding it
    bool shown_ = false;
};

/// Raises `onClick` when a finger that came down on it lifts over it, or its key is pressed.
class Button : public Control {
public:
    Signal<> onClick;

protected:
    void pointerDown(const Pointer& pointer) override;
    void pointerUp(const Pointer& pointer, bool inside) override;
    void pointerLost() override;
    void keyPressed() override;
};

/// A control whose value a finger sets by where it holds it along the control's length, from the moment it comes
/// down until it lifts.
class DraggedControl : public Control {
protected:
    void pointerDown(const Pointer& pointer) final;
    void pointerDrag(const Pointer& pointer) final { follow(pointer); }
    void pointerUp(const Pointer& /*pointer*/, bool /*inside*/) final { letGoOnce(); }
    void pointerLost() final { letGoOnce(); }
    bool takesDrags() const final { return true; }
    /// Sets the value from where the finger is.
    virtual void follow(const Pointer& pointer) = 0;
};

/// A value between `min` and `max` picked by dragging along it. `fill` stretches from the start to the value and
/// `handle` sits at the value; both are optional children.
class Slider : public DraggedControl {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;  ///< from the bottom up, in place of left to right
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const { return max > min ? (value_ - min) / (max - min) : 0; }
    /// Clamps, rounds if whole, and raises `onValueChanged` when the value changes, from code as from a finger.
    void setValue(float value);

protected:
    void arrange(RectTransform& own) override;
    void follow(const Pointer& pointer) override;

private:
    float value_ = 0;
};

/// A bar with a handle that `size` of its length long, at `value` 0 to 1 along it; a scroll view can drive it.
class Scrollbar : public DraggedControl {
public:
    float size = 0.2f;
    bool vertical = false;  ///< value 0 at the bottom, as a list scrolled to its end
    Ref<RectTransform> handle;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to 0 and 1; raises `onValueChanged` when the value changes.
    void setValue(float value);

protected:
    void arrange(RectTransform& own) override;
    void follow(const Pointer& pointer) override;

private:
    float value_ = 0;
};

/// A window onto `content`, which may be larger, dragged by a finger and gliding on after it lifts. The content is
/// clipped to the view and never leaves a gap at an edge: one smaller than the view stays at its top left.
class ScrollView : public Control {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< of the speed left after a second of gliding
    Ref<Scrollbar> horizontalBar;
    Ref<Scrollbar> verticalBar;
    Signal<Vec2> onValueChanged;

    /// 0 to 1 on each axis: x from the left, y from the bottom, as the bars read it.
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }  ///< reference units a second

protected:
    void pointerDown(const Pointer& pointer) override;
    void pointerDrag(const Pointer& pointer) override;
    void pointerUp(const Pointer& pointer, bool inside) override;
    void pointerLost() override;
    bool takesDrags() const override { return true; }
    void arrange(RectTransform& own) override;

private:
    friend class Ui;
    /// Moves on by the speed left, over `seconds` of real time.
    void glide(float seconds);
    void follow(Scrollbar& bar, bool isVertical, float value);

    Vec2 velocity_;
    Vec2 normalized_{0, 1};
    std::optional<Vec2> wanted_;  ///< a position asked for by code or a bar, applied at the next layout
    bool dragging_ = false;
    bool linked_ = false;
};

/// Holds the touch kit's virtual button `name` while a finger or its key holds the control: the fire button
/// presses "Fire1".
class VirtualButton : public Control {
public:
    std::string name = "Fire1";
    std::string alsoPresses;  ///< a second virtual button held with the first, if set

protected:
    void pointerDown(const Pointer& pointer) override;
    void pointerUp(const Pointer& pointer, bool inside) override;
    void pointerLost() override;
    void keyPressed() override;
    void keyReleased() override;
    void onDestroyed() override;

private:
    void hold(int change);
};

/// A thumb stick: dragging `knob` away from where the finger came down sets the axes from -1 to 1 (up positive),
/// reaching 1 at `radius` reference units.
class VirtualStick : public Control {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 60;
    Ref<RectTransform> knob;

protected:
    void pointerDown(const Pointer& pointer) override;
    void pointerDrag(const Pointer& pointer) override;
    void pointerUp(const Pointer& pointer, bool inside) override;
    void pointerLost() override;
    bool takesDrags() const override { return true; }
    void onDestroyed() override;

private:
    void set(Vec2 offset);
    Vec2 origin_;
};

}  // namespace vx
