/*
 * Drives a bystander and the two kinds of bullet. Triggers, hits and death start or stop timed
 * routines, and `flag` and `dead_` decide which of them may still act. A pistol round reaches the
 * civilian through `struck`, which applies the damage first and the panic second, so a fatal hit
 * finds the civilian already dead and starts no panic.
 */
#include "campaigns/soldier/civilian.h"

#include "campaigns/soldier/patrol.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {

void Civilian::created() {
    naveagent = object().find<NavAgent>();
    if (naveagent && !WalkingPoint.empty()) naveagent->setDestination(WalkingPoint.front()->position());
}

void Civilian::start() { EnemyAnim = object().find<Animator>(); }

void Civilian::frame() {
    // The agent is switched off for the first second of a panic; the animator is then fed 0
    // instead of a velocity.
    if (!dead_ && EnemyAnim && naveagent) {
        EnemyAnim->setFloat("Speed", naveagent->live() ? glm::length(naveagent->velocity()) : 0);
    }
}

void Civilian::onTrigger(Collider& other) {
    if (dead_) return;
    if (other.tag() == tags::walkPoint) {
        // On the way to the flee point, walk points are passed by.
        if (!flag) return;
        log::info("in walk1");
    } else if (other.tag() == tags::running && Running && other.object().isWithin(*Running)) {
        log::info("in walk1");
        // Reaching the flee point lets walk points and a new panic count again, and the patrol
        // resumes through the same pause as at a walk point.
        flag = true;
        if (naveagent) naveagent->speed = calmSpeed;
        if (EnemyAnim) EnemyAnim->setBool("RunT", false);
    } else {
        return;
    }
    // A pause still running from an earlier trigger is dropped, so two of them never advance the
    // patrol side by side.
    stop(patrol_);
    patrol_ = run(StopAndMOveToNextPoint());
}

Routine Civilian::StopAndMOveToNextPoint() {
    if (WalkingPoint.empty()) co_return;
    patrol::halt(currentwalkpoint, WalkingPoint.size(), EnemyAnim, naveagent);
    co_await gameTime(3s);
    // Death or a panic may have come during the wait, and neither may be overridden by a new
    // walking order.
    if (dead_ || !flag) co_return;
    patrol::walkOn(WalkingPoint, currentwalkpoint, EnemyAnim, naveagent);
}

void Civilian::DamageTake(float Damage) {
    if (dead_) return;
    Health -= Damage;
    if (Health <= 0) EnemyHit();
}

void Civilian::EnemyHit() {
    if (dead_) return;
    dead_ = true;
    stop(patrol_);
    stop(panic_);
    log::info("enemyhit");
    if (EnemyAnim) EnemyAnim->setEnabled(false);
    if (const Ref<AudioSource> source = object().find<AudioSource>()) {
        source->volume = 1;
        source->playOneShot(EnemyDie);
    }
    if (naveagent) naveagent->setEnabled(false);
    if (Blood) Blood->setActive(true);
    run(Timer());
}

Routine Civilian::Timer() {
    co_await gameTime(6s);
    object().setActive(false);
}

void Civilian::AlertEnemy() {
    if (dead_ || !flag) return;
    flag = false;
    log::info("Alert Enemy");
    stop(patrol_);
    if (EnemyAnim) EnemyAnim->setBool("Run", true);
    // The agent stays off while the civilian panics on the spot; `Anim1` switches it on again
    // before giving it the flee point.
    if (naveagent) naveagent->setEnabled(false);
    panic_ = run(Anim1());
}

Routine Civilian::Anim1() {
    co_await gameTime(1s);
    if (dead_) co_return;
    if (EnemyAnim) {
        EnemyAnim->setBool("Run", false);
        EnemyAnim->setBool("RunT", true);
    }
    if (naveagent) {
        naveagent->setEnabled(true);
        if (Running) naveagent->setDestination(Running->position());
        naveagent->speed = fleeSpeed;
    }
}

void Civilian::PlayerDied() {
    if (dead_ || !EnemyAnim) return;
    const std::string& state = EnemyAnim->currentState();
    if (state == "Fire" || state == "Run") {
        EnemyAnim->setBool("Fire", false);
        EnemyAnim->setBool("Run", false);
        EnemyAnim->setBool("Idle", true);
        log::info("Player is dying");
    }
}

void PistolDamage::start() { log::info("in start of Pistol damage"); }

void PistolDamage::onCollision(const Collision& collision) { struck(collision.collider); }
void PistolDamage::onTrigger(Collider& other) {
    // Volumes that only listen (detectors, walk points) are passed through.
    if (other.tag() == tags::civilian) struck(other);
}

void PistolDamage::struck(Collider& other) {
    // The bullet's own collider doubles as its spent mark: once a hit on a soldier or civilian has
    // switched it off, further contacts end here. Other tags leave it on.
    const Ref<BoxCollider> own = object().find<BoxCollider>();
    if (!own || !own->enabled()) return;
    log::info("in Test Damage {}", other.tag());
    if (other.tag() == tags::enemy) {
        own->setEnabled(false);
    } else if (other.tag() == tags::civilian) {
        own->setEnabled(false);
        if (const Ref<Civilian> civilian = other.object().findInParents<Civilian>()) {
            // With the default values, the first hit takes 100 to 50 and causes the panic; the
            // second reaches 0, and `AlertEnemy` returns at once.
            civilian->DamageTake(DamageCivil);
            civilian->AlertEnemy();
        }
    }
}

// At 15 units a second, 2.5 s gives a reach of about 37.5 units.
void MoveBullet::created() { object().destroyAfter(life); }

void MoveBullet::frame() { object().setPosition(object().position() + object().forward() * speed * time().delta()); }

void MoveBullet::onTrigger(Collider& other) {
    if (other.object().name() != objects::bulletStop) return;
    if (const Ref<BoxCollider> own = object().find<BoxCollider>()) own->setEnabled(false);
    object().destroy();
}

}  // namespace vx
