/*
 * Stages missions with a cast and checks how people answer a killing: the pose they take, whether
 * their paths are switched on, and whether the mission fails. The tests fill the mission
 * component's fields with people and paths, then let time run to just before or just after an
 * expected change. Kills go through shoot(), which waits for the enemy counter to drop, so the
 * waits that follow count from a registered kill. MeetingTest adds a scene in which two men must
 * first come together. Gun::Var1 is static, and some tests write a shot's outcome into it
 * directly.
 */
#include "core/rifle/gun.h"
#include "missions/staging/cast_fixture.h"
#include "missions/survivors/first_kill_reaction.h"
#include "missions/survivors/meeting.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vx {
namespace {

class SurvivorTest : public StagedMissionTest {
protected:
    // The count is read before the kill, since a drop that came first could not be seen
    // afterwards. The wait gives the counter up to 1 s to register the death. A failed ASSERT
    // leaves only this helper, so the calling test runs on after it.
    void shoot(const Ref<Object>& body) {
        const int before = counter().TotalEnemies;
        kill(*body);
        ASSERT_TRUE(waitUntil([&] { return counter().TotalEnemies < before; }, 1s));
    }
};

/// Mission 24, by who dies first: each survivor's pose 4 s after the kill, and whether their path is on.
struct CapCase {
    // Also the index into the people, paths, names and poses arrays of the test, which must
    // therefore keep this same order.
    int firstDead;                     ///< of Cap, Green, Grey, Red
    std::array<const char*, 4> poses;  ///< empty for the dead one
};

class Mission24 : public SurvivorTest, public testing::WithParamInterface<CapCase> {};

// Looks twice after the kill. At about 1 s the survivors are nervous and the paths are still off;
// at about 4 s they have taken their own poses and the paths are on, except Cap's.
TEST_P(Mission24, SurvivorsDuckOrRunFourSecondsAfterTheFirstKillAndTheCapStays) {
    stage(24);
    Level24Work& work = mission().add<Level24Work>();
    // Pointers to the component's own fields, so that the loop below fills those fields and later
    // reads go through them.
    const std::array<Ref<Object>*, 4> people{&work.Cap, &work.Green, &work.Grey, &work.Red};
    const std::array<Ref<Object>*, 4> paths{&work.PathForCap, &work.PathForGreen, &work.PathForGrey, &work.PathForRed};
    const std::array<const char*, 4> names{"Cap", "Green", "Grey", "Red"};
    for (std::size_t i = 0; i < 4; ++i) {
        *people[i] = &person(names[i]);
        *paths[i] = &pathOf(static_cast<int>(i));
    }
    const CapCase& test = GetParam();
    wait(2.1s);
    shoot(*people[static_cast<std::size_t>(test.firstDead)]);
    wait(1.05s);
    for (std::size_t i = 0; i < 4; ++i) {
        if (*test.poses[i]) {
            EXPECT_TRUE(pose(*people[i], "Nervous")) << names[i];
        }
        // Checked for the dead one too: a second after the kill nobody is under way yet.
        EXPECT_FALSE((*paths[i])->active()) << names[i];
    }
    wait(3s);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string_view wanted = test.poses[i];
        if (wanted.empty()) continue;
        EXPECT_TRUE(pose(*people[i], wanted)) << names[i] << " " << wanted;
        // Index 0 is Cap, who stays where he is, so his path must remain off even though he is
        // alive. The dead one was skipped above.
        EXPECT_EQ((*paths[i])->active(), i != 0) << names[i];
    }
}

// A survivor's final pose does not depend on who died: Green runs, Grey and Red crouch, and Cap
// stays nervous in every case where they live.
INSTANTIATE_TEST_SUITE_P(ByFirstDead, Mission24,
                         testing::Values(CapCase{0, {"", "Run", "Crouch Walk", "Crouch Walk"}},
                                         CapCase{1, {"Nervous", "", "Crouch Walk", "Crouch Walk"}},
                                         CapCase{2, {"Nervous", "Run", "", "Crouch Walk"}},
                                         CapCase{3, {"Nervous", "Run", "Crouch Walk", ""}}));

/// Mission 25 by who dies first, and when: a kill before the reaction is armed is answered once it is.
struct BodyguardCase {
    const char* name;
    bool guardDies;     ///< else the man in the jacket
    double killAt;      ///< seconds from the start
    double reactionAt;  ///< seconds from the start
};

