#pragma once

#include "platform/scene/component.h"

namespace vx {

class FirstPersonController;
class GunHanddle;
class Slider;
class VirtualButton;

/// The first-person kit's input controller, as this game changed it: the touch fire button, the zoom slider's edges,
/// the wheel and a few keys become rifle operations; the look area and the stick move the player.
class FPSInputController : public Component {
public:
    static Ref<FPSInputController> instance;

    Ref<GunHanddle> gunHanddle;
    Ref<FirstPersonController> FPSmotor;
    Ref<vx::Slider> s;                 ///< the zoom slider whose edges zoom in and out
    Ref<Object> FireButton;            ///< carries the touch kit's button
    bool temp = false, temp1 = false;  ///< latch the slider's edges
    int count = 0;                     ///< zoom-ins seen through the slider
    bool ShootButtonFlag = true;       ///< the fire button is armed; it re-arms 0.75 s after a shot

    void SetShootFlag();

private:
    void created() override;
    void start() override;
    void frame() override;
    void setFireButton(bool on);
};

}  // namespace vx
