/*
 * Runs particle emitters and a trail in a test world stepped by frames, and checks how many
 * particles or points are alive and where they are. The emitter tests go through add, which places
 * one emitter on an object named "Effect" ten units up. They then advance time with step and wait
 * and read particles(). Counts built up over time are allowed to be one off, since births and
 * deaths fall on whole frames.
 */
#include "platform/render/particle_emitter.h"

#include "support/world_test.h"

namespace vx {
namespace {

class ParticleEmitterTest : public WorldTest {
protected:
    ParticleEmitter& add(const ParticleEmitter::Settings& settings) {
        return world.create("Effect").setPosition({0, 10, 0}).add<ParticleEmitter>(settings);
    }
};

TEST_F(ParticleEmitterTest, BurstFallsUnderGravityAndDiesAtTheEndOfItsLife) {
    auto& emitter = add({.burst = 30, .lifetime = {1, 1}, .speed = {0, 0}, .gravity = {0, -10, 0}});
    step();
    ASSERT_EQ(emitter.particles().size(), 30u);
    wait(0.5s);
    // 31 frames of free fall, the first being the one it was born in: half of g t squared, give or take a step.
    const float fallen = 0.5f * 10 * (31.0f / 60) * (31.0f / 60);
    // With no speed of their own the particles only fall: 5 * (31 / 60)² is about 1.33, so y
    // should be near 8.67.
    EXPECT_NEAR(emitter.particles().front().position.y, 10 - fallen, 0.1f);
    wait(0.6s);
    EXPECT_TRUE(emitter.particles().empty());
}

TEST_F(ParticleEmitterTest, RateEmitsInGameTimeForTheDuration) {
    auto& emitter = add({.rate = 60, .duration = 1, .lifetime = {10, 10}, .playOnStart = false});
    step();
    EXPECT_TRUE(emitter.particles().empty()) << "waits for play";
    emitter.play();
    world.time().scale = 0;
    wait(1s);
    EXPECT_TRUE(emitter.particles().empty()) << "time scale 0 holds it";
    // One second at half speed is 0.5 s of game time, so 60 * 0.5 = 30 particles. The later 1.5 s
    // add 0.75 s and pass the duration of 1, which stops emission at 60. The ten-second lifetime
    // keeps the early ones in the count.
    world.time().scale = 0.5f;
    wait(1s);
    EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 30, 1);
    EXPECT_TRUE(emitter.playing());
    wait(1.5s);
    EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 60, 1);
    EXPECT_FALSE(emitter.playing());
}

TEST_F(ParticleEmitterTest, SprayStaysInsideItsCone) {
    auto& emitter = add({.burst = 200, .speed = {1, 1}, .spread = 20});
    step();
    for (const auto& particle : emitter.particles()) {
        // The dot product of two unit vectors is the cosine of their angle, so a larger value
        // means closer to forward.
        EXPECT_GE(glm::dot(glm::normalize(particle.velocity), axis::forward), std::cos(glm::radians(20.5f)));
    }
}

TEST_F(ParticleEmitterTest, OneShotEffectGoesWhenItsLastParticleHasDied) {
    add({.burst = 5, .duration = 0.1f, .lifetime = {0.2f, 0.3f}, .destroyWhenDone = true});
    step();
    EXPECT_TRUE(world.find("Effect"));
    // 0.1 s of emission and the longest life of 0.3 s both fit in this wait.
    wait(0.5s);
    EXPECT_FALSE(world.find("Effect"));
}

TEST_F(ParticleEmitterTest, TrailKeepsPointsForItsLifetimeBehindAMovingObject) {
    Object& bullet = world.create("Bullet");
    auto& trail = bullet.add<Trail>();
    trail.lifetime = 0.25f;
    for (int i = 0; i < 30; ++i) {
        bullet.setPosition({0, 0, static_cast<float>(i)});
        step();
    }
    // Fifteen frames of game time fit in a quarter second; the newest point is on the object.
    EXPECT_NEAR(static_cast<int>(trail.points().size()), 15, 1);
    EXPECT_EQ(trail.points().back().position, bullet.position());
}

}  // namespace
}  // namespace vx
