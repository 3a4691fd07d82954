#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

/// Small behaviours that a scene may carry on its own: they share no preference or static with the rest of the game
/// and are configured by their fields alone.
namespace vx {

class Animator;
class CharacterController;

/// Keeps up to `MaxObject` wanderers alive around the spawner, one every `TimeSpawn` seconds, within the footprint
/// of its scale, dropped onto the ground below; with `PlayerEnter`, only while the player is within its scale X.
class EnemySpawner : public Component {
public:
    std::vector<Template> Objectman;
    float TimeSpawn = 3;  ///< seconds of game time between spawns
    int MaxObject = 10;
    std::string PlayerTag = "Player";
    bool PlayerEnter = true;
    bool OnActive = false;  ///< the player is near, in this frame

    int alive() const { return ObjectsNumber; }

private:
    void start() override;
    void frame() override;

    double timetemp = 0;
    int indexSpawn = 0;
    std::vector<Ref<Object>> spawnList;
    int ObjectsNumber = 0;
};

/// A character that wanders on a character controller: every 100 to 500 frames it picks a point within 200 units
/// and either runs toward it or stands and turns to it, and falls when off the ground.
class Enemy_1 : public Component {
public:
    float GravityMult = 1;
    float Slip = 10;  ///< how quickly its motion follows a new direction
    float Speed = 3;
    Ref<Object> Myself;  ///< carries the clips; its own object when unlinked
    std::vector<Sound> footstepSound;
    Vec3 targetPosition;
    int timethink = 0;  ///< frames until the next decision
    std::string RunPose = "RunWalk";
    std::string IdlePose = "Idle";
    float DistanceToGround = 0.1f;

    bool GroundChecking() const;
    int state() const { return state_; }

private:
    void start() override;
    void frame() override;

    float fallvelocity = 0;  ///< never reset on landing, as the character has always done
    Vec3 moveDirection;
    int state_ = 0;  ///< 0 runs, 1 stands
    Ref<CharacterController> characterController;
    bool isGrounded = false;
};

/// Turns its camera about `RotateTarget` while the pointer is dragged sideways.
class CameraScript : public Component {
public:
    float cameraRotateSpeed = 5;
    Ref<Object> RotateTarget;

private:
    void frame() override;
    bool MouseClick = false;
};

/// A turntable: the objects tagged "ObjectOfInterest", left to right, one at a time, turning under the main camera,
/// with "Next" and "Previous" buttons.
class Viewer : public Component {
public:
    float cameraDistance = 15;
    float turnAnglePerSecond = 90;
    Vec3 cameraOffset{0, 1, 0};

    void next();
    void previous();
    const Ref<Object>& chosen() const { return activeObject; }
    float distance() const { return size; }

private:
    void start() override;
    void frame() override;
    void drawOverlay(Overlay& overlay) override;
    void choose(int index);

    std::vector<Ref<Object>> objects;
    int activeObjectIdx = 0;
    Ref<Object> activeObject;
    Quat originalRotation;
    float size = 15;
};

/// A marker that points at the base until it reaches it, and then is gone.
class IndicateBase : public Component {
private:
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;

    Ref<Object> LookAtMe;
    bool lookAtBase = false;
};

/// A gun that fires a physical bullet every second and a frame, raising its animator's "Fire" meanwhile.
class gunNewBehaviourScript : public Component {
public:
    Template bullet;  ///< with a rigid body
    Ref<Object> start_point;
    Ref<Animator> anim;
    float bullet_force = 500;

private:
    void frame() override;
    Routine Wait();
    bool fire = true;
};

}  // namespace vx
