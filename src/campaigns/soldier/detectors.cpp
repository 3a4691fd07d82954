/*
 * Turns what a soldier sees along a ray, or hears as a passing bullet, into calls of its
 * `AlertEnemy`. Sight needs the level to be in play, while hearing asks only that the soldier is
 * alive.
 */
#include "campaigns/soldier/detectors.h"

#include "campaigns/soldier/game_play.h"
#include "campaigns/soldier/soldier.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "services/names/tags.h"

namespace vx {

DetectAndAlert::DetectAndAlert() : SoldierDetector(tags::player, false) {}
DetectAndAlert1::DetectAndAlert1() : SoldierDetector(tags::terrorist, true) {}

void SoldierDetector::start() { soldier_ = object().findInParents<Enemy>(); }

void SoldierDetector::alert() {
    if (soldier_ && !soldier_->dead()) soldier_->AlertEnemy();
}

void SoldierDetector::frame() {
    // A paused or ended level, and a dead soldier, see nothing: each sighting would cost a shot.
    if (!soldier_ || soldier_->dead() || !soldier_->game || !soldier_->game->playing()) return;
    // The ray starts on a child of the soldier, so without this filter the soldier's own colliders
    // could block it.
    const RayFilter own{.ignore = &soldier_->object()};
    const std::optional<RayHit> hit =
        service<Physics>().raycast(object().position(), object().forward(), static_cast<float>(distance), own);
    // An object with another tag that the ray reports instead hides the one sought.
    if (!hit || !hit->collider || hit->collider->tag() != sought_) return;
    log::info("You're In Enemy Rang");
    alert();
    // This ends the detector's hearing as well as its sight, so the alert comes first.
    if (once_) object().destroy();
}

void SoldierDetector::onTrigger(Collider& other) {
    if (other.tag() != tags::bullet) return;
    log::info("bullet");
    alert();
}

void bullet_hit_alert::onTrigger(Collider& other) {
    if (other.tag() != tags::bullet) return;
    log::info("bullet_detected_call_allert");
    if (!enemy) return;
    if (const Ref<Enemy> soldier = enemy->find<Enemy>(); soldier && !soldier->dead()) soldier->AlertEnemy();
}

}  // namespace vx
