/*
 * Runs a mission's opening, from the choice between the hand with the target's picture and the
 * plain rifle view up to the tutorial hints. ShowImageOfTarget chooses in created() and, for the
 * hand, enables the HandAnimationScript on its own object. That script plays its clip, freezes
 * time, waits for SetTimeScaleOne() and then hands over to the rifle, enabling TutorialLevel while
 * the tutorial is pending. The hand-over goes through static instances, so ShowImageOfTarget and
 * MyZoomScript must have set theirs by then.
 */
#include "core/intro/mission_intro.h"

#include <array>

#include "core/intro/tutorial_gate.h"
#include "core/mission/stored_index.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/animation/animation.h"
#include "platform/animation/tweener.h"
#include "platform/input/input.h"
#include "platform/kits/touch/look_area.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/tags.h"

namespace vx {
namespace {

constexpr std::array<int, 14> handIntroMissions{0, 1, 3, 6, 7, 8, 10, 11, 14, 16, 17, 18, 20, 24};

int mission(World& world) { return missionIndex(world.service<Preferences>()); }
bool tutorialDone(World& world) { return !tutorialPending(world); }

// Only rifles 0 and 2 have a clip to play: 0 uses the object tagged gunUsed2 and 2 the one tagged
// gunUsed. For other indexes the call does nothing.
void playIntroClip(World& world, const char* clip) {
    const int rifle = storedIndex(world.service<Preferences>(), keys::gun, mainRifleCount);
    if (rifle != 0 && rifle != 2) return;
    world.findWithTag(rifle == 0 ? tags::gunUsed2 : tags::gunUsed)->get<Animation>().play(clip);
}

// The index is clamped, so index 9 in a list of five gives entry 4. An empty list would put the
// upper bound at -1, below the lower bound 0, which std::clamp does not allow, so callers test for
// empty first.
template <class T>
const T& byMission(const std::vector<T>& list, int index) {
    return list.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1)));
}

}  // namespace

bool hasHandIntro(int mission) { return std::ranges::find(handIntroMissions, mission) != handIntroMissions.end(); }

// The intro's choice

Ref<ShowImageOfTarget> ShowImageOfTarget::_instance;

void ShowImageOfTarget::created() {
    if (_instance) {
        object().destroy();
        return;
    }
    _instance = this;
    if (hasHandIntro(mission(world()))) {
        object().get<HandAnimationScript>().setEnabled(true);
        pauseBtn->setActive(false);
        MainPause->setActive(false);
    } else {
        pauseBtn->setActive(true);
        MainPause->setActive(true);
        HandAnimationCamera->setActive(false);
        HandAnimationGameObject->setActive(false);
        GunViewCamera->setActive(true);
        SliderButton->setActive(false);
    }
}

void ShowImageOfTarget::start() {
    if (hasHandIntro(mission(world()))) {
        if (!ImagesOfTarget.empty()) TargetImage->texture = byMission(ImagesOfTarget, mission(world()));
        after(4s, &ShowImageOfTarget::OnTargetImage);
    } else {
        TargetText->setActive(true);
        ZoomSlider->object().setActive(true);
        ZoomSlider->interactable = true;
        MyZoomScript::instance->zoombtn->setActive(true);
    }
}

void ShowImageOfTarget::OnTargetImage() {
    TargetImage2->object().setActive(true);
    if (tutorialDone(world())) ZoomSlider->object().setActive(true);
}

// The hand intro

Ref<HandAnimationScript> HandAnimationScript::instance;

void HandAnimationScript::start() {
    instance = this;
    if (!ImagesOfTarget.empty()) TargetImage->picture = byMission(ImagesOfTarget, mission(world()));
    Animation& clip = HandAnimationGameObject->get<Animation>();
    clip["HandAnimation"].speed = 0.5f;
    clip.play("HandAnimation");
    after(1.5s, &HandAnimationScript::SetTimeScaleZero);
}

// Time stays frozen until the scale is set back to 1. SetTimeScaleOne() does that and continues
// the intro; SetTimeScaleToOneOnSlider changes the scale alone.
void HandAnimationScript::SetTimeScaleZero() {
    time().scale = 0;
    SlideButton->interactable = true;
    TapAnywhere->setActive(true);
}

void HandAnimationScript::SetTimeScaleOne() {
    time().scale = 1;
    SlideCircle->setEnabled(true);
    after(2s, &HandAnimationScript::HandAnimationOff);
    TapAnywhere->setActive(false);
    SlideButton->object().setActive(false);
}

