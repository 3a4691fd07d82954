/*
 * Stages a mission with a small cast, raises the alarm by enabling its component, and checks what
 * becomes of the people, the warning, the fire button and the fail panel. The alarm's answer
 * depends on the mission number and, in several missions, on the outcome held in the static
 * Gun::Var1, so a test sets both before it raises the alarm. Missions that share the plain crowd
 * reaction sit in one table; those with a scene of their own, such as a gunfight or a retreat,
 * have separate tests. The fixture resets the static state before each test.
 */
#include "missions/alarm/level_ai_script.h"

#include <set>

#include "missions/alarm/mission_test.h"
#include "platform/audio/audio_source.h"

namespace vx {
namespace {

constexpr const char* aware = "Target is aware of your Presence";
constexpr const char* goingAway = "Target is going away";
// Must stay equal to the text that MissionTest puts on the warning label, or the unchanged cases
// fail.
constexpr const char* unchanged = "Careful";  ///< the warning text as the scene left it

/// What a crowd of four does once a mission's alarm is raised by an innocent's death. The target, person 0, is
/// already on its way; the animators are frozen, as after a shot.
struct CrowdCase {
    int mission;
    // Indices of the people whose path is on after the alarm. The sets here are exact: whoever is
    // not listed must be off.
    std::set<int> pathsOn;
    std::set<int> running;
    std::set<int> nervous;
    const char* warning;
    // Holds for the whole crowd, as the test expects the same enabled state of all four animators.
    bool wakes = false;  ///< the frozen animators are enabled
};

const std::set<int> everybody{0, 1, 2, 3};
const std::set<int> bystanders{1, 2, 3};
// Person 0's path is switched on before the alarm, so a case with this set alone in pathsOn says
// that nobody else was sent off and that the target kept going.
const std::set<int> lead{0};

class AlarmCrowdTest : public MissionTest, public testing::WithParamInterface<CrowdCase> {};

TEST_P(AlarmCrowdTest, SendsTheCrowdOffAndWarnsInTheMissionsWords) {
    const CrowdCase& test = GetParam();
    stage(test.mission, 4);
    step();
    path(0).setActive(true);
    // Disabled animators still take and report their flags, so the cues below can be read even
    // where the alarm does not wake them.
    for (int i = 0; i < 4; ++i) animator(i).setEnabled(false);
    killInnocent();
    step(3);
    EXPECT_FALSE(Alarm::FireButtonOnFlag);
    EXPECT_FALSE(warningImage->activeInScene()) << "the warning waits half a second";
    wait(0.5s);
    EXPECT_TRUE(warningImage->activeInScene());
    EXPECT_EQ(warningText().text, test.warning);
    // Building a std::string makes this compare the text and not two pointers. The red colour is
    // expected only where the alarm wrote words of its own.
    if (test.warning != std::string(unchanged)) {
        EXPECT_EQ(warningText().color, (Color{1, 0, 0, 1}));
    }
    // Presence and absence are both checked. In mission 18, person 0 must have his path on and be
    // nervous but not running, while persons 1 to 3 run without being nervous.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(path(i).active(), test.pathsOn.contains(i));
        EXPECT_EQ(cued(i, "Run"), test.running.contains(i));
        EXPECT_EQ(cued(i, "Nervous"), test.nervous.contains(i));
        EXPECT_EQ(animator(i).enabled(), test.wakes);
    }
}

// Mission 12 is the one case here that enables the animators. Missions 18 and 19 differ only in
// the lead: both make him nervous, but 19 also switches his path off.
INSTANTIATE_TEST_SUITE_P(
    Missions, AlarmCrowdTest,
    testing::Values(
        CrowdCase{1, lead, {}, {}, unchanged}, CrowdCase{3, everybody, everybody, {}, unchanged},
        CrowdCase{4, everybody, everybody, {}, unchanged}, CrowdCase{6, lead, {}, {}, unchanged},
        CrowdCase{8, everybody, everybody, {}, unchanged}, CrowdCase{10, everybody, {}, {}, unchanged},
        CrowdCase{12, everybody, everybody, {}, aware, true}, CrowdCase{15, everybody, everybody, {}, unchanged},
        CrowdCase{16, everybody, everybody, {}, unchanged}, CrowdCase{17, lead, {}, {}, goingAway},
        CrowdCase{18, everybody, bystanders, lead, aware}, CrowdCase{19, bystanders, bystanders, lead, aware},
        CrowdCase{20, everybody, everybody, {}, goingAway}, CrowdCase{21, lead, {}, {}, unchanged},
        CrowdCase{22, everybody, everybody, {}, aware}, CrowdCase{23, everybody, everybody, {}, unchanged},
        CrowdCase{24, lead, {}, {}, aware}, CrowdCase{26, lead, {}, {}, aware}, CrowdCase{27, lead, {}, {}, aware},
        CrowdCase{29, lead, {}, {}, aware}, CrowdCase{30, lead, {}, {}, aware}, CrowdCase{31, lead, {}, {}, unchanged},
        CrowdCase{32, everybody, everybody, {}, unchanged}, CrowdCase{33, everybody, everybody, {}, unchanged},
        CrowdCase{35, lead, {}, {}, unchanged}, CrowdCase{37, lead, {}, {}, unchanged}),
    [](const auto& info) { return fmt::format("Mission{}", info.param.mission); });

using AlarmTest = MissionTest;

TEST_F(AlarmTest, MissionTwoNeverShowsTheWarning) {
    stage(2, 2);
    killInnocent();
    // Far beyond the half second after which the crowd missions show their warning, so a late one
    // would be caught too.
    wait(2s);
    EXPECT_FALSE(warningImage->activeInScene());
    EXPECT_EQ(failsWithin(3s), "You Killed an innocent.");
}

TEST_F(AlarmTest, IsRaisedOnce) {
    stage(3, 2);
    raise();
    wait(1s);
    // Undoes by hand what the first alarm did. If enabling the component again ran the reaction a
    // second time, the flag and the path would come back on.
    animator(0).setBool("Run", false);
    path(0).setActive(false);
    alarm->setEnabled(false);
    alarm->setEnabled(true);
    wait(1s);
    EXPECT_FALSE(cued(0, "Run"));
    EXPECT_FALSE(path(0).active());
}

/// Missions 5 and 9: three gunmen, and rifles for the first two only.
struct GunfightCase {
    int mission;
    // Set together with var1 before the alarm is raised, because the alarm must find the fight
    // already decided.
    int dummyVar;  ///< 1 if a deciding shot had already launched the bullet camera
    int var1;
    bool shootBack;
    bool playerDies;
};

class AlarmGunfightTest : public MissionTest, public testing::WithParamInterface<GunfightCase> {
protected:
    // The cast row is left empty; the gunmen are objects of their own, found by name or tag. They
    // are added in the same build as the alarm, so they exist when its script starts.
    void stageGunmen(int mission) {
        stage(mission, 0, [this](World& w) {
            for (int i = 1; i <= 3; ++i) {
                Object& gunman = w.create(fmt::format("Gunman {}", i)).setTag(tags::criminalBody);
                gunman.setPosition({static_cast<float>(i) * 5, 0, 20});
                gunman.add<Animator>().controller = personController();
                gunmen.push_back(&gunman);
            }
            for (int i = 1; i <= 2; ++i) {
                // Rifles start away from their marks, so a rifle found on its mark was moved there
                // by the script.
                Object& rifle = w.create(fmt::format("Enemy Gun{}", i));
                rifle.addChild("Muzzle Flash").setActive(false);
                rifles.push_back(&rifle);
                w.create(fmt::format("Gun Pos{}", i))
                    .setPosition({static_cast<float>(i), 1.5f, 20})
                    .setEuler({0, 90, 0});
            }
            w.create("Gun Pos3").setPosition({3, 1.5f, 20});
        });
    }

