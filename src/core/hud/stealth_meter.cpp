/*
 * Runs the stealth meter as a cycle of recharging, full and draining, held in temp and temp_1.
 * Each frame moves the fill, sets the controller's breath target to match and asks slow for the
 * time scale the state needs.
 */
#include "core/hud/stealth_meter.h"

#include "core/intro/tutorial_gate.h"
#include "core/rifle/gun.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/ui/graphics.h"
#include "services/names/tags.h"

namespace vx {

void Stealth_recovery::start() {
    temp = true;
    fps = world().findWithTag(tags::player);
}

void Stealth_recovery::slow(bool on) {
    if (on == slowed_) return;
    Time& clock = time();
    // Only its own half speed is the meter's to undo; a pause, a freeze or slow motion belongs to others.
    if (on && clock.scale == 1) {
        clock.scale = 0.5f;
        slowed_ = true;
    } else if (!on) {
        if (clock.scale == 0.5f) clock.scale = 1;
        slowed_ = false;
    }
}

void Stealth_recovery::frame() {
    ImageView& meter = stealth->get<ImageView>();
    FirstPersonController* controller = fps ? fps->findInChildren<FirstPersonController>().get() : nullptr;
    const bool held = service<VirtualInput>().button("P");
    // The control only starts the drain; letting go does not stop it before the meter is empty.
    if (held && meter.fillAmount() >= 1) temp = temp_1 = false;

    if (!temp && !temp_1) {
        const bool firstLesson = tutorialPending(world());
        // At 0.3 per second a full meter lasts about 3.3 s; during the first lesson it hardly
        // moves.
        meter.setFillAmount(meter.fillAmount() - (firstLesson ? 0.0000003f : 0.3f * time().delta()));
        slow(Gun::Active);
        if (controller) controller->breathHolderValtarget = 0;
        if (meter.fillAmount() <= 0.01f) {
            slow(false);
            if (controller) controller->breathHolderValtarget = 1;
            // With temp set, the block below begins recharging in this same frame.
            temp = temp_1 = true;
        }
    }
    if (temp) {
        meter.setFillAmount(meter.fillAmount() + 0.1f * time().delta());
        if (controller) controller->breathHolderValtarget = 1;
        slow(false);
        if (meter.fillAmount() >= 1) {
            temp = false;
            temp_1 = true;
        }
    }
}

}  // namespace vx
