#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Animator;
class GamePlay;
class NavAgent;

/// An enemy soldier: patrols a loop of walk points, idling 3 s at each; once alerted it stands and fires within
/// 120 units and runs after its quarry beyond, until it dies or the player does. The dead and the soldiers of an
/// ended or paused level fire no more. `Enemy` and `Enemy_2` differ only by a row of `Family`.
class Soldier : public Component {
public:
    /// What a kind of soldier hunts, and whether being alerted costs it a shot.
    struct Family {
        std::string_view quarryTag;
        bool firesWhenAlerted;
    };

    static constexpr float fireRange = 120;  ///< units: nearer, it stands and fires; farther, it runs
    static constexpr float chaseSpeed = 4;   ///< units a second

    Ref<Object> OwnFirePoint;  ///< muzzle: bullets start at its pose
    Template Bullet;           ///< flies straight on, see `MoveBullet`
    Ref<Animator> EnemyAnim;
    std::vector<Ref<Object>> WalkingPoint;  ///< the patrol loop
    Ref<NavAgent> naveagent;
    int currentwalkpoint = 0;
    Ref<GamePlay> game;
    Ref<Object> Player;  ///< the quarry
    bool FollowPlayer = false;
    Sound EnemyDie, Shoot;

    void AlertEnemy();
    /// One shot at the player's hit point, which is missed by a little 15% and by more 35% of the time.
    void FireBullet();
    void EnemyHit();
    void PlayerDied();
    bool dead() const { return dead_; }

protected:
    explicit Soldier(Family family) : family_(family) {}

private:
    void created() override;
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;
    Routine StopAndMOveToNextPoint();
    void face(Vec3 point);

    Family family_;
    TaskId patrol_ = TaskId::None;
    bool dead_ = false;
};

/// The soldier of the levels: it hunts the player and is alerted by its detectors.
class Enemy : public Soldier {
public:
    Enemy();
};

/// A soldier that hunts whatever is tagged "Terrorist" and is alerted only by the scene's own bindings, without a
/// shot.
class Enemy_2 : public Soldier {
public:
    Enemy_2();
};

/// Calls the soldier's `FireBullet` once in each loop of its firing animation, while the level is on.
class FiringAnimation : public Component {
public:
    float shortestGap = 0.6f;  ///< seconds of game time between shots, whatever the clip's length

private:
    void start() override;
    void animate() override;

    Ref<Soldier> soldier_;
    Ref<Animator> animator_;
    int loop_ = -1;
    double lastShot_ = -1e9;
};

}  // namespace vx