    // Filled by stageGunmen() in the order of the names, so index 0 is "Gunman 1". The world owns
    // the objects.
    std::vector<Object*> gunmen;
    std::vector<Object*> rifles;
};

TEST_P(AlarmGunfightTest, GunmenTurnOnThePlayerUnlessTheFightWasDecided) {
    const GunfightCase& test = GetParam();
    stageGunmen(test.mission);
    Gun::dummyVar = test.dummyVar;
    Gun::Var1 = test.var1;
    // An innocent's death starts its own fail sequence, which competes with the gunmen for the
    // reason on the panel.
    if (test.var1 == outcome::innocent) stat->FailFun();
    raise();
    // The flash check below uses up 120 frames in some cases only, so the final wait is reckoned
    // from this moment and not from where the code then stands.
    const double raisedAt = world.time().realNow();
    step(3);
    for (Object* gunman : gunmen) {
        EXPECT_EQ(gunman->get<Animator>().getBool("Shoot"), test.shootBack);
        if (test.shootBack) {
            // A dot product above 0.999 lets the aim be off by about 2.5 degrees.
            EXPECT_GT(glm::dot(gunman->forward(), glm::normalize(playerAt - gunman->position())), 0.999f);
        }
    }
    // In mission 5 rifle 1 goes to its own mark as well; in mission 9 it must not be there.
    const bool eachHasHisOwn = test.mission == 5;
    if (test.shootBack) {
        EXPECT_EQ(rifles[1]->position(), (Vec3{2, 1.5f, 20})) << "rifle 2 is up in both missions";
        EXPECT_EQ(rifles[0]->position() == Vec3(1, 1.5f, 20), eachHasHisOwn);
        // The flash goes on and off, so a single look could fall in a dark moment. Looking after
        // every frame for 120 frames catches any lit one.
        bool flashed = false;
        for (int frame = 0; frame < 120; ++frame, step()) flashed |= rifles[1]->child(0).active();
        EXPECT_TRUE(flashed) << "the muzzles flash";
    }
    // Mission 5's gunmen are quicker than the innocent's own fail panel, mission 9's slower.
    wait(Seconds{raisedAt + (test.mission == 5 ? 3.5 : 7) - world.time().realNow()});
    EXPECT_EQ(failReason(), test.playerDies ? "You are dead" : "");
    EXPECT_EQ(fireButton->active(), !test.shootBack);
    // The third child of the warning's frame is the "Death" object, staged switched off.
    EXPECT_EQ(warningImage->child(0).child(2).active(), test.playerDies);
    if (test.shootBack) {
        EXPECT_EQ(warningText().text, "You are Spotted");
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, AlarmGunfightTest,
                         testing::Values(GunfightCase{5, 0, outcome::innocent, true, true},
                                         GunfightCase{5, 1, outcome::lastCriminal, false, false},
                                         GunfightCase{9, 0, outcome::innocent, true, true},
                                         GunfightCase{9, 1, outcome::lastCriminal, false, false}),
                         [](const auto& info) {
                             // Each mission comes twice in the table, so the suffix is needed to
                             // keep the names apart.
                             return fmt::format("Mission{}{}", info.param.mission,
                                                info.param.dummyVar ? "AfterTheDecidingShot" : "");
                         });

/// Mission 7 with the outcome that the alarm finds.
class AlarmTurnsAwayTest : public MissionTest, public testing::WithParamInterface<int> {};

TEST_P(AlarmTurnsAwayTest, MissionSevenTargetHaltsNervouslyAndRunsOnOnlyIfNothingWasDecided) {
    const int var1 = GetParam();
    stage(7, 2);
    path(0).setActive(true);
    // Run is set beforehand so that the alarm has something to clear; otherwise the halt would
    // pass without any work by the script.
    animator(0).setBool("Run", true);
    Gun::Var1 = var1;
    raise();
    step(3);
    EXPECT_FALSE(path(0).active());
    EXPECT_FALSE(cued(0, "Run"));
    EXPECT_TRUE(cued(0, "Nervous"));
    wait(4s);
    // After the pause only an undecided mission lets him go on, with Nervous swapped back for Run.
    // After an innocent's death he stays where he halted.
    const bool runsOn = var1 == outcome::none;
    EXPECT_EQ(path(0).active(), runsOn);
    EXPECT_EQ(cued(0, "Run"), runsOn);
    EXPECT_EQ(cued(0, "Nervous"), !runsOn);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AlarmTurnsAwayTest, testing::Values(outcome::innocent, outcome::none));

TEST_F(AlarmTest, MissionElevenLimousineSpeedsOff) {
    stage(11, 1);
    raise();
    step(3);
    // The staged speed is 4, so 15 can only come from the alarm.
    EXPECT_EQ(path(0).get<PathMover>().speed, 15);
    EXPECT_EQ(warningText().text, aware);
}

TEST_F(AlarmTest, MissionThirteenRunnersGoBackTheWayTheyCameAndStopAtTheStart) {
    stage(13, 4, [](World& w) {
        Object& cubes = w.create(objects::failCubes);
        cubes.addChild(objects::failCube).setActive(false);
        cubes.addChild(objects::failCube).setActive(false);
    });
    for (int i = 0; i < 4; ++i) {
        path(i).setActive(true);
        animator(i).setBool("Rifle Run", true);
    }
    wait(2s);  // 8 units out, facing +Z
    // At speed 4 the 2 s cover 8 of the path's 20 units, a ratio of 0.4. It is kept because the
    // runners must later be found at a smaller one.
    const float stood = path(1).get<PathMover>().distanceRatio();
    ASSERT_NEAR(stood, 0.4f, 0.02f);
    killInnocent();
    step(3);
    // The alarm has to note how far the runners had come, as the way back starts from there.
    EXPECT_NEAR(alarm->Dis2, stood, 0.02f);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(cued(i, "Nervous"));
    EXPECT_TRUE(world.find(objects::failCubes)->child(1).active());
    wait(0.5s);
    // From here on only the first three are followed; the fourth is checked for the nervous halt
    // alone.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(path(i).active());
        EXPECT_TRUE(cued(i, "Rifle Run"));
        EXPECT_FALSE(cued(i, "Nervous"));
        EXPECT_LT(glm::dot(person(i).forward(), axis::forward), -0.99f) << "faces the way back";
        EXPECT_LT(path(i).get<PathMover>().distanceRatio(), stood);
    }
    // The 8 units back take about 2 s at the staged speed, so by now the runners have reached the
    // start.
    wait(3s);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(path(i).get<PathMover>().distanceRatio(), 0);
        EXPECT_NEAR(person(i).position().z, 0, 1e-3f);
    }
    // One more second shows that a mover at ratio 0 neither turns round nor runs on past the
    // start.
    wait(1s);
    EXPECT_NEAR(person(1).position().z, 0, 1e-3f) << "stays at the start";
}

