/*
 * Drives a soldier through patrol, chase and death. Entering a walk point's trigger starts a
 * routine that halts, waits and walks on; AlertEnemy sets FollowPlayer, after which frame() stands
 * or chases by distance, and FiringAnimation turns loops of the firing clip into FireBullet calls.
 * FollowPlayer keeps the patrol from resuming, and dead_, once set by EnemyHit, blocks every other
 * reaction.
 */
#include "campaigns/soldier/soldier.h"

#include <cmath>

#include "campaigns/soldier/game_play.h"
#include "campaigns/soldier/patrol.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "services/names/tags.h"

namespace vx {

Enemy::Enemy() : Soldier({tags::player, true}) {}
Enemy_2::Enemy_2() : Soldier({tags::terrorist, false}) {}

void Soldier::created() {
    naveagent = object().find<NavAgent>();
    if (naveagent && !WalkingPoint.empty()) naveagent->setDestination(WalkingPoint.front()->position());
    Player = world().findWithTag(family_.quarryTag);
}

void Soldier::start() {
    EnemyAnim = object().find<Animator>();
    const std::vector<Ref<GamePlay>> controllers = world().all<GamePlay>();
    if (!controllers.empty()) game = controllers.front();
}

void Soldier::face(Vec3 point) {
    // Upright: a soldier turns about its feet and never tips over to aim up or down.
    const Vec3 flatPoint{point.x, object().position().y, point.z};
    // A point straight above or below leaves no direction to turn to, so the soldier keeps its
    // heading.
    if (glm::length(flatPoint - object().position()) > 1e-4f) object().lookAt(flatPoint);
}

void Soldier::onTrigger(Collider& other) {
    if (dead_ || other.tag() != tags::walkPoint) return;
    log::info("in walk1");
    // Entering another trigger during the 3 s wait replaces the routine, so that two waits cannot
    // both end in walkOn.
    stop(patrol_);
    patrol_ = run(StopAndMOveToNextPoint());
}

Routine Soldier::StopAndMOveToNextPoint() {
    if (FollowPlayer || WalkingPoint.empty()) co_return;
    patrol::halt(currentwalkpoint, WalkingPoint.size(), EnemyAnim, naveagent);
    co_await gameTime(3s);
    // An alert or death may have come during the wait. AlertEnemy does not stop this routine, so
    // without the second check walkOn would send a chasing soldier back to its patrol.
    if (FollowPlayer || dead_) co_return;
    patrol::walkOn(WalkingPoint, currentwalkpoint, EnemyAnim, naveagent);
}

void Soldier::AlertEnemy() {
    if (dead_) return;
    log::info("Alert Enemy");
    // An alert during a patrol halt finds the agent disabled, and the chase needs it.
    if (naveagent) naveagent->setEnabled(true);
    if (const Ref<Object> player = world().findWithTag(tags::player)) face(player->position());
    if (family_.firesWhenAlerted) FireBullet();
    FollowPlayer = true;
}

void Soldier::frame() {
    if (dead_) return;
    if (EnemyAnim && naveagent)
        EnemyAnim->setFloat("Speed", naveagent->live() ? glm::length(naveagent->velocity()) : 0);
    if (!FollowPlayer || !Player) return;
    if (EnemyAnim) {
        EnemyAnim->setBool("Walk", false);
        EnemyAnim->setBool("Fire", true);
    }
    const float distance = glm::length(Player->position() - object().position());
    // Without an animator the state is empty and matches neither name, so the speed is then set
    // again every frame. A distance of exactly 120 counts as out of range.
    const std::string state = EnemyAnim ? EnemyAnim->currentState() : std::string();
    if (distance < fireRange) {
        if (state != "Fire") {
            if (naveagent) naveagent->speed = 0;
            if (EnemyAnim) EnemyAnim->setBool("Fire", true);
        }
        // Standing, it keeps its gun on its quarry.
        face(Player->position());
    } else {
        if (state != "Run") {
            if (EnemyAnim) EnemyAnim->setBool("Fire", false);
            if (naveagent) {
                naveagent->speed = chaseSpeed;
                if (!naveagent->enabled()) naveagent->setEnabled(true);
            }
        }
        if (naveagent) naveagent->setDestination(Player->position());
    }
}

void Soldier::FireBullet() {
    if (dead_ || !game || !game->playing()) return;
    log::info("Called");
    if (const Ref<Object> player = world().findWithTag(tags::player)) face(player->position());
    const float r = random().between(0, 1);
    if (!OwnFirePoint || !Bullet) return;
    Object& bullet = world().instantiate(Bullet, OwnFirePoint->pose());
    // With no hit point in the scene the bullet keeps the muzzle's own direction.
    if (const Ref<Object> hit = world().findWithTag(tags::hit)) {
        const Vec3 aim = hit->position();
        face(aim);
        // An r of 0.3 aims at the hit point itself, 0.6 at a spot about 1.4 units beside it, and
        // 0.9 about 2.8 units to the other side.
        if (r < 0.5f) {
            bullet.lookAt(aim);
            log::info("got_hit");
        } else if (r < 0.65f) {
            bullet.lookAt(aim + Vec3{1, 0, 1});
            log::info("got_hit");
        } else {
            bullet.lookAt(aim + Vec3{-2, 0, -2});
        }
    }
    if (const Ref<AudioSource> source = object().find<AudioSource>()) {
        source->volume = 0.5f;
        source->playOneShot(Shoot);
    }
}

void Soldier::EnemyHit() {
    if (dead_) return;
    // Set before anything else, so that a second bullet returns above and the level counts this
    // soldier out once.
    dead_ = true;
    stop(patrol_);
    log::info("enemyhit");
    FollowPlayer = false;
    if (EnemyAnim) EnemyAnim->setEnabled(false);
    if (const Ref<AudioSource> source = object().find<AudioSource>()) {
        source->volume = 1;
        source->playOneShot(EnemyDie);
    }
    if (game) game->enemyLeft();
    if (naveagent) naveagent->setEnabled(false);
    // The marker over its head is a sprite: the first child that draws one.
    for (Object* child : object().children()) {
        if (child->name() == "Marker") child->setActive(false);
    }
}

void Soldier::PlayerDied() {
    if (dead_) return;
    FollowPlayer = false;
    if (!EnemyAnim) return;
    const std::string& state = EnemyAnim->currentState();
    // A soldier still on patrol is in neither state and walks on undisturbed.
    if (state == "Fire" || state == "Run") {
        EnemyAnim->setBool("Fire", false);
        EnemyAnim->setBool("Run", false);
        EnemyAnim->setBool("Idle", true);
        log::info("Player is dying");
    }
}

void FiringAnimation::start() {
    soldier_ = object().find<Soldier>();
    animator_ = object().find<Animator>();
}

void FiringAnimation::animate() {
    if (!soldier_ || !animator_ || soldier_->dead() || !soldier_->FollowPlayer) return;
    if (animator_->currentState() != "Fire") {
        // Forgetting the loop lets the first loop of the next burst, number 0, count as new.
        loop_ = -1;
        return;
    }
    const int loop = static_cast<int>(std::floor(animator_->normalizedTime()));
    // A loop refused for coming too early is not recorded, so its shot is only delayed: after a
    // shot at 10.0 s, a loop that begins at 10.4 fires at about 10.6.
    if (loop == loop_ || time().now() - lastShot_ < shortestGap) return;
    loop_ = loop;
    lastShot_ = time().now();
    soldier_->FireBullet();
}

}  // namespace vx
