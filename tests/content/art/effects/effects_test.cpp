#include "content/art/effects/effects.h"

#include <gtest/gtest.h>

#include "support/world_test.h"

namespace vx::effects {
namespace {

class Effects : public WorldTest {
protected:
    int particlesOf(const Object& object) {
        int count = 0;
        for (const Ref<ParticleEmitter>& emitter : object.allInChildren<ParticleEmitter>()) {
            count += static_cast<int>(emitter->particles().size());
        }
        return count;
    }
};

TEST_F(Effects, OneShotsSprayAtOnceAndClearThemselves) {
    const std::vector<std::pair<Template, int>> cases{
        {bloodSpray(true), 40}, {bloodSpray(false), 20}, {hitDust(), 20}, {hitSparks(), 20}, {explosion(), 100}};
    for (const auto& [recipe, atLeast] : cases) {
        SCOPED_TRACE(recipe.name);
        Object& effect = world.instantiate(recipe, {{0, 1, 0}, fromEuler({-90, 0, 0})});
        const Ref<Object> alive = &effect;
        step(2);
        EXPECT_GE(particlesOf(effect), atLeast);
        step(60 * 6);
        EXPECT_FALSE(alive) << "still there after every particle should have died";
    }
    EXPECT_GT(bloodSpray(true).name, "") << "named, so that a clone can be told apart";
}

TEST_F(Effects, AHeadShotSpraysMoreThanABodyShot) {
    Object& head = world.instantiate(bloodSpray(true));
    Object& body = world.instantiate(bloodSpray(false));
    step(2);
    EXPECT_GT(particlesOf(head), particlesOf(body));
}

TEST_F(Effects, TheMuzzleFlashWaitsForTheShotAndLeavesSmoke) {
    Object& muzzle = world.create("Muzzle Point");
    addMuzzleFlash(muzzle);
    step(5);
    EXPECT_EQ(particlesOf(muzzle), 0);
    playMuzzleFlash(muzzle);
    step();
    EXPECT_GT(particlesOf(*muzzle.childNamed("Muzzle Smoke")), 0);
    EXPECT_GT(static_cast<int>(muzzle.get<ParticleEmitter>().particles().size()), 0);
    wait(0.3s);
    EXPECT_TRUE(muzzle.get<ParticleEmitter>().particles().empty()) << "the flash is over in a blink";
    EXPECT_GT(particlesOf(*muzzle.childNamed("Muzzle Smoke")), 0) << "the smoke hangs on";
}

TEST_F(Effects, TheSpentCaseFliesRightThenFallsAndGoes) {
    // A rifle turned to face +X throws its case to its own right, which is the world's -Z.
    Object& shell = world.instantiate(ejectedShell(), {{0, 1.5f, 0}, fromEuler({0, 90, 0})});
    const Ref<Object> alive = &shell;
    step(10);
    EXPECT_LT(shell.position().z, -0.1f);
    EXPECT_GT(shell.position().y, 1.5f) << "up first";
    step(50);
    EXPECT_LT(shell.position().y, 1.0f) << "then down";
    step(60);
    EXPECT_FALSE(alive);
}

TEST_F(Effects, TheBulletIsABrassRoundThatLeavesATrail) {
    Object& bullet = world.instantiate(flyingBullet());
    step();
    for (int i = 0; i < 10; ++i) {
        bullet.setPosition(bullet.position() + Vec3{0, 0, 0.5f});
        step();
    }
    EXPECT_GT(bullet.get<Trail>().points().size(), 3U) << "a trail behind it";
    EXPECT_LT(art::triangleCount(bulletModel()), 200);
    EXPECT_NEAR(bulletModel().pieces[0].mesh->bounds.size().z, 0.06f, 0.02f) << "a rifle round is about 6 cm";
}

}  // namespace
}  // namespace vx::effects
