#pragma once

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace vx {

class AnimatedText3;
class HandAnimationScript;
class ShowImageOfTarget;
class ShowingTargerText;
class TutorialLevel;

namespace stage {

struct Hud;
struct PlayerRig;

/// What comes before the first shot: the hand with the target's photograph, the typed briefing and, in the first
/// mission, the tutorial's hints.
struct Intro {
    Object* root = nullptr;  ///< carries the intro's choice, the hand intro and the tutorial
    ShowImageOfTarget* choice = nullptr;
    HandAnimationScript* hand = nullptr;
    TutorialLevel* tutorial = nullptr;
    ShowingTargerText* name = nullptr;
    Object* briefing = nullptr;
    AnimatedText3* typewriter = nullptr;
    TexturePtr photograph;  ///< what the hand holds and the HUD's portrait shows; the mission's target draws into it

    /// Takes the whole intro away, for a scene that opens straight on the rifle: the hand's stage and camera, the
    /// slide, the tutorial's hints and the briefing.
    void leaveOut() const;
};

Intro buildIntro(World& world, const Hud& hud, const PlayerRig& rig);

}  // namespace stage
}  // namespace vx