class Mission25 : public SurvivorTest, public testing::WithParamInterface<BodyguardCase> {};

// Looks 0.05 s before and 0.05 s after the expected reaction. With a kill at 2.5 s and a reaction
// at 3.5 s, nothing may have changed at 3.45 s and everything must have by 3.55 s.
TEST_P(Mission25, SurvivorTurnsNervousAndTheCrowdRunsASecondAfterTheKill) {
    const BodyguardCase& test = GetParam();
    stage(25);
    Level25Work& work = mission().add<Level25Work>();
    work.ManWithJacket = &person("Man With Jacket");
    work.BodyGuard = &person("Body Guard");
    // Creation order decides the index: the man in the jacket is child 0, the guard child 1 and
    // the passers-by children 2 to 4. The checks on characters().child() and pathOf() below rely
    // on it.
    for (int i = 2; i <= 4; ++i) person(fmt::format("Passer-by {}", i), Role::Extra);
    const Ref<Object> dead = test.guardDies ? work.BodyGuard : work.ManWithJacket;
    const Ref<Object> survivor = test.guardDies ? work.ManWithJacket : work.BodyGuard;

    wait(Seconds{test.killAt});
    shoot(dead);
    // The rest of the wait is worked out from the clock, because shoot() takes a varying time
    // until the counter drops. A fixed wait would carry that variation into the 0.05 s margin.
    wait(Seconds{test.reactionAt - 0.05 - world.time().realNow()});
    EXPECT_FALSE(pose(survivor, "Nervous"));
    EXPECT_FALSE(pathOf(2).active());
    wait(0.1s);
    EXPECT_TRUE(pose(survivor, "Nervous"));
    // The crowd is persons 1 to 3: the guard runs with them if he lives, the man in the jacket stays, and so does
    // the fifth, who only walks his path.
    EXPECT_EQ(pose(work.BodyGuard, "Run"), !test.guardDies);
    EXPECT_FALSE(pose(work.ManWithJacket, "Run"));
    EXPECT_TRUE(pose(&characters().child(2), "Run"));
    EXPECT_TRUE(pose(&characters().child(3), "Run"));
    EXPECT_FALSE(pose(&characters().child(4), "Run"));
    // Running and having an active path are separate things here: the man in the jacket and the
    // fifth person do not run, yet their paths are expected to be on while they live.
    for (int i = 0; i <= 4; ++i) {
        const bool deadOnes = (i == 0 && !test.guardDies) || (i == 1 && test.guardDies);
        EXPECT_EQ(pathOf(i).active(), !deadOnes) << "path " << i;  // a dead man's path has nobody to move
    }
}

