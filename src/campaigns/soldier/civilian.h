#pragma once

#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Animator;
class NavAgent;

/// A bystander of the soldier levels: walks a patrol loop like a soldier; when the player's bullet hits, panics for
/// a second and runs to its flee point, where it calms down and walks on. It can die, and the dead do nothing more.
class Civilian : public Component {
public:
    static constexpr float fleeSpeed = 4;  ///< units a second
    static constexpr float calmSpeed = 2;  ///< after the flee point

    Ref<Animator> EnemyAnim;
    Ref<NavAgent> naveagent;
    std::vector<Ref<Object>> WalkingPoint;
    int currentwalkpoint = 0;
    Sound EnemyDie;
    float Health = 100;
    Ref<Object> Blood;    ///< shown at death
    bool flag = true;     ///< may panic: cleared by the panic, set again at the flee point
    Ref<Object> Running;  ///< the flee point

    void DamageTake(float Damage);
    void EnemyHit();
    void AlertEnemy();
    void PlayerDied();
    bool dead() const { return dead_; }

private:
    void created() override;
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;
    Routine StopAndMOveToNextPoint();
    Routine Anim1();
    Routine Timer();

    TaskId patrol_ = TaskId::None;
    TaskId panic_ = TaskId::None;
    bool dead_ = false;
};

/// On the player's pistol bullet: a soldier takes the hit through its own health; a civilian is hurt by
/// `DamageCivil` and panics. Either way the bullet hits nothing more.
class PistolDamage : public Component {
public:
    float DamageCivil = 50;

private:
    void start() override;
    void onCollision(const Collision& collision) override;
    void onTrigger(Collider& other) override;
    void struck(Collider& other);
};

/// A soldier's bullet: flies straight on at 15 units a second of game time, for 2.5 s at most, and ends in a volume
/// named "Trigger".
class MoveBullet : public Component {
public:
    static constexpr float speed = 15;
    static constexpr Seconds life = 2.5s;

private:
    void created() override;
    void frame() override;
    void onTrigger(Collider& other) override;
};

}  // namespace vx
