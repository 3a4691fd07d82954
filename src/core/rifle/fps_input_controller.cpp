/*
 * Polls the touch controls each frame and passes them on to the player motor and the rifle
 * handler. Look and movement go straight through, while firing is gated by ShootButtonFlag, which
 * frame clears on a shot and SetShootFlag sets again by timer. The zoom slider is read for its
 * edges, with temp and temp1 remembering which edge was handled last.
 */
#include "core/rifle/fps_input_controller.h"

#include "core/intro/mission_intro.h"
#include "core/intro/tutorial_gate.h"
#include "core/mission/alarm.h"
#include "core/mission/stored_index.h"
#include "core/rifle/gun_handle.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/ui/controls.h"
#include "services/names/keys.h"

namespace vx {

Ref<FPSInputController> FPSInputController::instance;

void FPSInputController::created() {
    FPSmotor = object().find<FirstPersonController>();
    gunHanddle = object().find<GunHanddle>();
    if (gunHanddle) gunHanddle->ZoomToggle();
}

void FPSInputController::start() {
    instance = this;
    count = 0;
    temp = temp1 = false;
}

void FPSInputController::setFireButton(bool on) {
    // An object without the touch kit's button is passed over.
    if (const Ref<VirtualButton> button = FireButton->find<VirtualButton>()) button->setEnabled(on);
}

void FPSInputController::frame() {
    const bool tutorialDone = !tutorialPending(world());
    setFireButton(s->value() > 0 && !Alarm::FireButtonOnFlag && tutorialDone);

    const VirtualInput& sticks = service<VirtualInput>();
    if (FPSmotor) {
        FPSmotor->look({sticks.axis("Mouse X"), sticks.axis("Mouse Y")});
        FPSmotor->move({sticks.axis("Horizontal"), sticks.axis("Vertical")}, sticks.button("Jump"));
    }

    // Holding the button gives one shot per 0.75 s at most, as the flag must be set again first; a
    // stopped clock blocks firing altogether.
    if (sticks.button("Fire1") && ShootButtonFlag && !time().stopped()) {
        if (MyZoomScript::instance && MyZoomScript::instance->ScopeTick)
            MyZoomScript::instance->ScopeTick->setEnabled(false);
        ShootButtonFlag = false;
        if (gunHanddle) gunHanddle->Shoot();
        after(0.75s, &FPSInputController::SetShootFlag);
    }
    if (ShootButtonFlag && tutorialDone) {
        setFireButton(true);
    } else {
        setFireButton(false);
        if (TutorialLevel::instance) TutorialLevel::instance->FireArrow->setActive(false);
    }

    // Slider readings of 0, 1, 2, 0 call ZoomToggle once at the 1 and Zoom once at the last 0. The
    // 2 does nothing because temp is still set.
    if (s->value() >= 1 && !temp) {
        temp = true;
        temp1 = false;
        ++count;
        if (gunHanddle) gunHanddle->ZoomToggle();
    }
    // The count test keeps a slider that rests at 0 from the start from passing for a zoom-out.
    if (s->value() == 0 && !temp1 && count >= 1) {
        if (gunHanddle) gunHanddle->Zoom();
        temp = false;
        temp1 = true;
    }

    // The touch kit's second button and scroll axis; on a desktop the mouse presses the scope button and moves the
    // zoom bar instead, as the controls on screen would.
    if (!gunHanddle) return;
    if (sticks.buttonDown("Fire2")) gunHanddle->Zoom();
    if (sticks.axis("Mouse ScrollWheel") < 0) gunHanddle->ZoomAdjust(-1);
    if (sticks.axis("Mouse ScrollWheel") > 0) gunHanddle->ZoomAdjust(1);
    if (service<Input>().pressed(Key::R)) gunHanddle->Reload();
    // Q would change rifles in the middle of a mission, which the shops do not allow: it stays unbound.
}

// Ends the wait after a shot and turns the scope's ticking, switched off by frame, back on.
void FPSInputController::SetShootFlag() {
    ShootButtonFlag = true;
    if (MyZoomScript::instance && MyZoomScript::instance->ScopeTick)
        MyZoomScript::instance->ScopeTick->setEnabled(true);
}

}  // namespace vx
