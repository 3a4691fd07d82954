/*
 * Measures finger travel and turns each vertical stretch beyond the threshold into one step of a
 * knob. The detector calls DragingValue first, which decides whether the step is allowed, and then
 * HandleUp or HandleDown, which moves the knob only if it was. Since the knob's frame clears that
 * permission, the two calls belong together in this order.
 */
#include "core/rifle/swipe_detector.h"

#include <cmath>

#include "platform/input/input.h"

namespace vx {

void HandleMovement::DragingValue(float f) {
    value += f;
    // Tested before clamping, so a step past an end is refused: at 18 with a maximum of 18, adding
    // 1 gives 19, canMove turns false and value returns to 18.
    canMove = value >= 0 && value <= Max;
    value = std::clamp(value, 0.0f, Max);
    log::info("Working");
}

void HandleMovement::move(float by) {
    if (!canMove) return;
    const Vec3 at = object().localPosition();
    object().setLocalPosition({at.x, at.y + by - time().delta() * static_cast<float>(factor), 0});
}

void SwipeDetector::frame() {
    for (const Touch& touch : service<Input>().touches()) {
        if (touch.phase == TouchPhase::Began) {
            fingerUp = fingerDown = touch.position;
        } else if ((touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease) ||
                   touch.phase == TouchPhase::Ended) {
            fingerDown = touch.position;
            checkSwipe();
        }
    }
}

void SwipeDetector::checkSwipe() {
    // Screen positions grow downwards here, where the swipe's rule counts upwards.
    const float rise = fingerUp.y - fingerDown.y;
    const float vertical = std::abs(rise);
    const float horizontal = std::abs(fingerDown.x - fingerUp.x);
    if (vertical > SWIPE_THRESHOLD && vertical > horizontal) {
        if (checkSwipeStart && handleMovement) {
            if (rise > 0) {
                log::info("Swipe Up");
                handleMovement->DragingValue(-1);
                handleMovement->HandleUp();
            } else {
                log::info("Swipe Down");
                handleMovement->DragingValue(1);
                handleMovement->HandleDown();
            }
        }
        // Measuring restarts here, so one long drag makes several steps. With a threshold of 30
        // and a report every 25 units, a drag of 100 steps at 50 and at 100.
        fingerUp = fingerDown;
    } else if (horizontal > vertical && horizontal > SWIPE_THRESHOLD) {
        fingerUp = fingerDown;
    }
}

}  // namespace vx
