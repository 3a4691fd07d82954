#pragma once

#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace vx {

class Collider;
struct RayHit;

/// The sniper kit's flying bullet: it flies straight along its forward direction, casting a ray over each step, and
/// hands a hit to the hit zone on the collider it meets; a hit on anything else ends its flight.
class AS_Bullet : public Component {
public:
    int Damage = 25;
    float HitForce = 300;
    float Speed = 900;    ///< units a second of game time
    float Range = 1800;   ///< it is gone once it has flown this far
    Vec3 pointShoot;      ///< where it was fired from
    Ref<Object> shooter;  ///< its rays pass this object and its children

private:
    void start() override;
    void frame() override;
    float flown_ = 0;
};

/// The sniper kit's hit zone: a collider on a body part that a flying bullet can hit. The game's own zones override
/// `OnHit` and call this base for the hit's sound and effects.
class AS_BulletHiter : public Component {
public:
    Ref<Object> RootObject;     ///< the character that the zone belongs to
    std::vector<Sound> Sounds;  ///< hit sounds, one picked at random
    Template HitParticle;       ///< the spray at the hit point
    float DecayDuration = 10;
    float ParticleLifeTime = 5;
    float ParticleParticleFlowLifeTime = 5;

    virtual void OnHit(const RayHit& hit, AS_Bullet& bullet);
    /// Plays one of the zone's sounds at `point`.
    void AddAudio(Vec3 point);
};

/// The kit's hit sound source: in slow motion its pitch drops with the time scale, but not below a half.
class AS_SoundOnHit : public Component {
private:
    void frame() override;
};

}  // namespace vx
