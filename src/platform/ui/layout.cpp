/*
 * Works out where UI elements land in window pixels and maps points between an element's own frame
 * and the window. `within` turns anchors, pivot, position and size into an untransformed pixel
 * rectangle. A `FlatTransform` then carries that rectangle to the window, and its inverse brings
 * window points back. A canvas gives the pixels per unit and joins or leaves the `Ui` service as
 * it is enabled, disabled or destroyed.
 */
#include "platform/ui/layout.h"

#include <cmath>
#include <limits>

#include "platform/ui/ui.h"

namespace vx {

Vec2 FlatTransform::undo(Vec2 point) const { return undoDelta(point - offset); }

Vec2 FlatTransform::undoDelta(Vec2 delta) const {
    const float determinant = glm::determinant(linear);
    // A frame squashed to a line has no inverse, so the answer is infinity instead of a division
    // by almost zero.
    if (std::abs(determinant) < 1e-6f) return Vec2{std::numeric_limits<float>::infinity()};
    return glm::inverse(linear) * delta;
}

Rect FlatTransform::bounds(Rect rect) const {
    if (identity()) return rect;
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner :
         {rect.origin, Vec2{rect.end().x, rect.origin.y}, rect.end(), Vec2{rect.origin.x, rect.end().y}}) {
        low = glm::min(low, apply(corner));
        high = glm::max(high, apply(corner));
    }
    return {low, high - low};
}

RectTransform& RectTransform::place(Vec2 anchor, Vec2 at, Vec2 extent) {
    anchorMin = anchorMax = pivot = anchor;
    position = at;
    size = extent;
    return *this;
}

RectTransform& RectTransform::stretch(float margin) { return stretch(Vec4{margin}); }

RectTransform& RectTransform::stretch(Vec4 margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Left 10 and right 30 give size -40 and position -10: in a parent 200 wide the extent is 160
    // about 90, from 10 to 170.
    size = {-margins.x - margins.z, -margins.y - margins.w};
    position = {(margins.x - margins.z) * 0.5f, (margins.y - margins.w) * 0.5f};
    return *this;
}

Rect RectTransform::within(Rect parent, float unit) const {
    const Vec2 low = parent.origin + anchorMin * parent.size;
    const Vec2 high = parent.origin + anchorMax * parent.size;
    // Margins wider than the parent give an empty rectangle, not a negative one.
    const Vec2 extent = glm::max(high - low + size * unit, Vec2{0});
    const Vec2 pivotAt = low + (high - low) * pivot + position * unit;
    return {pivotAt - extent * pivot, extent};
}

float Canvas::scaleFor(Vec2 screen) const {
    // Blended in log space, so that halfway between width and height treats a doubling of either alike.
    const float byWidth = std::log2(screen.x / Display::reference.x);
    const float byHeight = std::log2(screen.y / Display::reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * clamp01(match));
}

void Canvas::created() { service<Ui>(); }
void Canvas::onEnabled() { service<Ui>().enter(*this); }
void Canvas::onDisabled() { service<Ui>().leave(*this); }
void Canvas::onDestroyed() { service<Ui>().leave(*this); }

RectTransform& addElement(Object& parent, std::string_view name) { return parent.addChild(name).add<RectTransform>(); }

}  // namespace vx
