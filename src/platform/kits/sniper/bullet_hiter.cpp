/*
 * Moves a bullet by one step a frame and casts a ray over the whole step, so that a fast round
 * can't skip a thin collider between two frames. A miss adds to the distance flown until the range
 * is passed; a hit goes to the zone, if there is one, and ends the flight.
 */
#include "platform/kits/sniper/bullet_hiter.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vx {

void AS_Bullet::start() { pointShoot = object().position(); }

void AS_Bullet::frame() {
    // At 900 units a second, a frame of 1/60 s covers 15 units.
    const float step = Speed * time().delta();
    if (step <= 0) return;
    const Vec3 from = object().position();
    const Vec3 heading = object().forward();
    const std::optional<RayHit> hit = service<Physics>().raycast(from, heading, step, {.ignore = shooter.get()});
    if (!hit) {
        object().setPosition(from + heading * step);
        flown_ += step;
        if (flown_ > Range) object().destroy();
        return;
    }
    // Moved before `OnHit`, so that the zone finds the bullet at the impact.
    object().setPosition(hit->point);
    if (const Ref<AS_BulletHiter> zone = hit->object->find<AS_BulletHiter>()) zone->OnHit(*hit, *this);
    object().destroy();
}

void AS_BulletHiter::OnHit(const RayHit& hit, AS_Bullet& /*bullet*/) {
    if (!HitParticle) return;
    Object& spray = world().instantiate(HitParticle, {hit.point, lookRotation(hit.normal)});
    spray.destroyAfter(Seconds{ParticleLifeTime});
}

void AS_BulletHiter::AddAudio(Vec3 point) {
    if (Sounds.empty()) return;
    service<Audio>().playAt(random().pick(Sounds), point);
}

void AS_SoundOnHit::frame() {
    // A time scale of 0.2 gives a pitch of 0.5.
    if (const Ref<AudioSource> source = object().find<AudioSource>()) source->pitch = std::max(time().scale, 0.5f);
}

}  // namespace vx
