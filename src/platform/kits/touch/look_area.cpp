#include "platform/kits/touch/look_area.h"

namespace vx {

void LookArea::pointerDrag(const Pointer& pointer) {
    // Dragging the world to the left turns the view to the right, as a finger pushes the scene.
    drag_ += Vec2{-pointer.delta.x, pointer.delta.y} * sensitivity / std::max(pointer.unit, 0.01f);
    VirtualInput& sticks = service<VirtualInput>();
    sticks.setAxis("Mouse X", drag_.x);
    sticks.setAxis("Mouse Y", drag_.y);
}

void LookArea::pointerUp(const Pointer& /*pointer*/, bool /*inside*/) { pointerLost(); }

void LookArea::pointerLost() {
    drag_ = {};
    VirtualInput& sticks = service<VirtualInput>();
    sticks.setAxis("Mouse X", 0);
    sticks.setAxis("Mouse Y", 0);
}

void LookArea::afterFrame() {
    // The axes carry one frame's drag.
    if (drag_ == Vec2{}) return;
    drag_ = {};
    VirtualInput& sticks = service<VirtualInput>();
    sticks.setAxis("Mouse X", 0);
    sticks.setAxis("Mouse Y", 0);
}

}  // namespace vx
