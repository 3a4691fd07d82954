#pragma once

#include "platform/ui/controls.h"

namespace vx {

/// The part of the screen that turns the view: a finger dragged over it sets the touch kit's "Mouse X" and
/// "Mouse Y" axes for that frame, in degrees of turn per pixel of drag times `sensitivity`.
class LookArea : public Control {
public:
    float sensitivity = 0.12f;

protected:
    void pointerDrag(const Pointer& pointer) override;
    void pointerUp(const Pointer& pointer, bool inside) override;
    void pointerLost() override;
    bool takesDrags() const override { return true; }

private:
    void afterFrame() override;
    Vec2 drag_{};
};

}  // namespace vx
