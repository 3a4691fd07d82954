/*
 * Plays the rifle and photograph-hand clips in a test world and checks where the moved parts are
 * at chosen moments. The rifle tests start from spawnRifle, which puts the model and its clips
 * under a fresh parent and takes one step; they then play a clip, wait and compare local positions
 * with the rest pose. The waits are tied to the lengths of the clips, so retiming a clip means
 * revisiting them here.
 */
#include <gtest/gtest.h>

#include "content/art/people/person_look.h"
#include "content/art/people/photo_hand.h"
#include "content/art/rifles/rifle.h"
#include "platform/animation/animation.h"
#include "support/world_test.h"

namespace vx::art {
namespace {

class RifleAnimation : public WorldTest {
protected:
    Object& spawnRifle(int rifle) {
        // The rifle hangs under a parent of its own, so its local position rests at zero and a
        // recoil or raise shows as an offset from there.
        Object& held = world.create("Gun");
        Object& root = spawn(held, rifleModel(rifle, {}));
        addRifleAnimation(root, rifle);
        step();
        return root;
    }
};

TEST_F(RifleAnimation, TheBoltGoesBackAndHomeAndThrowsTheCaseOnce) {
    for (int rifle = 0; rifle < rifleCount; ++rifle) {
        SCOPED_TRACE(testing::Message() << "rifle " << rifle);
        Object& root = spawnRifle(rifle);
        Animation& animation = root.get<Animation>();
        EXPECT_TRUE(animation.isPlaying(rifle_clips::idle)) << "the idle sway plays first";
        Object& bolt = *root.childNamed(rifle_parts::bolt);
        const Vec3 home = bolt.localPosition();
        int ejected = 0;
        // Counting the event makes a clip that fires it twice fail just as one that never fires
        // it.
        animation.events.on(rifle_clips::eject, [&] { ++ejected; });
        animation.play(rifle_clips::bolt);
        wait(0.35s);
        EXPECT_LT(bolt.localPosition().z, home.z - 0.05f) << "drawn back";
        // The check comes 1.05 s after the clip began.
        wait(0.7s);
        EXPECT_NEAR(glm::distance(bolt.localPosition(), home), 0, 0.002f) << "home again";
        EXPECT_EQ(ejected, 1);
        // The handler refers to this pass's counter, so the rifle's parent is destroyed and a step
        // run while that counter still exists.
        root.parent()->destroy();
        step();
    }
}

TEST_F(RifleAnimation, TheMagazineComesOutAndGoesBackIn) {
    Object& root = spawnRifle(2);
    Animation& animation = root.get<Animation>();
    Object& magazine = *root.childNamed(rifle_parts::magazine);
    const Vec3 home = magazine.localPosition();
    animation.play(rifle_clips::reload);
    wait(1s);
    EXPECT_LT(magazine.localPosition().y, home.y - 0.2f);
    wait(1.4s);
    EXPECT_NEAR(glm::distance(magazine.localPosition(), home), 0, 0.002f);
    EXPECT_FALSE(animation.isPlaying(rifle_clips::reload));
}

TEST_F(RifleAnimation, ARecoilKicksBackAndSettlesAndARaiseEndsInPlace) {
    Object& root = spawnRifle(0);
    Animation& animation = root.get<Animation>();
    animation.play(rifle_clips::recoil);
    // Looks after a few steps only, because half a second later the kick has to be gone again.
    step(3);
    EXPECT_LT(root.localPosition().z, -0.03f);
    wait(0.5s);
    EXPECT_NEAR(glm::length(root.localPosition()), 0, 0.002f);
    animation.play(rifle_clips::raise);
    step(2);
    EXPECT_LT(root.localPosition().y, -0.2f) << "starts below the view";
    wait(1s);
    EXPECT_NEAR(glm::length(root.localPosition()), 0, 0.002f);
    EXPECT_THROW(rifleClip(0, "Dance"), std::invalid_argument);
}

TEST_F(RifleAnimation, TheIntroHandRaisesThePhotographBeforeTheEyes) {
    Object& camera = world.create("Camera");
    const Part model = photoHandModel(skinTones[2], palette::navy);
    ASSERT_NE(model.find(photoCard), nullptr);
    Object& hand = spawn(camera, model);
    hand.add<Animation>().add(handAnimationClip());
    step(2);
    EXPECT_LT(hand.localPosition().y, -0.3f) << "out of sight at first";
    wait(3s);
    // The camera stays where it was created, so the card's world position serves as its place in
    // the view.
    const Vec3 card = hand.childNamed(photoCard)->position();
    EXPECT_NEAR(card.x, 0, 0.1f);
    EXPECT_NEAR(card.y, 0, 0.1f);
    EXPECT_GT(card.z, 0.3f) << "held up ahead of the camera";
}

}  // namespace
}  // namespace vx::art
