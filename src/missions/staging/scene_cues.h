#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vx {

/// Mission 19: the criminal grows nervous and stops when the target walks into his trigger.
class Level19Script : public Component {
public:
    Ref<Object> Enemy, EnemyPath;
    bool flag = true;  ///< armed

private:
    void start() override { flag = true; }
    void onTrigger(Collider& other) override;
};

/// Mission 23: on the dead body, which blows up unless the mission has seen a head shot.
class Level23BodyHitBlastOnRagdoll : public Component {
public:
    Ref<Object> Blast;

private:
    void start() override;
};

/// Mission 34: 1.3 s after the man on the stairs dies, his dead body, "GreyShirt(Clone)" (the instance of the body
/// template "GreyShirt" that takes his place), stops its animation and holds the pose it fell into. A body that
/// keeps no animator holds its pose already.
class ScriptForlvl34 : public Component {
public:
    Ref<Object> StairsMan1;
    bool flag1 = false;  ///< the freeze is scheduled

    void OffAnimator1();

private:
    void frame() override;
};

/// Mission 11: turns the player's view onto the street, just after the start.
class RotateCaneraOf11 : public Component {
public:
    void MyFun() { object().setEuler({0, 90, 0}); }

private:
    void start() override { after(0.1s, &RotateCaneraOf11::MyFun); }
};

/// A helicopter that lands on whatever it touches: it stops tumbling, comes to rest, and its rotors slow down.
class HelicopterStopRotataion : public Component {
private:
    void onCollision(const Collision& collision) override;
};

/// Sets the parkour runners going, each time the runner "Run" enters its trigger.
class PlayParkourAnimation : public Component {
private:
    void onTrigger(Collider& other) override;
};

/// Raises one bool of its own animator when the scene starts, so that a person begins in a pose of its own.
class onAnimatoionOnStartOfAnimator : public Component {
public:
    std::string NameOfAnim;

private:
    void start() override;
};

}  // namespace vx
