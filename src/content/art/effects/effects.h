#pragma once

#include "platform/render/particle_emitter.h"
#include "platform/scene/object.h"

/// The shot's effects, each sprayed along its object's forward (+Z) so that it is laid on by the pose it is made at:
/// blood back along the bullet's way, and what a shot sets off.
namespace vx::effects {

/// One-shot effects that play once where they are made and then remove themselves.
Template bloodSpray(bool head);  ///< a head shot sprays more, finer and higher
Template explosion();            ///< a fireball, flying sparks and a column of dark smoke

/// Smoke that rises for as long as its object lives: a burning car, a chimney.
ParticleEmitter& addSmoke(Object& object, float thickness = 1);

}  // namespace vx::effects
