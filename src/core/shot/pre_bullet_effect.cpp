/*
 * Flies a bullet model towards the aim marker and, separately, places a blood effect at that
 * marker. The flight starts a moment after creation, once AfterShoot has restored normal time
 * scale, and ends with the object destroying itself near the marker.
 */
#include "core/shot/pre_bullet_effect.h"

#include "core/bullet/bullet_follow_action.h"
#include "core/rifle/gun.h"
#include "services/names/tags.h"

namespace vx {

Ref<AS_rotation> PreBulletEffect::spin() {
    return object().childCount() > 0 ? object().child(0).find<AS_rotation>() : Ref<AS_rotation>{};
}

void PreBulletEffect::start() {
    muzzle = world().findWithTag(tags::aimMarker);
    if (muzzle) object().lookAt(muzzle->position());
    if (MuzzleFlash) MuzzleFlash->setActive(true);
    if (Bullet) Bullet->setActive(true);
    smoothSpeed = 2;
    if (const Ref<AS_rotation> spinner = spin()) spinner->setEnabled(false);
    after(0.001s, &PreBulletEffect::AfterShoot);
}

void PreBulletEffect::AfterShoot() {
    time().scale = 1;
    flying = true;
    if (const Ref<AS_rotation> spinner = spin()) spinner->setEnabled(true);
}

void PreBulletEffect::frame() {
    if (!muzzle) return;
    // Measured before this frame's move, so the two thresholds below judge the position the bullet
    // had at the start of the frame.
    if (a == 0) distance_ = glm::distance(object().position(), muzzle->position());
    if (flying && !time().stopped()) {
        // A share of the remaining way, so steps shrink with distance: a real delta of 0.02 at
        // speed 2 gives 0.04, or 4 units out of 100. The clamp keeps a long frame from
        // overshooting the marker.
        const float f = clamp01(Time::realDelta * smoothSpeed);
        object().setPosition(glm::mix(object().position(), muzzle->position(), f));
    }
    if (distance_ < 65) smoothSpeed = 3.5f;
    if (distance_ < 15) object().destroy();
}

void Effects::initParticles() {
    if (!Bloodeffect || !Gun::instance || !Gun::instance->go) return;
    world().instantiate(Bloodeffect, {Gun::instance->go->position(), Quat{}});
    log::info("Init blood....");
}

}  // namespace vx
