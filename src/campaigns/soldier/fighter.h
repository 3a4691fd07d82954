#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace vx {

class Control;

/// The hit points of the player or of a soldier. The player's sits on its hit box (named "Trigger", where the
/// soldiers' bullets end) and is hurt by them; a soldier's sits on its body and is hurt by the player's bullets.
/// Hit points never go below 0, and death is told once.
class FighterHealth : public Component {
public:
    float hitPoints = 100;
    float maximum = 100;
    float soldierBulletDamage = 0;  ///< taken from each soldier's bullet
    float pistolDamage = 0;         ///< taken from each of the player's bullets
    Signal<float> onHealthChanged;  ///< with the hit points left
    Signal<> onDeath;

    void takeDamage(float damage);
    float share() const { return maximum > 0 ? hitPoints / maximum : 0; }
    bool dead() const { return hitPoints <= 0; }

private:
    void onTrigger(Collider& other) override;
    void onCollision(const Collision& collision) override;
    void struckBy(Object& other);
};

/// The player's pistol: each press of the fire button sends a physical bullet from the muzzle, no faster than
/// `interval` allows, while the level runs.
class Pistol : public Component {
public:
    Template bullet;  ///< a body carrying `PistolDamage`, tagged "Bullet"
    Ref<Object> muzzle;
    float speed = 90;       ///< units a second
    float range = 40;       ///< units, after which a round is spent
    float interval = 0.3f;  ///< seconds of game time between shots
    Sound shot;

    /// Shots fired since the level began.
    int fired() const { return fired_; }

private:
    void frame() override;

    double last_ = -1e9;
    int fired_ = 0;
};

/// Hands the on-screen stick (or W A S D while the stick is shown) and the look area's drag to the first-person
/// controller on the same object.
class FootControls : public Component {
public:
    Ref<Control> stick;

private:
    void frame() override;
};

}  // namespace vx
