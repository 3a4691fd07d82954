/*
 * Turns input into movement and shots, and bullet contacts into lost hit points. `Pistol` and
 * `FootControls` poll the virtual input in their frames, while `FighterHealth` waits for contacts
 * and reports through its signals.
 */
#include "campaigns/soldier/fighter.h"

#include "campaigns/soldier/civilian.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/controls.h"
#include "services/names/tags.h"

namespace vx {

void FighterHealth::takeDamage(float damage) {
    if (dead() || damage <= 0) return;
    // With 30 left, a hit of 50 gives 0, not -20. Listeners hear of the 0 before they hear of the
    // death, and the guard above turns later hits away.
    hitPoints = std::max(hitPoints - damage, 0.0f);
    onHealthChanged(hitPoints);
    if (dead()) onDeath();
}

void FighterHealth::onTrigger(Collider& other) { struckBy(other.object()); }
void FighterHealth::onCollision(const Collision& collision) { struckBy(collision.object()); }

void FighterHealth::struckBy(Object& other) {
    if (other.find<MoveBullet>()) {
        // A damage left at 0 is ignored by `takeDamage`, so each side is hurt only by the bullets
        // it has a value for.
        takeDamage(soldierBulletDamage);
    } else if (other.tag() == tags::bullet && other.find<PistolDamage>()) {
        takeDamage(pistolDamage);
    }
}

void Pistol::frame() {
    // The pause menu slows time to 0.0001 rather than to 0, hence the threshold.
    if (time().stopped() || time().scale < 0.5f || !bullet || !muzzle) return;
    if (!service<VirtualInput>().buttonDown("Fire1")) return;
    if (time().now() - last_ < interval) return;
    last_ = time().now();
    ++fired_;
    Object& round = world().instantiate(bullet, muzzle->pose());
    if (const Ref<RigidBody> body = round.find<RigidBody>()) body->setVelocity(muzzle->forward() * speed);
    // 40 units at 90 a second last about 0.44 s; the lower bound of 1 keeps a speed of 0 from
    // dividing by zero.
    round.destroyAfter(Seconds{range / std::max(speed, 1.0f)});
    if (const Ref<AudioSource> source = object().find<AudioSource>()) source->playOneShot(shot);
}

void FootControls::frame() {
    const Ref<FirstPersonController> motor = object().find<FirstPersonController>();
    if (!motor) return;
    const VirtualInput& sticks = service<VirtualInput>();
    Vec2 move{sticks.axis("Horizontal"), sticks.axis("Vertical")};
    if (stick && stick->usable()) {
        const Input& keys = service<Input>();
        move.x += (keys.held(Key::D) ? 1.0f : 0.0f) - (keys.held(Key::A) ? 1.0f : 0.0f);
        move.y += (keys.held(Key::W) ? 1.0f : 0.0f) - (keys.held(Key::S) ? 1.0f : 0.0f);
    }
    // W and D together give (1, 1), cut to about (0.71, 0.71); shorter pushes keep their length.
    if (glm::length(move) > 1) move = glm::normalize(move);
    motor->move(move, false);
    motor->look({sticks.axis("Mouse X"), sticks.axis("Mouse Y")});
}

}  // namespace vx