void HandAnimationScript::HandAnimationOff() {
    BlackShade->setActive(true);
    GunViewCamera->setActive(true);
    HandAnimationCamera->setActive(false);
    HandAnimationGameObject->setActive(false);
    MyZoomScript::instance->zoombtn->setActive(true);
    playIntroClip(world(), "StartGunAnimation");
    ZoomSlider->interactable = true;
    if (!tutorialDone(world())) object().get<TutorialLevel>().setEnabled(true);
    // ShowImageOfTarget::created() hid both pause objects for the hand intro, so they come back
    // here.
    ShowImageOfTarget::_instance->pauseBtn->setActive(true);
    ShowImageOfTarget::_instance->MainPause->setActive(true);
}

// The tutorial

Ref<TutorialLevel> TutorialLevel::instance;

void TutorialLevel::created() {
    if (!instance) instance = this;
}

bool TutorialLevel::pending() const { return tutorialPending(world()); }

void TutorialLevel::start() {
    black1->setActive(true);
    ZoomImage->setActive(false);
    flag = flag2 = true;
    if (!pending()) return;
    // Due at 0.5 s, so it follows ObjectFalse() at 0.2 s although it is scheduled first. The order
    // matters: ObjectFalse() hides the slider that SliderOn() shows at about 0.65 s.
    after(0.5s, &TutorialLevel::SetTutorial);
    after(0.2s, &TutorialLevel::ObjectFalse);
    Pausebtn->setActive(false);
    if (const Ref<ImageView> image = Pausebtn->findInChildren<ImageView>()) image->setEnabled(false);
}

void TutorialLevel::ObjectFalse() {
    Slider->setActive(false);
    StealthButton->setActive(false);
    FireButton->setActive(false);
}

void TutorialLevel::SetTutorial() {
    ObjectOfTutorial->setActive(true);
    after(0.15s, &TutorialLevel::SliderOn);
}

void TutorialLevel::SliderOn() {
    RotationObject->setActive(false);
    Slider->setActive(true);
    Hand->setActive(true);
}

void TutorialLevel::StealthOn() {
    Hand->setActive(false);
    StealthArrow->setActive(true);
    StealthText->setActive(true);
    MyZoomScript::instance->zoombtn->setActive(false);
    black1->setActive(false);
}

void TutorialLevel::frame() {
    // flag is tested second, so it is spent only on a frame that finds ZoomImage active, and
    // StealthOn() is scheduled once.
    if (ZoomImage->activeInScene() && std::exchange(flag, false)) after(0.1s, &TutorialLevel::StealthOn);
    const bool full = StealthCircle->fillAmount() >= 1;
    // The scroll stays locked while the meter is full. The first frame with the fill below 1
    // unlocks it, and clearing flag2 further down keeps this line from touching it again.
    if (flag2) MyZoomScript::instance->ScrollReactMain->setEnabled(!full);
    if (flag2 && !full) {
        StealthArrow->setActive(false);
        StealthText->setActive(false);
        slidezoom->setActive(true);
        if (service<VirtualInput>().buttonDown("key")) {
            stealthbtn->child(0).setActive(false);
            stealthbtn->child(1).setActive(false);
        }
        flag2 = false;
        if (pending()) service<Preferences>().set(keys::tutorial, 1);
    }
    if (StealthArrow->activeInScene() && StealthText->activeInScene()) slidezoom->setActive(false);
    // The block hides the object that its own condition needs, so it runs once each time slidezoom
    // is shown.
    if (slidezoom->activeInScene() && MyZoomScript::instance->ZoomScrollRect->value() >= 0.7f) {
        FireArrow->setActive(true);
        FireButton->setActive(true);
        slidezoom->setActive(false);
    }
}

// Small pieces

void ShowingTargerText::start() {
    if (!Texts.empty()) TargetText->text = byMission(Texts, mission(world()));
}

// Only the first touch counts, and only in the frame where it begins, so a finger dragged onto the
// slider does not restart time. The ray ends at the camera's far clip distance.
void SetTimeScaleToOneOnSlider::frame() {
    const std::vector<Touch>& touches = service<Input>().touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
    const Camera* eye = Camera::main(world());
    if (!eye) return;
    const Vec3 through = eye->directionThrough(touches.front().position);
    const std::optional<RayHit> hit = service<Physics>().raycast(eye->object().position(), through, eye->farClip);
    if (hit && hit->object->name() == "Slider") time().scale = 1;
}

}  // namespace vx
