#pragma once

#include "platform/scene/component.h"

namespace vx {

/// A knob that vertical swipes move up and down in steps.
class HandleMovement : public Component {
public:
    float value = 0;
    float Max = 18;
    float yMax = -252, yMin = 264;
    bool canMove = true;
    int factor = 0;

    void DragingValue(float f);
    void HandleUp() { move(80); }
    void HandleDown() { move(-80); }

private:
    void frame() override { canMove = false; }
    void move(float by);
};

/// Turns vertical swipes that start over the knob into steps of its `HandleMovement`.
class SwipeDetector : public Component {
public:
    Vec2 fingerDown, fingerUp;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 30;
    Ref<HandleMovement> handleMovement;
    bool checkSwipeStart = false;  ///< the pointer is over the knob

    void PointerEnter() { checkSwipeStart = true; }
    void PointerExit() { checkSwipeStart = false; }

private:
    void frame() override;
    void checkSwipe();
};

}  // namespace vx