// The last case kills at 0.5 s but expects the reaction at 3 s, not at 1.5 s, so an early kill is
// held over and not lost.
INSTANTIATE_TEST_SUITE_P(ByFirstDead, Mission25,
                         testing::Values(BodyguardCase{"GuardShot", true, 2.5, 3.5},
                                         BodyguardCase{"JacketShot", false, 2.5, 3.5},
                                         BodyguardCase{"ShotBeforeArming", true, 0.5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// One kill starts three waves, and the checks fall just after each is due. Person 0 stands for the
// first wave, 4 for the second and 9 for the third, while paths 4 and 7 show that a later wave has
// not left early.
TEST_F(SurvivorTest, Mission30WavesRunAtOneSixAndElevenSecondsAfterTheFirstKillOnly) {
    stage(30);
    Level30Work& work = mission().add<Level30Work>();
    std::vector<Object*> assassins;
    for (int i = 0; i < 10; ++i) assassins.push_back(&person(fmt::format("Assassin {}", i)));
    // Only persons 4 to 9 are handed to the component. The first four get no field here, and yet
    // persons 0 and 3 are expected to set off in the first wave.
    work.WhiteAssasin3 = assassins[4];
    work.BlackAssasin3 = assassins[5];
    work.BlackAssasin4 = assassins[6];
    work.WhiteAssasin4 = assassins[7];
    work.WhiteAssasin5 = assassins[8];
    work.BlackAssasin5 = assassins[9];
    wait(1.1s);
    shoot(assassins[2]);
    wait(1.05s);
    EXPECT_TRUE(pose(assassins[0], "Run"));
    EXPECT_TRUE(pathOf(0).active());
    EXPECT_FALSE(pathOf(2).active());  // a dead man's path has nobody to move
    EXPECT_TRUE(pathOf(3).active());
    EXPECT_FALSE(pathOf(4).active());
    shoot(assassins[5]);  // a second kill sets nothing going
    // At least 6.05 s have now passed since the first kill: 1.05 s and 5 s, plus whatever the
    // second shoot() took. That is past the second wave at 6 s and short of the third at 11 s.
    wait(5s);
    EXPECT_TRUE(pose(assassins[4], "Run"));
    EXPECT_TRUE(pathOf(4).active());
    EXPECT_FALSE(pathOf(5).active());
    EXPECT_FALSE(pathOf(7).active());
    wait(5s);
    EXPECT_TRUE(pose(assassins[9], "Run"));
    EXPECT_TRUE(pathOf(9).active());
}

// The killing sends the others running, the bystander included, but does not end the mission. It
// is the time limit that fails it.
TEST_F(SurvivorTest, Mission21FailsAsALostTargetAtTheTimeLimitUnlessWon) {
    {
        stage(21);
        Level21Work& work = mission().add<Level21Work>();
        work.Fat = &person("Fat");
        work.Black = &person("Black");
        work.Blue = &person("Blue");
        work.Ch1 = &person("Bystander", Role::Extra);
        work.PathForFat = &pathOf(0);
        work.PathForBlack = &pathOf(1);
        work.PathForBlue = &pathOf(2);
        work.PathFor1Ch = &pathOf(3);
        work.TimeToFailLevel = 10;
        wait(1.1s);
        shoot(work.Black);
        wait(1.05s);
        EXPECT_TRUE(pose(work.Fat, "Run"));
        EXPECT_TRUE(pose(work.Blue, "Run"));
        EXPECT_TRUE(pose(work.Ch1, "Run"));
        EXPECT_TRUE(work.PathForFat->active());
        EXPECT_FALSE(work.PathForBlack->active());
        EXPECT_TRUE(work.PathFor1Ch->active());
        // Brings the clock past 13 s, well beyond the limit of 10 s, which leaves room for a delay
        // between the limit and the fail reason.
        wait(11s);
        EXPECT_EQ(failReason(), "You lost your Target");
    }
}

TEST_F(SurvivorTest, Mission21WonBeforeTheTimeLimitStaysWon) {
    stage(21);
    Level21Work& work = mission().add<Level21Work>();
    work.Fat = &person("Fat");
    work.PathFor1Ch = &pathOf(0);
    work.TimeToFailLevel = 5;
    // One frame runs before the outcome is set, so the win comes to a mission already under way.
    // The 9 s that follow go well past the limit of 5 s.
    step();
    Gun::Var1 = outcome::lastCriminal;
    wait(9s);
    EXPECT_FALSE(stat().FailPanel->active());
}

/// Mission 26 with its meeting point as a trigger in a physics scene.
class MeetingTest : public SurvivorTest {
protected:
    // Two men, the second 10 units short of the stop cube at the origin. He carries the trigger
    // and the component that ends his walk; the mission component and that one share his path,
    // pathOf(1).
    void SetUp() override {
        stage(26);
        work = &mission().add<Level26Work>();
        first = &person("First");
        second = &person("Second", Role::Criminal, {0, 0, -10});
        second->setTag("Untagged");  // he becomes a criminal at the meeting
        // Off from the start, so that hittable() turning true shows that the mission has switched
        // it on.
        first->add<CapsuleCollider>().setEnabled(false);
        second->add<SphereCollider>().trigger = true;
        StopManForLevel26& stop = second->add<StopManForLevel26>();
        stop.PathForRealTarget2 = &pathOf(1);
        stop.RealTarget1 = first;
        work->RealTarget1 = first;
        work->RealTarget2 = second;
        work->PathForRealTarget1 = &pathOf(0);
        work->PathForRealTarget2 = &pathOf(1);
        work->StartTimeToWalk = 1;
        world.create(objects::stopCube).add<BoxCollider>(Vec3{1});
    }
    /// The second man walks up to the meeting point while his path is on, as his follower would move him.
    void walkIn() {
        ASSERT_TRUE(waitUntil([&] { return pathOf(1).active(); }, 3s));
        // The path going off is the sign that he has arrived. At 0.2 a step he covers the 10 units
        // in about 50 steps; the cap of 100 ends the loop if the trigger is never felt, and the
        // checks after it then fail.
        for (int i = 0; i < 100 && pathOf(1).active(); ++i) {
            second->setPosition(second->position() + Vec3{0, 0, 0.2f});
            step();
        }
    }
    bool hittable() const { return first->get<CapsuleCollider>().enabled(); }

    Level26Work* work = nullptr;
    Object* first = nullptr;
    Object* second = nullptr;
};

// Looks 6.9 s and 7.1 s after the meeting, either side of the 7 s talk. The second man's path,
// switched off on arrival, must come on again together with the first man's.
TEST_F(MeetingTest, TheyTalkForSevenSecondsAndWalkOffTogether) {
    walkIn();
    EXPECT_TRUE(pose(second, "Talking"));
    step();
    EXPECT_TRUE(hittable());
    EXPECT_EQ(second->tag(), tags::criminalBody);
    wait(6.9s);
    EXPECT_FALSE(pathOf(0).active());
    wait(0.2s);
    EXPECT_TRUE(pose(first, "Walk"));
    EXPECT_FALSE(pose(second, "Talking"));
    EXPECT_TRUE(pathOf(0).active());
    EXPECT_TRUE(pathOf(1).active());
}

// The answer has two stages: nervous about 1 s after the kill, running by about 3 s.
TEST_F(MeetingTest, AKillAfterTheMeetingMakesTheOtherNervousThenRun) {
    walkIn();
    wait(1s);  // past the arming
    shoot(second);
    wait(1.05s);
    EXPECT_TRUE(pose(first, "Nervous"));
    EXPECT_FALSE(pose(first, "Run"));
    wait(2s);
    EXPECT_TRUE(pose(first, "Run"));
    EXPECT_TRUE(pathOf(0).active());
}

// Without a meeting the first man's collider would still be off and he could not be hit. The
// criminal outcome must switch it on within a frame, or the count could not be brought down to 0.
TEST_F(MeetingTest, AKillBeforeTheMeetingLeavesTheOtherToBeShotAndCounted) {
    step();
    shoot(second);
    Gun::Var1 = outcome::criminal;
    step();
    EXPECT_TRUE(hittable());
    shoot(first);
    EXPECT_EQ(counter().TotalEnemies, 0);
}

// Indices 0 to 3 are the first group and 4 to 7 the second. Zoriel, index 3, is shot, and those
// around him must stop within a frame.
TEST_F(SurvivorTest, Mission37LeadersDeathStopsHisGroupAndTheSecondGroupStillWalksIn) {
    stage(37);
    Level37Work& work = mission().add<Level37Work>();
    const std::array<Ref<Object>*, 8> people{&work.Black,       &work.WhiteGlasses,  &work.WhiteShirtShort,
                                             &work.Zoriel,      &work.FunkyBoy,      &work.BlackShirtShort,
                                             &work.WhiteBeared, &work.FemaleWithCoat};
    const std::array<Ref<Object>*, 8> paths{
        &work.PathForBlack,    &work.PathForWhiteGlasses,    &work.PathForWhiteShirtShort, &work.PathForZoriel,
        &work.PathForFunkyBoy, &work.PathForBlackShirtShort, &work.PathForWhiteBeared,     &work.PathForFemaleWithCoat};
    for (int i = 0; i < 8; ++i) {
        *people[static_cast<std::size_t>(i)] = &person(fmt::format("Person {}", i));
        *paths[static_cast<std::size_t>(i)] = &pathOf(i);
        // Only the first group is set walking by the test. Paths 4 to 7 are left alone, so finding
        // 4 and 7 active 20 s later shows that the mission itself started them.
        if (i < 4) pathOf(i).setActive(true);
    }
    work.Flag1 = work.Flag2 = true;
    step();
    shoot(work.Zoriel);
    step();
    EXPECT_TRUE(pose(work.Black, "Nervous"));
    EXPECT_FALSE(work.PathForBlack->active());
    EXPECT_FALSE(work.PathForWhiteShirtShort->active());
    wait(20s);
    EXPECT_TRUE(work.PathForFunkyBoy->active());
    EXPECT_TRUE(work.PathForFemaleWithCoat->active());
    EXPECT_FALSE(pose(work.FunkyBoy, "Nervous"));
}

}  // namespace
}  // namespace vx
