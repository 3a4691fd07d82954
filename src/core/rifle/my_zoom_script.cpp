/*
 * Toggles the scope from its button, turns the zoom bar into a slider step and collapses the scope
 * overlay while unzoomed. The rifle's Zooming flag links the two components: the button handler
 * writes it, and the frame methods and the bar handler read it. Count remembers which half of the
 * toggle comes next.
 */
#include "core/rifle/my_zoom_script.h"

#include "core/intro/tutorial_gate.h"
#include "core/mission/stored_index.h"
#include "core/rifle/fps_input_controller.h"
#include "core/rifle/gun.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "services/names/keys.h"
#include "services/names/tags.h"

namespace vx {
namespace {

vx::Gun& rifleOf(const Ref<Object>& model) { return model->get<vx::Gun>(); }

}  // namespace

Ref<MyZoomScript> MyZoomScript::instance;
bool MyZoomScript::flag = true;

bool MyZoomScript::tutorialDone() const { return !tutorialPending(world()); }
bool MyZoomScript::zoomed() const { return Gun && rifleOf(Gun).Zooming; }

void MyZoomScript::created() {
    ZoomImage->setActive(false);
    instance = this;
    if (!tutorialDone()) PauseBtn->setActive(false);
}

void MyZoomScript::start() {
    // A rifle linked beforehand loses its zoom here, before the link moves to the saved rifle.
    if (Gun) rifleOf(Gun).Zooming = false;
    Gun = MyGuns.at(static_cast<std::size_t>(storedIndex(service<Preferences>(), keys::gun, mainRifleCount)));
    Dummy = 0;
    flag = true;
}

void MyZoomScript::frame() {
    // The exchange clears flag as it reads it, so the delayed call is queued once per start and
    // not on every zoomed frame. While unzoomed, the first operand fails and flag stays as it is.
    if (zoomed() && std::exchange(flag, false)) after(0.18s, &MyZoomScript::MyFun);
}

void MyZoomScript::ZoomscopeActive() {
    log::info("zoom is being clicked");
    if (Count == 0) {
        rifleOf(Gun).Zooming = true;
        ZoomSlider->setValue(0);
        GunView->get<Camera>().setEnabled(false);
        Scr1->setEnabled(true);
        isfirsttime = true;
        after(0.4s, &MyZoomScript::MyFun);
        Dummy = 1;
        if (tutorialDone()) FireButton->setActive(true);
        Count = 1;
    } else {
        GunView->get<Camera>().setEnabled(true);
        rifleOf(Gun).Zooming = false;
        // Zooming is already false here, so a run of onvaluechange caused by this reset schedules
        // no tick.
        ZoomScrollRect->setValue(0);
        FireButton->setActive(!tutorialDone());  // in the tutorial, the fire lesson comes with the scope out
        Count = 0;
        isfirsttime = false;
    }
}

void MyZoomScript::onvaluechange() {
    const Preferences& preferences = service<Preferences>();
    const float bar = ZoomScrollRect->value();
    const bool upgraded = preferences.getInt(keys::gunScope) != 0 || preferences.getInt(keys::gun) != 0;
    // With a slider maximum of 5, a bar at 0.5 gives 0.5 * 8 = 4 when upgraded and 0.5 * 10 = 5
    // otherwise. Any rifle but the first counts as upgraded.
    ZoomSlider->setValue(upgraded ? bar * (ZoomSlider->max + 3) : bar * 10);
    const bool armed = fpscontroller && fpscontroller->ShootButtonFlag;
    // With ShootButtonFlag set, every bar position ticks: 0.05 passes the first test and 0.99 the
    // second. Otherwise the bar must be above 0.1.
    if (((armed && bar <= 0.98f) || bar > 0.1f) && zoomed()) after(0.1s, &MyZoomScript::Playit);
}

void MyZoomScript::Playit() {
    if (ScopeTick && ScopeTick->enabled()) ScopeTick->play();
}

void MyZoomScript::MyFun1() { Scr1->setEnabled(false); }

void CameraZoominEffect::onEnabled() {
    Gun = MyGuns.at(static_cast<std::size_t>(storedIndex(service<Preferences>(), keys::gun, mainRifleCount)));
    Prev = object().position();
    after(0.1s, &CameraZoominEffect::findScope);
}

void CameraZoominEffect::findScope() { Scope = world().findWithTag(tags::scope); }

void CameraZoominEffect::frame() {
    // Runs every frame while unzoomed and leaves the scale alone during a zoom, so whatever scales
    // the overlay in is not disturbed.
    if (Gun && !Gun->get<vx::Gun>().Zooming) MyScope->setLocalScale(Vec3{0});
}

}  // namespace vx
