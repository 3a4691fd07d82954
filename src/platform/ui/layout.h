#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace vx {

/// How an element's own frame lands on the window: the turns and mirrors of it and of the elements above it, each
/// about its pivot, composed into one affine map of pixels. Most elements are neither turned nor mirrored, and then
/// their frame is the window's.
struct FlatTransform {
    glm::mat2 linear{1};
    Vec2 offset{0};

    bool identity() const { return linear == glm::mat2{1} && offset == Vec2{0}; }
    Vec2 apply(Vec2 point) const { return linear * point + offset; }
    /// The point of the frame that lands on `point` of the window; a frame squashed flat keeps nothing.
    Vec2 undo(Vec2 point) const;
    /// A movement on the window, as a movement in the frame.
    Vec2 undoDelta(Vec2 delta) const;
    /// The window's rectangle that holds `rect` of the frame.
    Rect bounds(Rect rect) const;
    /// This map after `inner`: a point of the inner frame goes through `inner`, then through this.
    FlatTransform after(const FlatTransform& inner) const { return {linear * inner.linear, apply(inner.offset)}; }
};

/// Where a UI element sits inside its parent's rectangle. Units are those of the 1280x720 reference screen, with y
/// down from the top left, like the window's pixels; the canvas scales them to the real window.
///
/// The anchors are fractions of the parent's rectangle (0,0 its top left, 1,1 its bottom right). With both anchors at
/// one point the element has the fixed `size`, and `position` moves its `pivot` away from that point. With the
/// anchors apart the element stretches with its parent, and `size` is added to the stretch (negative for a margin).
/// The object's local scale scales the element, and all inside it, about the pivot, a negative one mirroring it; its
/// local position (x, and y down) slides it by that many reference units, as a tween would. Its local rotation turns
/// it about the pivot as the 3D view would show it: a positive Z turns it anticlockwise on the screen, and a turn
/// about X or Y foreshortens it. Turned elements draw and take fingers turned; their children lay out in their frame.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position;
    Vec2 size{100, 100};

    /// A fixed size at a point of the parent: `anchor` is also the pivot, so (1,0) puts the element's top right
    /// corner `position` away from the parent's top right corner.
    RectTransform& place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, less `margin` on every side.
    RectTransform& stretch(float margin = 0);
    /// Fills the parent, less the margins left, top, right and bottom.
    RectTransform& stretch(Vec4 margins);

    /// In window pixels, as laid out for the last picture: for a turned element, the box that holds it.
    Rect screenRect() const { return toScreen_.bounds(laidRect_); }
    /// As laid out for the last picture, in the element's own frame, before its turn.
    Rect laidRect() const { return laidRect_; }
    /// The element's own frame to window pixels.
    const FlatTransform& toScreen() const { return toScreen_; }
    /// Whether a point of the window lies on the element as last shown.
    bool contains(Vec2 point) const { return laidRect_.contains(toScreen_.undo(point)); }
    /// Window pixels to one reference unit here, scales included.
    float pixelsPerUnit() const { return unit_; }

    /// The rectangle inside `parent` (pixels) at `unit` pixels a reference unit, before the object's own scale.
    Rect within(Rect parent, float unit) const;

private:
    friend class Ui;
    Rect laidRect_;
    FlatTransform toScreen_;
    float unit_ = 1;
};

/// The root of one screen of UI: everything under its object is drawn over the 3D view, canvases with a higher
/// sorting order on top. It covers the window, and scales the reference units to it by a blend of the window's
/// height and width (`match` 1 is by height alone, so a wider screen shows more room at the sides).
class Canvas : public Component {
public:
    int sortingOrder = 0;
    float match = 1;

    /// Window pixels to one reference unit, for a window of `screen` pixels.
    float scaleFor(Vec2 screen) const;

private:
    void created() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;
};

/// Makes a child of `parent` with a rectangle.
RectTransform& addElement(Object& parent, std::string_view name);

}  // namespace vx
