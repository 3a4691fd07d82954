/*
 * Checks how a person's look becomes a model and then objects in a world. A PersonLook is built up
 * by chained calls, personModel turns it into a tree of named parts, and spawnPerson or spawn puts
 * such a tree into the world. Joint names tie the stages together, since parts and spawned objects
 * are looked up through the same joints functions. The Person tests need no world; the
 * SpawnedPerson ones do.
 */
#include "content/art/people/person.h"

#include <gtest/gtest.h>

#include "content/art/people/joint_path.h"
#include "content/art/people/person_animation.h"
#include "content/art/people/poses.h"
#include "support/world_test.h"

namespace vx::art {
namespace {

using joints::Joint;

/// The lowest and highest points of a model in its root's frame, in its rest pose.
void reach(const Part& part, const Mat4& parent, Bounds& bounds) {
    // Multiplies the part's place and turn onto its parent's, then measures the vertices
    // themselves and not the turned boxes of the meshes, so the result is tight. Children start
    // from this part's matrix, not from the root's.
    const Mat4 here = parent * glm::translate(Mat4{1}, part.position) * glm::mat4_cast(fromEuler(part.euler));
    for (const Piece& piece : part.pieces) {
        for (const Vertex& vertex : piece.mesh->vertices) {
            const Vec3 p{here * Vec4{vertex.position, 1}};
            bounds.min = glm::min(bounds.min, p);
            bounds.max = glm::max(bounds.max, p);
        }
    }
    for (const Part& child : part.parts) reach(child, here, bounds);
}

Bounds boundsOf(const Part& model) {
    // Starts inside out, so the first vertex sets both ends. A model with no vertices would keep
    // these values and fail the height checks.
    Bounds bounds{Vec3{1e9f}, Vec3{-1e9f}};
    reach(model, Mat4{1}, bounds);
    return bounds;
}

/// A cast that exercises every kind of clothing, hat, hair and prop at least once.
std::vector<std::pair<const char*, PersonLook>> cast() {
    return {
        {"plain man", man()},
        {"plain woman", woman()},
        {"businessman", man().hat(palette::navy).suit(palette::grey).holding(Prop::Briefcase).glasses()},
        {"gangster", man().fedora().coat(palette::charcoal).moustache().holding(Prop::Pistol).skinTone(4)},
        {"robber", man().mask().hoodie(palette::ink).jeans().holding(Prop::CashBag).holdingLeft(Prop::Rifle)},
        {"bomber", man().beanie().jacket(palette::olive).beard().wearingBombVest().holding(Prop::Phone)},
        {"officer", man().police().sunglasses().holding(Prop::Pistol)},
        {"prisoner", man().prisoner().bald().stubble()},
        {"guard", man().guard().helmet().holding(Prop::Rifle)},
        {"shopper", woman().dress(palette::red).hairStyle(Hair::Bun).holding(Prop::Bag).holding(Prop::Umbrella)},
        {"student", woman().tshirt(palette::teal).shorts(palette::sand).hairStyle(Hair::Ponytail).skinTone(5)},
        {"clerk", woman().shirt(palette::paper).skirt(palette::plum).hairStyle(Hair::Curly).glasses()},
    };
}

TEST(Person, JointsFormTheNamedHierarchyThatClipsAddress) {
    for (const Build build : {Build::Man, Build::Woman}) {
        PersonLook look;
        look.build = build;
        const Part model = personModel(look.holding(Prop::Phone));
        for (int i = 0; i < joints::count; ++i) {
            const auto joint = static_cast<Joint>(i);
            const Part* part = model.find(joints::name(joint));
            ASSERT_NE(part, nullptr) << joints::name(joint);
            // The two shoulders carry no mesh and serve only as pivots; the other joints must have
            // at least one piece.
            const bool pivot = joint == Joint::LeftShoulder || joint == Joint::RightShoulder;
            EXPECT_EQ(part->pieces.empty(), pivot) << joints::name(joint);
            if (joint == Joint::Hips) continue;
            const Part* parent = model.find(joints::name(joints::parent(joint)));
            // Compares addresses, so the parent must hold this very part as a direct child;
            // another part of the same name does not do.
            EXPECT_TRUE(std::ranges::any_of(parent->parts, [&](const Part& p) { return &p == part; }))
                << joints::name(joint) << " is not under " << joints::name(joints::parent(joint));
        }
        EXPECT_NE(model.find(joints::name(Joint::RightHand))->parts.empty(), true) << "the phone is in the hand";
    }
    EXPECT_EQ(joints::jointPath(Joint::LeftHand), "Hips/Spine/Chest/LeftShoulder/LeftUpperArm/LeftLowerArm/LeftHand");
    EXPECT_EQ(joints::jointPath(Joint::Hips), "Hips");
}

TEST(Person, EveryLookStandsOnTheGroundWithinItsBudget) {
    for (const auto& [name, look] : cast()) {
        SCOPED_TRACE(name);
        const Part model = personModel(look);
        EXPECT_LT(triangleCount(model), 2000);
        const Bounds bounds = boundsOf(model);
        EXPECT_NEAR(bounds.min.y, 0, 0.02f) << "feet on the ground";
        // The allowance of 0.12 below leaves room for hats and hair: a man may reach from 1.66 to
        // 1.90 and a woman from 1.56 to 1.80.
        const float height = look.build == Build::Man ? 1.78f : 1.68f;
        EXPECT_NEAR(bounds.max.y, height, 0.12f);
        EXPECT_LT(bounds.size().x, 0.75f) << "arms hang beside the body";
    }
}

TEST(Person, PeopleShareTheirMeshesAndDifferByTint) {
    const Part a = personModel(man().tshirt(palette::red).trousers(palette::denim));
    const Part b = personModel(man().shirt(palette::sky).trousers(palette::charcoal).skinTone(5));
    for (const Joint joint : {Joint::LeftUpperLeg, Joint::RightFoot, Joint::Neck, Joint::LeftHand}) {
        SCOPED_TRACE(joints::name(joint));
        // Compares mesh pointers: at these joints the two looks must refer to one mesh, with
        // clothes and skin told apart by the tint.
        EXPECT_EQ(a.find(joints::name(joint))->pieces[0].mesh, b.find(joints::name(joint))->pieces[0].mesh);
    }
    EXPECT_NE(a.find("LeftUpperLeg")->pieces[0].tint, b.find("LeftUpperLeg")->pieces[0].tint);
    // Sleeves: a t-shirt bares the forearm, a shirt covers it.
    EXPECT_EQ(a.find("LeftLowerArm")->pieces[0].tint, man().skin);
    EXPECT_EQ(b.find("LeftLowerArm")->pieces[0].tint, palette::sky);
    // The head's mesh depends on what is worn on it: another shirt leaves it the same, a beard
    // needs a different one.
    EXPECT_EQ(personModel(man().tshirt(palette::red)).find("Head")->pieces[0].mesh, a.find("Head")->pieces[0].mesh);
    EXPECT_NE(personModel(man().beard()).find("Head")->pieces[0].mesh, a.find("Head")->pieces[0].mesh);
}

TEST(Person, KeyPosesNameRealJointsAndCyclesCloseOnTheirStart) {
    for (int i = 0; i < static_cast<int>(PoseName::Count); ++i) {
        const PoseClip& pose = keyPose(static_cast<PoseName>(i));
        SCOPED_TRACE(std::string(pose.label));
        ASSERT_FALSE(pose.keys.empty());
        EXPECT_GE(pose.keys.front().time, 0);
        EXPECT_LE(pose.keys.back().time, 1);
        // Strictly rising times also rule out two keys at one moment.
        for (std::size_t k = 1; k < pose.keys.size(); ++k) EXPECT_LT(pose.keys[k - 1].time, pose.keys[k].time);
        for (const Keyframe& key : pose.keys) {
            for (const JointAngle& angle : key.angles) EXPECT_LT(static_cast<int>(angle.joint), joints::count);
        }
        // A looping clip has to span 0 to 1 in full, and its two end keys must list the same
        // number of angles, so that the end can run on into the start.
        if (pose.loops) {
            EXPECT_EQ(pose.keys.front().time, 0);
            EXPECT_EQ(pose.keys.back().time, 1);
            EXPECT_EQ(pose.keys.front().angles.size(), pose.keys.back().angles.size());
        }
    }
    // The walk's second step is the first one mirrored: the right thigh leads as far as the left one did.
    const PoseClip& walk = keyPose(PoseName::Walk);
    // A joint that a key does not list counts as unturned. Should the left thigh be missing from
    // the first key, the 0 would fail the last check below, which wants it negative.
    const auto thigh = [&](const Keyframe& key, Joint joint) {
        for (const JointAngle& angle : key.angles) {
            if (angle.joint == joint) return angle.euler.x;
        }
        return 0.0f;
    };
    EXPECT_EQ(thigh(walk.keys[0], Joint::LeftUpperLeg), thigh(walk.keys[2], Joint::RightUpperLeg));
    EXPECT_LT(thigh(walk.keys[0], Joint::LeftUpperLeg), 0) << "the leading thigh swings forward";
}

TEST(Person, BagsTakeTheColourTheBriefingGivesAndStandOnTheGround) {
    const Part black = personModel(man().holding(Prop::Bag, palette::ink));
    const Part plain = personModel(woman().holdingLeft(Prop::Bag));
    const Part* blackBag = black.find(joints::prop);
    const Part* plainBag = plain.find(joints::leftProp);
    ASSERT_TRUE(blackBag && plainBag);
    EXPECT_EQ(blackBag->pieces[0].mesh, plainBag->pieces[0].mesh) << "one mesh for every colour";
    EXPECT_EQ(blackBag->pieces[0].tint, palette::ink);
    EXPECT_EQ(plainBag->pieces[0].tint, standardColor(Prop::Bag));
    for (const Prop prop : {Prop::Bag, Prop::Briefcase}) {
        const Part standing = standingProp(prop, palette::red);
        // The height of the part plus the lowest point of its mesh must come to 0: a mesh that
        // reaches 0.3 below its origin needs a position of y = 0.3.
        EXPECT_NEAR(standing.position.y + standing.pieces[0].mesh->bounds.min.y, 0, 0.01f) << "on its base";
    }
}

class SpawnedPerson : public WorldTest {};

TEST_F(SpawnedPerson, BecomesObjectsFoundByJointPath) {
    Object& stage = world.create("Characters");
    Object& person = spawnPerson(stage, woman().holding(Prop::Bag), "Real Target");
    EXPECT_EQ(person.name(), "Real Target");
    for (const Joint joint : {Joint::RightHand, Joint::LeftFoot, Joint::Head}) {
        // Follows the path one name at a time. Hips is looked up first, so the loop begins at the
        // first slash: in Hips/Spine/Chest, start is 4 and end is 10, which cuts out Spine.
        Ref<Object> found = person.childNamed("Hips");
        std::string path = joints::jointPath(joint);
        for (std::size_t start = path.find('/'); found && start != std::string::npos;
             start = path.find('/', start + 1)) {
            const std::size_t end = path.find('/', start + 1);
            // On the last name end is npos, so the length asked for is huge and substr stops at
            // the end of the string.
            found = found->childNamed(path.substr(start + 1, end - start - 1));
        }
        ASSERT_TRUE(found) << path;
        EXPECT_EQ(found->name(), joints::name(joint));
    }
    EXPECT_TRUE(person.descendantNamed(joints::prop));
    EXPECT_GT(person.descendantNamed("Head")->position().y, 1.4f);
}

TEST_F(SpawnedPerson, GunmenPointTheirRiflesWhereTheyAimOrDownAtTheReady) {
    Object& stage = world.create("Characters");
    const struct {
        PoseName pose;
        float least, most;  ///< of the barrel's upward slope
    } cases[] = {
        {PoseName::AimRifle, -0.15f, 0.15f}, {PoseName::RifleReady, -0.9f, -0.2f}, {PoseName::RifleRun, -0.9f, -0.2f}};
    for (const auto& c : cases) {
        Part model = personModel(man().holding(Prop::Rifle));
        applyPose(model, Build::Man, c.pose, 0);
        // The person is spawned unturned, so +z is ahead and y gives the slope. An aimed rifle may
        // point about 9 degrees up or down; at the ready or on the run it must point between about
        // 12 and 64 degrees down.
        const Vec3 barrel = spawn(stage, model).descendantNamed(joints::prop)->forward();
        SCOPED_TRACE(std::string(keyPose(c.pose).label));
        EXPECT_GT(barrel.z, 0.5f) << "ahead of the body";
        EXPECT_GT(barrel.y, c.least);
        EXPECT_LT(barrel.y, c.most);
    }
}

}  // namespace
}  // namespace vx::art
