#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace vx {

class Button;
class MeshRenderer;
class ImageView;
class Slider;
class Text;
class Tweener;

/// Whether a mission opens with the hand holding the target's photograph, by mission index.
bool hasHandIntro(int mission);

/// Decides which intro the mission plays: the hand with the photograph, or straight to the rifle with the target's
/// name shown.
class ShowImageOfTarget : public Component {
public:
    static Ref<ShowImageOfTarget> _instance;

    Ref<ImageView> TargetImage, TargetImage2;
    std::vector<TexturePtr> ImagesOfTarget;  ///< the target's photograph by mission
    Ref<Object> TargetText, HandAnimationCamera, HandAnimationGameObject, GunViewCamera, SliderButton;
    Ref<vx::Slider> ZoomSlider;
    Ref<Object> pauseBtn, MainPause;

private:
    void created() override;
    void start() override;
    void OnTargetImage();
};

/// The hand intro: the photograph at half speed, a freeze until the player slides the button, then the rifle.
class HandAnimationScript : public Component {
public:
    static Ref<HandAnimationScript> instance;

    Ref<Object> HandAnimationCamera, HandAnimationGameObject, GunViewCamera;
    Ref<Button> SlideButton;
    Ref<Tweener> SlideCircle;
    Ref<Object> BlackShade, TapAnywhere;
    Ref<vx::Slider> ZoomSlider;
    Ref<MeshRenderer> TargetImage;  ///< the photograph in the hand
    std::vector<TexturePtr> ImagesOfTarget;

    void SetTimeScaleOne();

private:
    void start() override;
    void SetTimeScaleZero();
    void HandAnimationOff();
};

/// The first mission's guided tutorial: the controls appear one at a time with their hints, and passing the stealth
/// step records that the tutorial is done.
class TutorialLevel : public Component {
public:
    static Ref<TutorialLevel> instance;

    Ref<Object> ObjectOfTutorial, RotationObject, Slider, StealthButton, FireButton, Hand, slidezoom;
    Ref<Object> StealthText, StealthArrow, stealthbtn, ZoomImage;
    Ref<ImageView> StealthCircle;  ///< the stealth meter
    Ref<Object> FireArrow, black1, Pausebtn;
    bool flag = true, flag2 = true;

private:
    void created() override;
    void start() override;
    void frame() override;
    void ObjectFalse();
    void SetTutorial();
    void SliderOn();
    void StealthOn();
    bool pending() const;
};

/// The target's name or hint, by mission.
class ShowingTargerText : public Component {
public:
    Ref<Text> TargetText;
    std::vector<std::string> Texts;

private:
    void start() override;
};

/// A touch that begins on the 3D object named "Slider" lets the frozen game run again.
class SetTimeScaleToOneOnSlider : public Component {
private:
    void frame() override;
};

}  // namespace vx
