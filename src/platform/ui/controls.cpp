/*
 * Turns fingers and keys into clicks, values, scroll positions and virtual input. Each finger down
 * raises a hold count and its lift or loss lowers it, so a control counts as pressed until the
 * last one is gone. Sliders and bars turn the finger's place into a value, and later turn the
 * value into anchors when arranged. In a scroll view, drags and glides shift the content freely
 * and requested positions wait; arranging then confines the content, updates the bars and reports
 * the change.
 */
#include "platform/ui/controls.h"

#include <cmath>

#include "platform/input/input.h"

namespace vx {

// Button

void Button::pointerDown(const Pointer&) { ++holds_; }

void Button::pointerUp(const Pointer&, bool inside) {
    // The hold is dropped before the signal, so a click handler already sees this finger gone.
    letGoOnce();
    if (inside && usable()) onClick();
}

void Button::pointerLost() { letGoOnce(); }

// A key clicks on the way down and adds no hold, so it does not bring up the pressed tint.
void Button::keyPressed() {
    if (usable()) onClick();
}

// DraggedControl

void DraggedControl::pointerDown(const Pointer& pointer) {
    // The hold must be counted first: following the finger can raise `onValueChanged` at once, and
    // a scroll view ignores a bar that is not pressed.
    ++holds_;
    follow(pointer);
}

// Slider

void Slider::setValue(float value) {
    // NaN becomes `min`, and ordering the two bounds keeps the clamp defined when `min` is above
    // `max`.
    float wanted = std::isnan(value) ? min : glm::clamp(value, std::min(min, max), std::max(min, max));
    if (wholeNumbers) wanted = std::round(wanted);
    if (wanted == value_) return;
    value_ = wanted;
    onValueChanged(value_);
}

void Slider::follow(const Pointer& pointer) {
    // Screen y runs down, so a vertical slider measures up from its lower edge. On a 200-pixel
    // slider from 0 to 10, a finger 50 pixels along gives 0.25 and so 2.5, or 3 with whole
    // numbers.
    const float along = vertical ? (pointer.rect.end().y - pointer.position.y) / std::max(pointer.rect.size.y, 1.0f)
                                 : (pointer.position.x - pointer.rect.origin.x) / std::max(pointer.rect.size.x, 1.0f);
    setValue(min + clamp01(along) * (max - min));
}

void Slider::arrange(RectTransform&) {
    const float t = clamp01(normalizedValue());
    if (fill) {
        fill->anchorMin = vertical ? Vec2{0, 1 - t} : Vec2{0, 0};
        fill->anchorMax = vertical ? Vec2{1, 1} : Vec2{t, 1};
    }
    if (handle) {
        if (vertical) {
            handle->anchorMin.y = handle->anchorMax.y = 1 - t;
        } else {
            handle->anchorMin.x = handle->anchorMax.x = t;
        }
    }
}

// Scrollbar

void Scrollbar::setValue(float value) {
    const float wanted = clamp01(std::isnan(value) ? 0 : value);
    if (wanted == value_) return;
    value_ = wanted;
    onValueChanged(value_);
}

void Scrollbar::follow(const Pointer& pointer) {
    const float length = vertical ? pointer.rect.size.y : pointer.rect.size.x;
    // The finger holds the handle by its middle, which can travel only the length less one handle.
    // With length 200 and size 0.2 the handle is 40 and the room 160, so a finger at 100 gives
    // (100 - 20) / 160 = 0.5.
    const float handleLength = length * clamp01(size);
    const float room = std::max(length - handleLength, 1.0f);
    const float along =
        vertical ? pointer.position.y - pointer.rect.origin.y : pointer.position.x - pointer.rect.origin.x;
    const float t = clamp01((along - handleLength * 0.5f) / room);
    setValue(vertical ? 1 - t : t);
}

void Scrollbar::arrange(RectTransform&) {
    if (!handle) return;
    const float length = clamp01(size);
    // Value 1 of a vertical bar is at the top, where the anchor is 0. Size 0.2 at value 0.5 spans
    // 0.4 to 0.6.
    const float start = (vertical ? 1 - value_ : value_) * (1 - length);
    if (vertical) {
        handle->anchorMin.y = start;
        handle->anchorMax.y = start + length;
    } else {
        handle->anchorMin.x = start;
        handle->anchorMax.x = start + length;
    }
}

// ScrollView

void ScrollView::setNormalizedPosition(Vec2 position) {
    // Kept until the next arrange, because turning it into an offset needs the sizes of the view
    // and the content.
    wanted_ = glm::clamp(position, Vec2{0}, Vec2{1});
    velocity_ = {};
}

void ScrollView::pointerDown(const Pointer&) {
    ++holds_;
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::pointerDrag(const Pointer& pointer) {
    if (!content) return;
    const Vec2 moved = pointer.delta / pointer.unit * Vec2{horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};
    content->position += moved;
    // The speed of the last few frames, so that a flick carries on as fast as it went.
    velocity_ = glm::mix(velocity_, moved / Time::realDelta, 0.6f);
}

void ScrollView::pointerUp(const Pointer&, bool) {
    letGoOnce();
    // Another finger may still be down, and the view must not glide under it.
    dragging_ = holds_ > 0;
    if (!inertia) velocity_ = {};
}

void ScrollView::pointerLost() {
    letGoOnce();
    dragging_ = holds_ > 0;
}

void ScrollView::glide(float seconds) {
    if (dragging_ || !content) return;
    if (!inertia || glm::length(velocity_) < 1) {
        velocity_ = {};
        return;
    }
    content->position += velocity_ * seconds;
    // Raising the rate to the elapsed time makes the slowdown independent of frame length: at
    // 0.135, a speed of 1000 is 135 after one second, in however many steps.
    velocity_ *= std::pow(decelerationRate, seconds);
}

void ScrollView::follow(Scrollbar& bar, bool isVertical, float value) {
    if (!content || !bar.pressed()) return;  // only a player's drag of the bar moves the view
    // Starting from a request still waiting keeps the other axis when both bars move before the
    // next layout.
    Vec2 position = wanted_.value_or(normalized_);
    (isVertical ? position.y : position.x) = value;
    wanted_ = position;
    velocity_ = {};
}

void ScrollView::arrange(RectTransform& own) {
    if (!content) return;
    // Linked once, or each layout would connect the handlers again. Bars must be set before the
    // first arrange that has content; a later one would not move the view.
    if (!linked_) {
        linked_ = true;
        const Ref<ScrollView> self(this);
        if (horizontalBar)
            horizontalBar->onValueChanged.connect([self, bar = horizontalBar](float value) {
                if (self && bar) self->follow(*bar, false, value);
            });
        if (verticalBar)
            verticalBar->onValueChanged.connect([self, bar = verticalBar](float value) {
                if (self && bar) self->follow(*bar, true, value);
            });
    }
    const float unit = std::max(own.pixelsPerUnit(), 1e-6f);
    const Rect view = own.laidRect();
    const Rect inside = content->within(view, unit);
    const Vec2 viewSize = view.size / unit;
    const Vec2 contentSize = inside.size / unit;
    const Vec2 offset = (inside.origin - view.origin) / unit;  ///< of the content's top left from the view's
    // The most negative offset allowed: a view of 100 over content of 300 gives -200. Content that
    // fits gives 0, which pins it to the top left.
    const Vec2 lowest = glm::min(viewSize - contentSize, Vec2{0});

    Vec2 wantedOffset = glm::clamp(offset, lowest, Vec2{0});
    if (wanted_) {
        wantedOffset = {lowest.x * wanted_->x, lowest.y * (1 - wanted_->y)};
        wanted_.reset();
    }
    // An axis that does not scroll ignores a requested position and is only kept within its
    // limits.
    if (!horizontal) wantedOffset.x = glm::clamp(offset.x, lowest.x, 0.0f);
    if (!vertical) wantedOffset.y = glm::clamp(offset.y, lowest.y, 0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // Reaching an edge ends the glide on that axis alone; the other carries on.
        if (wantedOffset[axis] != offset[axis] && !dragging_) velocity_[axis] = 0;
    }
    content->position += wantedOffset - offset;

    // With a lowest y of -200, an offset of -50 gives 1 - 0.25 = 0.75. An axis with nothing to
    // scroll reads 0 for x and 1 for y, the starting values.
    const Vec2 normalized{lowest.x < 0 ? wantedOffset.x / lowest.x : 0,
                          lowest.y < 0 ? 1 - wantedOffset.y / lowest.y : 1};
    const auto sync = [](const Ref<Scrollbar>& bar, float value, float size) {
        // A held bar belongs to the finger. Setting a free one raises its signal, but `follow`
        // ignores bars that are not pressed, so the two do not chase each other.
        if (!bar || bar->pressed()) return;
        bar->size = size;
        bar->setValue(value);
    };
    sync(horizontalBar, normalized.x, contentSize.x > 0 ? clamp01(viewSize.x / contentSize.x) : 1);
    sync(verticalBar, normalized.y, contentSize.y > 0 ? clamp01(viewSize.y / contentSize.y) : 1);
    if (normalized != normalized_) {
        normalized_ = normalized;
        onValueChanged(normalized_);
    }
}

// VirtualButton

void VirtualButton::hold(int change) {
    const bool before = holds_ > 0;
    holds_ = std::max(holds_ + change, 0);
    // Only the first hold and the last release reach the input: with a finger and the key both
    // down, lifting one changes nothing.
    if (before == (holds_ > 0)) return;
    service<VirtualInput>().setButton(name, holds_ > 0);
    if (!alsoPresses.empty()) service<VirtualInput>().setButton(alsoPresses, holds_ > 0);
}

void VirtualButton::pointerDown(const Pointer&) { hold(1); }
void VirtualButton::pointerUp(const Pointer&, bool) { hold(-1); }
void VirtualButton::pointerLost() { hold(-1); }
void VirtualButton::keyPressed() { hold(1); }
void VirtualButton::keyReleased() { hold(-1); }
void VirtualButton::onDestroyed() {
    // Drops all the holds at once; otherwise the virtual button would stay down after its control
    // is gone.
    if (holds_ > 0) hold(-holds_);
}

// VirtualStick

void VirtualStick::set(Vec2 offset) {
    const Vec2 reach = offset / std::max(radius, 1.0f);
    // Past the radius only the direction counts: at radius 60, an offset of (60, -80) becomes
    // (0.6, -0.8), so the knob stops at (36, -48) and the vertical axis reads 0.8.
    const Vec2 clamped = glm::length(reach) > 1 ? glm::normalize(reach) : reach;
    if (knob) knob->position = clamped * radius;
    VirtualInput& virtualInput = service<VirtualInput>();
    virtualInput.setAxis(horizontalAxis, clamped.x);
    virtualInput.setAxis(verticalAxis, -clamped.y);  // the screen's y runs down, the stick's up
}

void VirtualStick::pointerDown(const Pointer& pointer) {
    ++holds_;
    // Only the origin is noted, so the axes do not change until the finger moves.
    origin_ = pointer.position;
}
void VirtualStick::pointerDrag(const Pointer& pointer) { set((pointer.position - origin_) / pointer.unit); }
void VirtualStick::pointerUp(const Pointer&, bool) {
    letGoOnce();
    set({});
}
void VirtualStick::pointerLost() {
    letGoOnce();
    set({});
}
void VirtualStick::onDestroyed() {
    // A stick destroyed while held must centre its axes, or they would keep their last values.
    if (holds_ > 0) set({});
}

}  // namespace vx
