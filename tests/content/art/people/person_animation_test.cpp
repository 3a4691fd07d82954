/*
 * Checks people's poses in two ways. The PersonPoses tests apply a pose to a part tree and work
 * out where the joints land by multiplying transforms, with no world running. The PersonAnimator
 * tests spawn a person, set parameters, step the world and read the current state or the places of
 * the head and a foot. Their helpers find the person by name, so only one should stand in the
 * world at a time.
 */
#include "content/art/people/person_animation.h"

#include <gtest/gtest.h>

#include "content/art/people/joint_path.h"
#include "support/world_test.h"

namespace vx::art {
namespace {

using joints::Joint;
namespace p = person_parameters;

PersonLook lookOf(Build build) { return build == Build::Woman ? woman() : man(); }

/// Where each joint stands in the model's frame once posed.
std::map<std::string, Vec3> jointPositions(const Part& model) {
    std::map<std::string, Vec3> found;
    // Goes down from the root, multiplying each part's translation and rotation onto its parent's,
    // and records where the part's origin lands. Of two parts with one name, the later visited is
    // kept. A std::function is used because the lambda calls itself.
    const std::function<void(const Part&, const Mat4&)> walk = [&](const Part& part, const Mat4& parent) {
        const Mat4 here = parent * glm::translate(Mat4{1}, part.position) * glm::mat4_cast(fromEuler(part.euler));
        found[part.name] = Vec3{here * Vec4{0, 0, 0, 1}};
        for (const Part& child : part.parts) walk(child, here);
    };
    walk(model, Mat4{1});
    return found;
}

Vec3 jointAt(PoseName pose, float share, Joint joint, Build build = Build::Man) {
    // A fresh model for each call keeps one pose from being laid over another. A joint that is not
    // in the model makes at() throw.
    Part model = personModel(lookOf(build));
    applyPose(model, build, pose, share);
    return jointPositions(model).at(std::string(joints::name(joint)));
}

TEST(PersonPoses, FeetOfTheCyclesKeepToTheGround) {
    // While a foot is planted it slides back under the hips at the ground speed, so it never skates.
    for (const auto& [pose, speed] : {std::pair{PoseName::Walk, walkSpeed}, std::pair{PoseName::Run, runSpeed}}) {
        const PoseClip& clip = keyPose(pose);
        SCOPED_TRACE(std::string(clip.label));
        EXPECT_NEAR(clip.groundSpeed(), speed, 0.05f);
        // The left foot counts as planted from the start of the clip to its second key. The model
        // itself stays in place, so the foot has to travel back at the ground speed: with that key
        // at 0.25 of a 1 second clip, a slide of 0.35 would mean 1.4 units a second.
        const float stance = clip.keys[1].time * clip.seconds;
        const float slide = jointAt(pose, 0, Joint::LeftFoot).z - jointAt(pose, clip.keys[1].time, Joint::LeftFoot).z;
        EXPECT_NEAR(slide / stance, speed, speed * 0.25f);
        EXPECT_LT(jointAt(pose, 0, Joint::LeftFoot).y, 0.14f) << "the leading foot is down at contact";
    }
}

TEST(PersonPoses, TheFallenLieOnTheGroundAndNotUnderIt) {
    for (const PoseName fall : {PoseName::FallDead, PoseName::FallForward}) {
        for (const Build build : {Build::Man, Build::Woman}) {
            SCOPED_TRACE(std::string(keyPose(fall).label));
            Part model = personModel(lookOf(build));
            applyPose(model, build, fall, 1);
            // The limits hold for the origins of the parts, root included, and not for their
            // surfaces.
            for (const auto& [name, at] : jointPositions(model)) {
                EXPECT_LT(at.y, 0.45f) << name << " is off the ground";
                EXPECT_GT(at.y, -0.02f) << name << " is under it";
            }
            const auto joints = jointPositions(model);
            // Height alone would also fit a curled-up body, so the head must lie more than 0.9
            // from the root along the ground.
            EXPECT_GT(glm::length(Vec2{joints.at("Head").x, joints.at("Head").z}), 0.9f) << "laid out at length";
        }
    }
    const auto dead = jointPositions(deadBodyModel(woman()));
    EXPECT_LT(dead.at("Head").y, 0.4f);
}

TEST(PersonPoses, KneelingRestsOnTheKnees) {
    for (const PoseName pose : {PoseName::Pray, PoseName::Kneel}) {
        // The origin of the lower leg is the knee, allowed between 0.01 and 0.15 above the ground.
        // The head above 1.0 shows that the body is still upright.
        EXPECT_NEAR(jointAt(pose, 0, Joint::LeftLowerLeg).y, 0.08f, 0.07f) << keyPose(pose).label;
        EXPECT_GT(jointAt(pose, 0, Joint::Head).y, 1.0f);
    }
}

class PersonAnimator : public WorldTest {
protected:
    // Steps once so that the animator has run before a test reads its state or measures the head.
    Animator& spawn(Build build = Build::Man) {
        Object& person = spawnAnimatedPerson(world.create("Characters"), lookOf(build), "Person");
        step();
        return person.get<Animator>();
    }
    float headHeight() { return world.find("Person")->descendantNamed("Head")->position().y; }
};

TEST_F(PersonAnimator, EveryParameterLeadsToItsOwnState) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {p::death, "Death"},
        {p::die, "Die"},
        {p::boom, "Boom"},
        {p::handsUp, "Hands Up"},
        {p::victim, "Victim"},
        {p::pray, "Pray"},
        {p::drunk, "Drunk"},
        {p::fire, "Fire"},
        {p::firingRifle, "Fire"},
        {p::shoot, "Shoot"},
        {p::aim, "Shoot"},
        {p::villain, "Shoot"},
        {p::drawGun, "Draw Gun"},
        {p::enteringCar, "Entering Car"},
        {p::ropeClimb, "Rope Climb"},
        {p::run, "Run"},
        {p::fleeing, "Run"},
        {p::hostageRun, "Run"},
        {p::rifleRun, "Rifle Run"},
        {p::turnRun, "Turn Run"},
        {p::boxJog, "Box Jog"},
        {p::laptopClose, "Laptop Close"},
        {p::pick, "Pick"},
        {p::crouchWalk, "Crouch Walk"},
        {p::idle, "Stand"},
        {p::walk, "Walk"},
        {p::walkLower, "Walk"},
        {p::nervous, "Nervous"},
        {p::talking, "Talking"},
        {p::talk, "Talking"},
        {p::phoneTalk, "Phone"},
        {p::weaponReady, "Weapon Ready"},
        {p::sit, "Sit"},
    };
    // Several parameters may share a state, such as shoot, aim and villain for Shoot. A new person
    // for each row keeps a parameter set in one row from deciding the state in the next.
    for (const auto& [parameter, state] : cases) {
        SCOPED_TRACE(std::string(parameter));
        Animator& animator = spawn(Build::Woman);
        EXPECT_EQ(animator.currentState(), "Move");
        ASSERT_TRUE(animator.hasParameter(parameter));
        // turnRun is the one trigger in the list; the others are set as bools.
        if (parameter == p::turnRun) {
            animator.setTrigger(parameter);
        } else {
            animator.setBool(parameter, true);
        }
        step(30);
        EXPECT_EQ(animator.currentState(), state);
        world.find("Characters")->destroy();
        step();
    }
}

