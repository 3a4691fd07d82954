#pragma once

#include "content/art/model.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/component.h"

/// The shot's effects, each sprayed along its object's forward (+Z) so that it is laid on by the pose it is made at:
/// a flash along the barrel, blood and dust back along the bullet's way, sparks off the surface it struck.
namespace vx::effects {

/// A bright burst at the muzzle with a puff of smoke after it; plays each time `play` is called on the returned
/// emitter (the smoke is a child that plays with it, see `playMuzzleFlash`). Made silent, to wait for the shot.
ParticleEmitter& addMuzzleFlash(Object& muzzle);
/// Fires the flash and its smoke.
void playMuzzleFlash(Object& muzzle);

/// One-shot effects that play once where they are made and then remove themselves.
Template bloodSpray(bool head);  ///< a head shot sprays more, finer and higher
Template hitDust();              ///< a bullet into stone, earth or wood
Template hitSparks();            ///< a bullet off metal
Template explosion();            ///< a fireball, flying sparks and a column of dark smoke

/// Smoke that rises for as long as its object lives: a burning car, a chimney.
ParticleEmitter& addSmoke(Object& object, float thickness = 1);

/// The round in flight: a brass bullet along +Z with a glowing trail behind it. Spin it about Z for the bullet camera.
art::Part bulletModel();
Template flyingBullet();

/// A spent case thrown to the right and up out of the action, tumbling, gone after a second and a half.
Template ejectedShell();

/// Flies its object under gravity, turning, and destroys it after its life; for cases and debris.
class Tumble : public Component {
public:
    Vec3 velocity;  ///< metres a second, in the object's own frame as it starts
    Vec3 spin;      ///< degrees a second about the object's own axes
    Vec3 gravity{0, -9.8f, 0};
    float life = 1.5f;  ///< seconds of game time

private:
    void start() override;
    void frame() override;

    float age_ = 0;
};

}  // namespace vx::effects
