/*
 * Simulates particles in world space, records the points of ribbon trails, and enters emitters,
 * trails and lamps in the Drawables service while they are enabled. `play` resets the counters and
 * fires the burst; `frame` then turns the rate into whole particles through `emit`, and moves,
 * ages and drops them. A trail takes its points after the frame, from where its object is by then.
 */
#include "platform/render/particle_emitter.h"

#include "platform/render/drawables.h"

namespace vx {

void ParticleEmitter::start() {
    if (settings.playOnStart) play();
}

void ParticleEmitter::play() {
    playing_ = true;
    playedFor_ = 0;
    owed_ = 0;
    emit(settings.burst);
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::emit(int count) {
    const Vec3 origin = object().position();
    const Quat facing = object().rotation();
    const float spread = glm::radians(glm::clamp(settings.spread, 0.0f, 180.0f));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        // A direction within the cone, even over its cap: cos of the angle uniform between cos(spread) and 1.
        const float cosAngle = 1 - spray_.between(0.0f, 1.0f) * (1 - std::cos(spread));
        // Rounding can leave the difference a hair below zero, whose root would be NaN, so it is
        // held at zero.
        const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
        const float around = spray_.between(0.0f, 2 * pi);
        const Vec3 local{sinAngle * std::cos(around), sinAngle * std::sin(around), cosAngle};
        Vec3 offset{};
        if (settings.radius > 0) {
            // The cube root spreads the starts evenly through the ball's volume; without it they
            // would crowd at the centre.
            offset = spray_.direction() * settings.radius * std::cbrt(spray_.between(0.0f, 1.0f));
        }
        particles_.push_back({.position = origin + offset,
                              .velocity = facing * local * spray_.between(settings.speed.x, settings.speed.y),
                              .age = 0,
                              .life = std::max(spray_.between(settings.lifetime.x, settings.lifetime.y), 1e-3f),
                              .sizeScale = spray_.between(0.8f, 1.2f)});
    }
}

void ParticleEmitter::frame() {
    const float delta = time().delta();
    if (delta <= 0) return;
    if (playing_) {
        playedFor_ += delta;
        if (settings.duration > 0 && playedFor_ >= settings.duration) playing_ = false;
        owed_ += settings.rate * delta;
        const int due = static_cast<int>(owed_);
        // The fraction is carried over: at 50 a second and 0.016 s a frame, 0.8 is owed and none
        // comes, then 1.6 gives one and keeps 0.6.
        owed_ -= static_cast<float>(due);
        emit(due);
    }
    // Held at zero, so that strong drag in a long frame halts a particle rather than turning it
    // back.
    const float keep = std::max(0.0f, 1 - settings.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * keep + settings.gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (settings.destroyWhenDone && !playing_ && particles_.empty()) object().destroy();
}

void ParticleEmitter::onEnabled() { service<Drawables>().emitters.enter(*this); }
void ParticleEmitter::onDisabled() { service<Drawables>().emitters.leave(*this); }

void Trail::afterFrame() {
    const double now = time().now();
    std::erase_if(points_, [&](const Point& point) { return now - point.born >= lifetime; });
    const Vec3 here = object().position();
    // An empty list is tested first, since `back` needs a point.
    if (points_.empty() || glm::distance(points_.back().position, here) >= spacing) {
        points_.push_back({here, now});
    } else {
        // The head of the ribbon stays on the object.
        points_.back().position = here;
    }
}

void Trail::onEnabled() { service<Drawables>().trails.enter(*this); }
void Trail::onDisabled() {
    service<Drawables>().trails.leave(*this);
    points_.clear();
}

void Lamp::onEnabled() { service<Drawables>().lamps.enter(*this); }
void Lamp::onDisabled() { service<Drawables>().lamps.leave(*this); }

}  // namespace vx
