#pragma once

#include "platform/kits/first_person/damage_manager.h"
#include "platform/kits/sniper/bullet_hiter.h"

namespace vx {

class DamageManager1;
class damage_manager_1;
class damage_manager_2;

/// A hit zone of the game: turns a flying bullet's hit into damage on the character's receiver of type `Receiver`,
/// and raises its static "was hit" flag, which scripts poll. With `diesOnContact`, any object tagged "Bullet" that
/// touches the zone kills the character at once, once.
template <class Receiver, bool diesOnContact>
class HitZone : public AS_BulletHiter {
public:
    int Suffix = 0;  ///< the zone's kind, passed to the receiver; 2 is a head
    float DamageMult = 1;
    Ref<Receiver> damageManage;
    bool temp = false;  ///< the contact rule has fired

    void OnHit(const RayHit& hit, AS_Bullet& bullet) override;

protected:
    HitZone(int suffix, float multiplier) : Suffix(suffix), DamageMult(multiplier) {}
    virtual void raise() = 0;

private:
    void start() override;
    void onTrigger(Collider& other) override;
    void onCollision(const Collision& collision) override;
    void touched(Object& other);
};

/// A body zone on a person of the first-person kit.
class Hit_Body : public HitZone<DamageManager, true> {
public:
    static bool body_shot;
    Hit_Body() : HitZone(0, 1) {}

private:
    void raise() override { body_shot = true; }
};

/// A head zone: five times the points, and the head's dead body.
class Hit_Head : public HitZone<DamageManager, true> {
public:
    static bool head_shot;
    Hit_Head() : HitZone(2, 3) {}

private:
    void raise() override { head_shot = true; }
};

class Hit_Body1 : public HitZone<damage_manager_2, false> {
public:
    static bool body_shot;
    Hit_Body1() : HitZone(0, 1) {}

private:
    void raise() override { body_shot = true; }
};

class hit_body_1 : public HitZone<damage_manager_1, false> {
public:
    static bool body_shot;
    hit_body_1() : HitZone(0, 1) {}

private:
    void raise() override { body_shot = true; }
};

/// The game's own receivers: the same design as the kit's, with other ends.
class DamageManager1 : public DamageReceiver {
public:
    bool flag = false;
    DamageManager1() : DamageReceiver(Death::Animate) {}

private:
    void start() override { flag = true; }
};

class damage_manager_1 : public DamageReceiver {
public:
    damage_manager_1() : DamageReceiver(Death::MarkOnly) {}
};

class damage_manager_2 : public DamageReceiver {
public:
    damage_manager_2() : DamageReceiver(Death::ReplaceBriefly) {}
};

}  // namespace vx
