/*
 * Takes hits off a character's points and turns the first drop to 0 or below into one death. A hit
 * with a suffix reaches `die` at once; a plain hit, or a direct write to `hp`, is picked up by the
 * next `frame`. These paths and `Dead` meet in `die`, whose flag lets only the first call through.
 */
#include "platform/kits/first_person/damage_manager.h"

#include "platform/animation/animator.h"

namespace vx {

void DamageReceiver::ApplyDamage(int damage, Vec3 /*velosity*/, float distance) {
    // Hits on the dead are dropped, so `distancedamage` keeps the killing shot's distance for the
    // score.
    if (hp <= 0) return;
    hp -= damage;
    distancedamage = distance;
}

void DamageReceiver::ApplyDamage(int damage, Vec3 velosity, float distance, int suffix) {
    if (hp <= 0) return;
    ApplyDamage(damage, velosity, distance);
    if (hp <= 0) die(suffix);
}

void DamageReceiver::Dead(int suffix) { die(suffix); }

void DamageReceiver::frame() {
    if (hp > 0 || dead_) return;
    die(death_ == Death::MarkOnly ? 0 : random().below(static_cast<int>(deadbody.size())));
}

void DamageReceiver::die(int suffix) {
    if (std::exchange(dead_, true)) return;
    hp = std::min(hp, 0);  // a death by contact still counts as one for everyone who polls the points
    const bool known = suffix >= 0 && suffix < std::ssize(deadbody);
    switch (death_) {
        case Death::Replace:
            if (known) layDeadBody(suffix, 200s);
            object().destroyAfter(0.001s);
            break;
        case Death::ReplaceBriefly:
            if (!known) break;
            layDeadBody(suffix, 15s);
            object().setActive(false);
            object().destroyAfter(1s);
            break;
        case Death::Animate:
            if (known) object().get<Animator>().setBool("Death", true);
            break;
        case Death::MarkOnly:
            if (!deadbody.empty()) layDeadBody(0, 0s);
            return;  // no score
    }
    AfterDead(suffix);
}

Object* DamageReceiver::layDeadBody(int suffix, Seconds lifetime) {
    Object& body = world().instantiate(deadbody[static_cast<std::size_t>(suffix)], object().pose());
    if (death_ != Death::MarkOnly) CopyTransformsRecurse(object(), body);
    // A lifetime of 0 sets no timer, so the `MarkOnly` body is not removed from here.
    if (lifetime > 0s) body.destroyAfter(lifetime);
    return &body;
}

void DamageReceiver::AfterDead(int suffix) {
    if (KillReports* reports = world().findService<KillReports>()) {
        // With a `Score` of 10, suffix 2 reports 50 points and any other suffix 10.
        reports->scored(suffix == 2 ? 5 * Score : Score, distancedamage);
    }
}

void DamageReceiver::CopyTransformsRecurse(const Object& src, Object& dst) {
    dst.setPose(src.pose());
    for (Object* child : dst.children()) {
        // A child without a namesake keeps its own pose, and so does everything below it.
        if (const Ref<Object> match = src.childNamed(child->name())) CopyTransformsRecurse(*match, *child);
    }
}

}  // namespace vx