TEST_F(PersonAnimator, TheHigherBoolWinsAndAClearedOneGivesWay) {
    Animator& animator = spawn();
    animator.setBool(p::laptopClose, true);
    step(30);
    animator.setBool(p::run, true);  // the laptop's bool stays set as the person flees
    step(30);
    EXPECT_EQ(animator.currentState(), "Run");
    animator.setBool(p::handsUp, true);
    step(30);
    EXPECT_EQ(animator.currentState(), "Hands Up");
    // The bools were raised in rising priority: laptopClose, run, handsUp. Clearing the top one
    // must fall back to run, which was set all along, and not to the laptop or to Move.
    animator.setBool(p::handsUp, false);
    step(30);
    EXPECT_EQ(animator.currentState(), "Run");
    animator.setBool(p::run, false);
    animator.setBool(p::laptopClose, false);
    step(30);
    EXPECT_EQ(animator.currentState(), "Move");
}

TEST_F(PersonAnimator, ATurnAndRunOutlastsTheTalkBeforeIt) {
    Animator& animator = spawn();
    animator.setBool(p::talk, true);
    step(30);
    animator.setTrigger(p::turnRun);
    // talk is still true here, so a state that merely followed the bools would go back to Talking.
    step(60);
    EXPECT_EQ(animator.currentState(), "Turn Run");
    animator.setBool(p::death, true);
    step(10);
    EXPECT_EQ(animator.currentState(), "Death");
}

TEST_F(PersonAnimator, TheDeadFallAndStayDown) {
    Animator& animator = spawn();
    const float standing = headHeight();
    EXPECT_GT(standing, 1.5f);
    animator.setBool(p::run, true);
    step(20);
    animator.setBool(p::death, true);
    step(20);
    EXPECT_LT(headHeight(), standing - 0.1f) << "falling already";
    step(120);
    EXPECT_LT(headHeight(), 0.4f);
    animator.setBool(p::death, false);  // a cleared bool does not raise the dead
    animator.setBool(p::walk, true);
    step(60);
    EXPECT_EQ(animator.currentState(), "Death");
    EXPECT_LT(headHeight(), 0.4f);
}

TEST_F(PersonAnimator, TheRestingStateBlendsToTheGroundSpeed) {
    Animator& animator = spawn();
    // Reads the world position of the left foot.
    const auto hipsAt = [&] { return world.find("Person")->descendantNamed("LeftFoot")->position(); };
    step(30);
    const Vec3 still = hipsAt();
    step(17);
    EXPECT_NEAR(glm::distance(hipsAt(), still), 0, 0.02f) << "standing, the feet stay put";
    // No bool is set: the speed alone has to bring the feet into motion. Twenty steps pass before
    // the first sample is taken.
    animator.setFloat(p::speed, walkSpeed);
    step(20);
    const Vec3 a = hipsAt();
    step(15);
    EXPECT_GT(glm::distance(hipsAt(), a), 0.05f) << "walking, they move";
}

}  // namespace
}  // namespace vx::art