/// Mission 14 with the outcome that the alarm finds.
class AlarmHackerTest : public MissionTest, public testing::WithParamInterface<int> {};

TEST_P(AlarmHackerTest, MissionFourteenHackerShutsTheLaptopAndFleesUnlessShot) {
    stage(14, 3, [](World& w) { w.create(objects::laptop); });
    Gun::Var1 = GetParam();
    raise();
    step(3);
    EXPECT_TRUE(cued(0, "Laptop Close"));
    // The two companions leave at once, while the hacker's own path must still be off because he
    // is busy with the laptop.
    EXPECT_TRUE(path(1).active() && path(2).active() && cued(1, "Run") && cued(2, "Run"));
    EXPECT_FALSE(path(0).active());
    wait(1.5s);
    EXPECT_FALSE(world.find(objects::laptop));
    EXPECT_TRUE(cued(0, "Run"));
    // Run is cued in both outcomes; only the path tells a hacker who gets away from one who was
    // shot.
    EXPECT_EQ(path(0).active(), GetParam() != outcome::target);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AlarmHackerTest, testing::Values(outcome::innocent, outcome::target));

TEST_F(AlarmTest, MissionTwentyEightSetsItsGunfightOffOnTheMissionObject) {
    stage(28, 1, [](World& w) { w.create(objects::mission28); });
    Object* spottedOn = nullptr;
    // The hook is static and writes to a local of this test; SetUp clears it before the next test.
    LevelAIScript::onSpotted = [&spottedOn](Object& mission) { spottedOn = &mission; };
    raise();
    step(3);
    EXPECT_EQ(spottedOn, world.find(objects::mission28).get());
    EXPECT_EQ(warningText().text, "You Are Spotted");
}

