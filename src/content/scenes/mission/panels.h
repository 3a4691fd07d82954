#pragma once

#include "platform/scene/object.h"

namespace vx {

class Button;
class CompleteMissionAnimatedScore;
class FailedMission;
class Text;
class pause_game;

namespace stage {

/// The panels over a mission: pause, complete, fail, rate us, and the loading cover, on "Canvas Of Panels".
struct Panels {
    Object* canvas = nullptr;  ///< "Canvas Of Panels", with the pause menu
    pause_game* pause = nullptr;
    Object* pausePanel = nullptr;
    Object* openAdPause = nullptr;
    Object* complete = nullptr;
    CompleteMissionAnimatedScore* score = nullptr;
    Text* headline = nullptr;
    Object* fail = nullptr;
    Text* reason = nullptr;
    Object* rateUs = nullptr;
    Object* loading = nullptr;
    Object* coinRain = nullptr;  ///< the 16 coins of the reveal
    Button* next = nullptr;      ///< the complete panel's way on, to the mission grid
    Button* retry = nullptr;
};

Panels buildPanels(World& world);

}  // namespace stage
}  // namespace vx
