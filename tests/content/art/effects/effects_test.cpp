/*
 * Spawns the blood spray and explosion templates in a test world, counts their live particles
 * after two steps, and checks that the one-shots later remove their own objects.
 */
#include "content/art/effects/effects.h"

#include <gtest/gtest.h>

#include "support/world_test.h"

namespace vx::effects {
namespace {

class Effects : public WorldTest {
protected:
    // Sums over the emitters found, so an effect that splits its particles among several is still
    // counted whole.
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
        {bloodSpray(true), 40}, {bloodSpray(false), 20}, {explosion(), 100}};
    for (const auto& [recipe, atLeast] : cases) {
        SCOPED_TRACE(recipe.name);
        Object& effect = world.instantiate(recipe, {{0, 1, 0}, fromEuler({-90, 0, 0})});
        // This handle turns false once the object is destroyed. After the long step below, the
        // plain reference must not be used.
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

}  // namespace
}  // namespace vx::effects