/// Mission 34 with the outcome that the alarm finds.
class AlarmHostageTest : public MissionTest, public testing::WithParamInterface<int> {};

TEST_P(AlarmHostageTest, MissionThirtyFourLadyDiesAndTheTargetIsLostOnlyWithoutAnInnocentsDeath) {
    // The sound starts disabled, so finding it enabled later proves that the script played its
    // part.
    stage(34, 2, [](World& w) { w.create(objects::bulletSound).add<AudioSource>().setEnabled(false); });
    const bool innocentKilled = GetParam() == outcome::innocent;
    if (innocentKilled) {
        // killInnocent() also starts the innocent's fail sequence; raise() alone leaves the
        // failure to the alarm, hence the two reasons expected at the end.
        killInnocent();
    } else {
        raise();
    }
    step(3);
    EXPECT_FALSE(fireButton->active());
    EXPECT_EQ(cued(1, "Die"), !innocentKilled);
    // Child 3 is the body part that is staged switched off and comes on with the death.
    EXPECT_EQ(person(1).child(3).active(), !innocentKilled);
    EXPECT_EQ(warningText().text, innocentKilled ? unchanged : "Lady is Killed");
    // The target must still stand after three frames and be down a second later, so the order of
    // the two deaths is checked too.
    EXPECT_FALSE(cued(0, "Die"));
    wait(1s);
    EXPECT_TRUE(cued(0, "Die"));
    EXPECT_TRUE(person(0).child(3).active());
    EXPECT_TRUE(world.find(objects::bulletSound)->get<AudioSource>().enabled());
    EXPECT_EQ(failsWithin(4s), innocentKilled ? "You Killed an innocent." : "You lost your Target");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AlarmHostageTest, testing::Values(outcome::innocent, outcome::none));

