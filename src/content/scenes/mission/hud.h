#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace vx {

class Button;
class Canvas;
class ImageView;
class LookArea;
class Scrollbar;
class Slider;
class Text;
class VirtualButton;

namespace stage {

/// The mission's heads-up display and its touch controls, as the rifle, the HUD scripts and the tutorial use them.
struct Hud {
    Object* canvas = nullptr;       ///< the HUD's own canvas
    Object* touchCanvas = nullptr;  ///< the touch controls, switched off when a result panel opens
    Object* topBar = nullptr;
    Button* pauseButton = nullptr;
    Text* coins = nullptr;
    Text* ammo = nullptr;
    Text* missionLabel = nullptr;
    std::vector<Ref<Object>> magazine;  ///< six bullet icons, left to right
    Object* scope = nullptr;            ///< the scope overlay; child 1's child 0 reads the range
    Object* redDot = nullptr;
    Object* fireButton = nullptr;     ///< presses "Fire1"
    Object* stealthButton = nullptr;  ///< presses "P" and "key"; children 0 and 1 are its hint marks
    ImageView* stealthMeter = nullptr;
    Object* scopeButton = nullptr;
    Scrollbar* zoomBar = nullptr;
    Slider* zoomSteps = nullptr;   ///< the rifle's zoom step, driven by the bar; never shown
    Slider* edgeSlider = nullptr;  ///< the input controller's own, whose edges must never zoom
    LookArea* look = nullptr;
    Object* warning = nullptr;  ///< child 0 holds the text (child 1) and the dead overlay (child 2)
    Object* timer = nullptr;
    Text* timeText = nullptr;
    Object* powerOuter = nullptr;
    Object* powerInner = nullptr;
    Object* crack = nullptr;
    Object* headshot = nullptr;
    Object* targetCaption = nullptr;   ///< "Target Text"
    Object* targetPortrait = nullptr;  ///< "TargetImageBg"
    ImageView* portraitImage = nullptr;
    ImageView* whiteScreen = nullptr;
    Object* reloadSound = nullptr;
    Object* outOfAmmo = nullptr;
};

Hud buildHud(World& world);

}  // namespace stage
}  // namespace vx
