#pragma once

#include "platform/scene/component.h"

namespace vx {

class CharacterController;

/// The first-person kit's player: turns with the look input, walks with the stick, kicks up with a shot and, while
/// the scope is in, sways with the breath unless the breath is held. On the player's root; the eye (the camera) is a
/// child whose pitch it sets, and the rifle's view is another child, whose pictures it hides while the scope is in.
/// A rotation that other code sets on the player is taken over as the new look direction.
class FirstPersonController : public Component {
public:
    Ref<Object> eye;                  ///< pitches; the camera is on it or below it
    Ref<Object> gunView;              ///< the rifle's view, hidden while zoomed
    float sensitivity = 1;            ///< degrees of turn per unit of look input
    bool noise = false;               ///< the scope sways with the breath
    float breathHolderValtarget = 1;  ///< 1 breathing, 0 holding the breath: the sway dies away
    float stunY = 0;                  ///< the kick of the last shot, in degrees, dying away
    float walkSpeed = 4;              ///< units a second
    float pitchLimit = 80;            ///< degrees up and down

    /// Look input of this frame: x turns right, y looks up.
    void look(Vec2 input) { lookInput_ = input; }
    /// Stick input of this frame, x right and y forward, from -1 to 1.
    void move(Vec2 input, bool jump) {
        moveInput_ = input;
        jump_ = jump;
    }
    /// A sudden roll and pitch of the view, as the bolt is worked.
    void kick(Vec3 rollOffset, float amount);
    void hideGunView(bool hidden);

    Vec3 velocity() const { return velocity_; }
    /// How far the view turned in the last frame, in degrees: x pitch, y yaw.
    Vec2 rotationDifference() const { return turned_; }
    /// The stick's sideways share, -1 to 1.
    float sideways() const { return moveInput_.x; }

private:
    void start() override;
    void frame() override;
    void takeOverOutsideRotation();

    float yaw_ = 0;
    float pitch_ = 0;
    Vec2 lookInput_{};
    Vec2 moveInput_{};
    bool jump_ = false;
    Vec3 velocity_{};
    Vec2 turned_{};
    Vec3 roll_{};
    float breath_ = 1;
    bool gunHidden_ = false;
    Quat written_{};  ///< the rotation this controller last gave the player
};

}  // namespace vx