TEST_F(AlarmTest, MissionThirtyFourLadyShotByThePlayerLiesWhereSheFell) {
    stage(34, 2);
    // The cast keeps its child indices, so the one who is left is still person 1 after this.
    person(0).destroy();  // her own dead body takes her place
    step();
    killInnocent();
    wait(1.5s);
    EXPECT_FALSE(fireButton->active());
    EXPECT_FALSE(cued(1, "Die"));
    EXPECT_EQ(failsWithin(4s), "You Killed an innocent.");
}

TEST_F(AlarmTest, BindableStepsFlashTheLoneRifleOnceAndDropTheLead) {
    Object* flash = nullptr;
    stage(3, 2, [&flash](World& w) {
        flash = &w.create("Enemy Gun").addChild("Muzzle Flash");
        flash->setActive(false);
    });
    step();
    // Called directly, without raising the alarm, to try the step by itself.
    alarm->OnMuzzle();
    EXPECT_TRUE(flash->active());
    wait(0.3s);
    EXPECT_FALSE(flash->active()) << "a quarter second, once";
    wait(2s);
    EXPECT_FALSE(flash->active()) << "one flash, not a loop";

    alarm->NewFun1();
    EXPECT_TRUE(cued(0, "Die"));
    EXPECT_TRUE(person(0).child(3).active());
    // Only the lead drops; the second person shows that the step does not reach the others.
    EXPECT_FALSE(cued(1, "Die"));
}

}  // namespace
}  // namespace vx
