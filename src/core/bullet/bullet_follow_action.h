#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace vx {

class Animator;
class AS_rotation;
class Collider;

/// The bullet of the deciding shot, followed by its own cameras: it creeps out of the barrel, speeds up, halts
/// 36 units short until its presentation animation lets it go, and then runs home. On arrival it shows its impact
/// view, slows the game to 0.2 and calls the mission's crowd reaction; its trigger then deals the killing damage, and
/// the game runs at full speed again 0.6 s of game time later.
class bullet_follow_action : public Component {
public:
    static Ref<bullet_follow_action> instance;
    /// The crowd reaction of each mission, by mission number from 1; the missions fill in theirs.
    using Reaction = std::function<void(bullet_follow_action&)>;
    static std::array<Reaction, 38> reactions;

    Ref<Object> muzzle;         ///< the aim marker
    float bulletSpeed = 0.01f;  ///< approach rate per real second
    float dis = 1e9f;           ///< the last measured distance to the marker
    int a = 0;                  ///< 1 while halted
    bool flag = true;           ///< the arrival is still to be handled
    bool DeadFlag = true;       ///< the trigger has not yet touched the hit collider
    bool isShoot = false;       ///< it moves only once this is set
    float timer = 0;
    bool timecheck = false, distancecheck = false, Tid = false, Vm = true;
    Ref<AS_rotation> rotatbullet;

    Ref<Object> GunToBeShownOnFire;  ///< child i is rifle i, shown beside the flight
    std::vector<Ref<Object>> MuzzleTobeShownOnFire;
    Ref<Object> BulletToBeShown;
    Ref<Object> BulletCamera3;  ///< the impact view
    Ref<Animator> BulletAnim;   ///< its clip ends by letting the halted bullet go
    Template Bloodeffect, BloodeffectBody;

    /// Lets the halted bullet go on. A call that comes before the halt is kept, so the bullet never halts at all.
    void resume();

private:
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;

    void AfterShoot();
    void GunParentNull() { MyFun(); }
    void MyFun() { every(0.001s, 0.02s, &bullet_follow_action::MyFun1); }
    void MyFun1();
    void Timed() { time().scale = 1; }
    void CameraOff();
    void arrive();
    /// The killing hit on `part`, by its tag, as when the trigger touches it.
    void strike(Object& part);
    /// Should the trigger miss a target that moved under it, the kill is dealt all the same.
    void MakeSureOfKill();
    void hide(bool finalKill);

    bool resumeAsked_ = false;
};

/// Flies nothing: the presentation animation's end calls this to let the halted bullet go.
class StopBullet : public Component {
public:
    void RunBullet();
};

/// The follow camera behind the bullet.
class bullet_follow_camera : public Component {
public:
    Ref<Object> bullet;
    float xVal = -0.75f, yVal = 0.9f, zVal = 2.3f;  ///< offset from the bullet, world units
    float dummy1 = 0, dummy2 = 0, dummy3 = 0;

    void MyFun();
    void MyFun1();

private:
    void start() override;
    void afterFrame() override;
};

/// Pulls the camera back from the last criminal once they fall.
class AfterDeadSetCameraOnEnemy : public Component {
public:
    bool DeadFlag = true;
    float DummyX = 0, DummyY = 0, DummyZ = 0;
    Vec3 temp;

private:
    void frame() override;
    void StartAnimation();
};

/// The bullet camera's far clipping per mission.
class SettingFOVforBulletCam : public Component {
public:
    std::vector<float> FOVForLevels;
    Ref<Object> Bullet;

private:
    void start() override;
    void MyFun2();
};

class rotate_around_bullet : public Component {
public:
    Ref<Object> target;
    float speed = 30;  ///< degrees per second

private:
    void frame() override;
};

/// The bullet's spin, in degrees per frame, held while the pause menu is open.
class AS_rotation : public Component {
public:
    Vec3 Speed{0, 0, 12};

private:
    void frame() override;
};

}  // namespace vx
