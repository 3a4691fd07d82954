#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/random.h"
#include "platform/scene/component.h"

namespace vx {

/// Sprays soft round particles from its object, along its forward: a muzzle flash, smoke, blood, sparks, dust, an
/// explosion. They move in game time, in the world rather than with the object, so slow motion slows them too.
class ParticleEmitter : public Component {
public:
    struct Settings {
        float rate = 0;             ///< particles a second while playing
        int burst = 0;              ///< particles at once on each `play`
        float duration = 0;         ///< seconds of emission after `play`; 0 goes on until `stop`
        Vec2 lifetime{0.5f, 1.0f};  ///< seconds, each particle's between the two
        Vec2 speed{1, 2};           ///< metres a second, between the two
        float spread = 30;          ///< degrees around the forward; 180 sprays all round
        float radius = 0;           ///< of the ball in which they start, metres
        Vec3 gravity{0, 0, 0};      ///< metres a second squared
        float drag = 0;             ///< share of the speed lost per second
        Color startColour;
        Color endColour = Color{1, 1, 1, 0};
        Vec2 size{0.1f, 0.2f};  ///< metres across at birth and at death
        bool glows = false;     ///< adds light (a flash, sparks) rather than covering what is behind (smoke, blood)
        bool playOnStart = true;
        bool destroyWhenDone = false;  ///< the object goes once it has stopped and the last particle has died
        int maxParticles = 512;
    };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float life = 1;
        float sizeScale = 1;  ///< varies the size a little from one particle to the next
    };

    ParticleEmitter() = default;
    explicit ParticleEmitter(const Settings& settings) : settings(settings) {}

    Settings settings;

    /// Fires the burst and emits at the rate for the duration.
    void play();
    /// Stops emitting; the particles in the air live out their lives.
    void stop();
    void emit(int count);
    void clear() { particles_.clear(); }

    bool playing() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void start() override;
    void frame() override;
    void onEnabled() override;
    void onDisabled() override;

    std::vector<Particle> particles_;
    /// Its own, so that effects leave the game's sequence of random numbers alone.
    Random spray_{++made_};
    static inline std::uint64_t made_ = 0;
    bool playing_ = false;
    float playedFor_ = 0;  ///< seconds of game time since `play`
    float owed_ = 0;       ///< particles due by the rate but not yet emitted
};

/// A ribbon that follows its object through the air, fading as its points age: the flying bullet's trail.
class Trail : public Component {
public:
    struct Point {
        Vec3 position;
        double born = 0;  ///< game time
    };

    float lifetime = 0.35f;  ///< seconds of game time that a point lasts
    float width = 0.04f;     ///< metres
    Color startColour{1, 0.95f, 0.85f, 0.8f};
    Color endColour{1, 1, 1, 0};
    bool glows = true;
    float spacing = 0.05f;  ///< metres between points

    void clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }
    double now() const { return time().now(); }

private:
    void afterFrame() override;
    void onEnabled() override;
    void onDisabled() override;

    std::vector<Point> points_;
};

/// A pool of warm light on the ground below a street lamp, seen by night. It lights nothing else.
class Lamp : public Component {
public:
    Color colour = rgb(0xffc27a);
    float radius = 6;  ///< of the pool, metres
    float height = 4;  ///< of the lamp above the ground, metres
    bool byDay = false;

private:
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace vx
