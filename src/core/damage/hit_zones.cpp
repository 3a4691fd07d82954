/*
 * Turns contacts with a character's zones into damage on its receiver. A flying bullet comes in
 * through OnHit, which scales its damage by the zone; trigger and solid contacts meet in touched,
 * which kills outright in zones built with diesOnContact. Both paths raise the zone class's static
 * flag, and nothing here lowers it again.
 */
#include "core/damage/hit_zones.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "services/names/tags.h"

namespace vx {

bool Hit_Body::body_shot = false;
bool Hit_Head::head_shot = false;
bool Hit_Body1::body_shot = false;
bool hit_body_1::body_shot = false;

template <class Receiver, bool diesOnContact>
void HitZone<Receiver, diesOnContact>::start() {
    temp = false;
    // A receiver that is already set is kept; RootObject is searched only when there is none.
    if (!damageManage && RootObject) damageManage = RootObject->template find<Receiver>();
}

template <class Receiver, bool diesOnContact>
void HitZone<Receiver, diesOnContact>::OnHit(const RayHit& hit, AS_Bullet& bullet) {
    if (damageManage) {
        // The cast cuts the fraction off: 25 damage at a multiplier of 1.5 gives 37.
        const auto damage = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
        const float distance = glm::distance(bullet.pointShoot, hit.point);
        damageManage->ApplyDamage(damage, bullet.object().forward() * bullet.HitForce, distance, Suffix);
        raise();
    }
    AddAudio(hit.point);
    AS_BulletHiter::OnHit(hit, bullet);
}

template <class Receiver, bool diesOnContact>
void HitZone<Receiver, diesOnContact>::onTrigger(Collider& other) {
    touched(other.object());
}

template <class Receiver, bool diesOnContact>
void HitZone<Receiver, diesOnContact>::onCollision(const Collision& collision) {
    touched(collision.object());
}

template <class Receiver, bool diesOnContact>
void HitZone<Receiver, diesOnContact>::touched(Object& other) {
    if constexpr (diesOnContact) {
        // The tag is tested first, so other objects do not use up the single kill; the first
        // bullet sets temp and later ones return here.
        if (other.tag() != tags::bullet || std::exchange(temp, true)) return;
        raise();
        log::info("coliision");
        if (damageManage) damageManage->Dead(0);
    }
}

// The members are defined in this source file, so each pairing that a zone class derives from must
// be instantiated here or it will not link.
template class HitZone<DamageManager, true>;
template class HitZone<damage_manager_2, false>;
template class HitZone<damage_manager_1, false>;

}  // namespace vx
