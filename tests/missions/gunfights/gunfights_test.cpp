/*
 * Builds one gunfight mission at a time, kills its people in a chosen order, and checks how the
 * survivors answer and how PlayerHealth falls. A builder for each mission stages it, adds its work
 * script and fills in the script's references; the test then steps frames and reads poses, paths
 * and health. Kills made through shoot() wait for the enemy counter, because the answers depend on
 * how many are left and who they are. Losses are worked out for 60 frames a second. The closing
 * parameterised test runs every gunfight through a pause.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "missions/gunfights/level27_work.h"
#include "missions/gunfights/level28_work.h"
#include "missions/gunfights/level29_work.h"
#include "missions/gunfights/level35_work.h"
#include "missions/gunfights/rooftop_gunfight.h"
#include "missions/staging/cast.h"
#include "missions/staging/cast_fixture.h"
#include "platform/animation/tweener.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vx {
namespace {

class GunfightTest : public StagedMissionTest {
protected:
    /// Mission 5 or 9 with its rooftop rifles; the first criminal is the one to shoot first.
    template <class Work>
    Work& rooftop(int number, int gunmen) {
        // The mission must be staged before its people and props are added. At most three gunmen
        // fit, as the array has three places; mission 9 fills two and leaves the last null.
        stage(number);
        for (int i = 1; i <= gunmen; ++i) gunman[i - 1] = &person(fmt::format("Gunman {}", i));
        for (int i = 1; i <= 3; ++i) {
            world.create(fmt::format("Enemy Gun{}", i)).addChild("Flash").setActive(false);
            world.create(fmt::format("Gun Pos{}", i)).setPosition({static_cast<float>(i), 10, 0});
        }
        Work& work = mission().add<Work>();
        // With FailFlag off the health still runs out, but the death is not reported, as a test
        // below shows.
        work.Flag = work.FailFlag = true;
        return work;
    }

    Level27Work& mission27() {
        stage(27);
        Level27Work& work = mission().add<Level27Work>();
        work.PlayerHealth = 250;
        work.BlueShirt = &person("Blue Shirt");
        work.GreyShirt = &person("Grey Shirt");
        work.Black = &person("Black");
        // Path 1 belongs to the second person added, the grey one, and starts switched on so that
        // a test can see the script stop him.
        work.PathForGreyShirt = &pathOf(1);
        pathOf(1).setActive(true);  // he walks from the start
        // Plain objects will do, as the tests look only at whether a gun is active.
        for (Ref<Object>* gun : {&work.GreyGun1, &work.GreyGun2, &work.BlackGun1, &work.BlackGun2, &work.BlueGun1,
                                 &work.BlueGun2, &work.BlueMuzzle, &work.GreyMuzzle}) {
            *gun = &world.create("Gun");
        }
        return work;
    }

    Level28Work& mission28() {
        stage(28);
        Level28Work& work = mission().add<Level28Work>();
        work.White = &person("White");
        work.Black = &person("Black");
        // Staged as an innocent, so his death fails the mission instead of counting towards it.
        work.Policeman = &person("Policeman", Role::Innocent);
        work.PlayerCube = world.findWithTag(tags::playerCube);
        // Seconds until he is killed if nothing has been decided; the two policeman tests wait
        // just past it.
        work.PoliceManDeadTime = 30;
        return work;
    }

    Level29Work& mission29() {
        stage(29);
        Level29Work& work = mission().add<Level29Work>();
        work.Blue = &person("Blue");
        work.Black = &person("Black");
        work.BlackBald = &person("Black Bald");
        work.White = &person("White");
        work.Boss = &person("Boss");
        work.Boss->setTag("Untagged");  // counted, but not to be shot until he gives himself up
        // Path numbers follow the order in which the people were added: the blue gunman is 0 and
        // the boss, added fifth, is 4.
        work.PathForBlue = &pathOf(0);
        work.PathForBoss = &pathOf(4);
        work.PlayerCube = world.findWithTag(tags::playerCube);
        for (Ref<Object>* gun : {&work.BlueGun1, &work.BlueGun2, &work.BlackGun1, &work.BlackGun2, &work.WhiteGun1,
                                 &work.WhiteGun2, &work.BlackbaldGun1, &work.BlackbaldGun2}) {
            *gun = &world.create("Gun");
        }
        for (Ref<Object>* muzzle : {&work.BlackMuzzle, &work.BlueMuzzle, &work.BlackBaldMuzzle, &work.WhiteMuzzle}) {
            Object& flash = world.create("Muzzle");
            // Tweeners start disabled, so an enabled one means that the script has set a muzzle
            // flashing.
            flash.add<Tweener>().setEnabled(false);
            *muzzle = &flash;
        }
        return work;
    }

    Level35Work& mission35() {
        stage(35);
        Level35Work& work = mission().add<Level35Work>();
        work.TargetGreen = &person("Green");
        work.TargetBlack = &person("Black");
        work.TargetWhite = &person("White");
        work.TargetOrange = &person("Orange");
        work.GreenPath = &pathOf(0);
        for (Ref<Object>* prop : {&work.OrangeGun1, &work.OrangeGun2, &work.BlackGun1, &work.BlackGun2, &work.WhiteGun1,
                                  &work.WhiteGun2, &work.Chair1, &work.Chair2}) {
            *prop = &world.create("Prop");
        }
        for (int i = 1; i <= 6; ++i) characters().addChild(fmt::format("Hostage {}", i));
        world.create("Player Cube 2").setTag(tags::playerCube2);
        return work;
    }

    /// Kills and waits until the counter has seen it.
    void shoot(const Ref<Object>& body) {
        // The count is taken before the kill, since the counter may notice the body some frames
        // later. The extra step at the end lets the mission script see the new number. The ASSERT
        // leaves only this helper, so a caller goes on after a failure.
        const int before = counter().TotalEnemies;
        kill(*body);
        ASSERT_TRUE(waitUntil([&] { return counter().TotalEnemies < before; }, 1s));
        step();
    }

    // Filled by rooftop() in the order of the names; index 0 is the one that the tests shoot
    // first.
    std::array<Object*, 3> gunman{};
};

TEST_F(GunfightTest, RooftopGunmenFireAtTheFirstKillAndTheHealthRunsOutOnTheFrameThatTheTableSays) {
    Level5Work& work = rooftop<Level5Work>(5, 3);
    // One frame before the kill, so that the scripts have started and can notice the change.
    step();
    kill(*gunman[0]);
    step();
    EXPECT_TRUE(pose(gunman[1], "Shoot"));
    EXPECT_TRUE(pose(gunman[2], "Shoot"));
    EXPECT_EQ(world.find("Enemy Gun2")->position(), world.find("Gun Pos2")->position());
    EXPECT_FLOAT_EQ(work.PlayerHealth, 100 - 0.085f);  // the drain starts in the frame of the first kill

    // Starts at one because the frame checked just above has already drained once. The limit of
    // 2000 ends the loop if the drain ever stops.
    int drained = 1;
    while (work.PlayerHealth > 0 && drained < 2000) {
        step();
        ++drained;
    }
    // 100 / 0.085 is 1176.47, so frame 1176 still leaves about 0.04 and frame 1177 takes the
    // health below zero.
    EXPECT_EQ(drained, 1177);
    // The death is reported in the frame after the health has run out.
    step();
    EXPECT_EQ(failReason(), "You are dead");
    EXPECT_TRUE(crack->active());
}

TEST_F(GunfightTest, RooftopDrainHoldsWhileAPausePanelIsOpenOrTheBulletFlies) {
    Level5Work& work = rooftop<Level5Work>(5, 3);
    step();
    kill(*gunman[0]);
    step(2);
    // Three separate reasons to hold, tried one after another on the same fight: the pause panel,
    // the panel for an ad, and a flying bullet, which is recognised by its exact object name.
    for (const std::function<void()>& hold : std::initializer_list<std::function<void()>>{
             [&] { stat().PausePanel->setActive(true); }, [&] { stat().PausePanelforOpenAd->setActive(true); },
             [&] { world.create("AS_Bullet 4(Clone)"); }}) {
        hold();
        const float before = work.PlayerHealth;
        step(30);
        EXPECT_EQ(work.PlayerHealth, before);
        stat().PausePanel->setActive(false);
        stat().PausePanelforOpenAd->setActive(false);
        // Only the third round has a bullet, so the lookup is allowed to find nothing.
        if (const Ref<Object> bullet = world.find("AS_Bullet 4(Clone)")) bullet->destroy();
        step(2);
        // The drain must pick up again after each hold; a fight that had simply ended would pass
        // the check above but fail here.
        EXPECT_LT(work.PlayerHealth, before);
    }
}

TEST_F(GunfightTest, RooftopGunmenNeverKillWhenTheSceneLeavesTheDeathUnreported) {
    Level5Work& work = rooftop<Level5Work>(5, 3);
    work.FailFlag = false;
    step();
    kill(*gunman[0]);
    // More than the 1177 frames that the health lasts, so the death is certain to be due while the
    // panel stays shut.
    step(1300);
    EXPECT_LT(work.PlayerHealth, 0);
    EXPECT_FALSE(stat().FailPanel->active());
}

TEST_F(GunfightTest, SecondMissionCriminalsAreEasierWithABetterRifleOrAmmunition) {
    struct Case {
        int rifle, ammunition, hp;
    };
    // Rifle 0 with plain ammunition leaves the 200 points alone. Ammunition 1, or rifle 1 or 2,
    // halves them to 100, and rifle 3 leaves them at 200 again.
    for (const Case& test : {Case{0, 0, 200}, Case{0, 1, 100}, Case{1, 0, 100}, Case{2, 0, 100}, Case{3, 0, 200}}) {
        // Each case needs a world of its own, because the points are adjusted while the scene is
        // built. The preferences therefore have to be set before build() and the result can be
        // read without a step.
        World fresh;
        fresh.service<Preferences>().set(keys::gun, test.rifle);
        fresh.service<Preferences>().set(keys::gunAmmo, test.ammunition);
        Object& one = fresh.create("One");
        Object& two = fresh.create("Two");
        one.add<DamageManager>().hp = two.add<DamageManager>().hp = 200;
        fresh.build([&](World& scene) {
            Level9Work& work = scene.create("Mission").add<Level9Work>();
            work.Level10Enemy1 = &one;
            work.Level10Enemy2 = &two;
        });
        EXPECT_EQ(one.get<DamageManager>().hp, test.hp) << "rifle " << test.rifle << " ammo " << test.ammunition;
        EXPECT_EQ(two.get<DamageManager>().hp, test.hp);
    }
}

TEST_F(GunfightTest, Mission27AnswersByWhoDiesFirst) {
    // Black first: the blue gunman fires at once, 0.2 a frame from 0.5 s on.
    {
        Level27Work& work = mission27();
        step(130);
        shoot(work.Black);
        EXPECT_TRUE(pose(work.BlueShirt, "Shoot"));
        EXPECT_TRUE(work.BlueGun2->active());
        EXPECT_FALSE(work.BlueGun1->active());
        const float before = work.PlayerHealth;
        step(90);
        // Of the 90 frames the first 30 are the half second of delay, which leaves 60 at 0.2, a
        // loss of 12. Two frames either way are allowed.
        EXPECT_NEAR(before - work.PlayerHealth, 0.2f * 60, 0.2f * 2);
    }
}

TEST_F(GunfightTest, Mission27GreyGunmanStopsAndShootsFifteenEveryTwoAndAHalfSeconds) {
    Level27Work& work = mission27();
    step(130);
    shoot(work.BlueShirt);
    step(60);
    EXPECT_TRUE(pose(work.GreyShirt, "Shoot"));
    EXPECT_TRUE(pose(work.Black, "Shoot"));
    EXPECT_FALSE(work.PathForGreyShirt->active());
    // Together with the 60 frames above this is just over two seconds, enough for the first hit
    // alone: 250 - 15 = 235. The next comes 2.5 s later and leaves 220.
    step(61);
    EXPECT_FLOAT_EQ(work.PlayerHealth, 235);
    EXPECT_FALSE(crack->active());  // 235 is above the band
    wait(2.5s);
    EXPECT_FLOAT_EQ(work.PlayerHealth, 220);
}

TEST_F(GunfightTest, Mission27GreyFirstCostsOnlyTwoUntilASecondGunmanDies) {
    Level27Work& work = mission27();
    step(130);
    shoot(work.GreyShirt);
    wait(5s);
    // A single loss of 2 in five seconds, although the blue gunman is in his shooting pose: 250 -
    // 2 = 248.
    EXPECT_FLOAT_EQ(work.PlayerHealth, 248);
    EXPECT_TRUE(pose(work.BlueShirt, "Shoot"));
    EXPECT_FALSE(crack->active());
}

TEST_F(GunfightTest, Mission27DiesAtFiveAndShowsTheCrackInItsBand) {
    Level27Work& work = mission27();
    step();
    // The crack's band begins at 140, so 141 is the last whole value without it.
    work.PlayerHealth = 141;
    step();
    EXPECT_FALSE(crack->active());
    work.PlayerHealth = 140;
    step();
    EXPECT_TRUE(crack->active());
    // Five is already death here; the health does not have to reach zero. The panel follows about
    // a second later.
    work.PlayerHealth = 5;
    step();
    wait(1.1s);
    EXPECT_EQ(failReason(), "You are dead");
}

/// Mission 27 by the order of its kills: the log traces which of the gunmen's answers ran, one line per branch.
struct Mission27Trace {
    // Pointers to members, because the kill order is written down before any Level27Work exists.
    // The test applies them to its own script.
    std::vector<Ref<Object> Level27Work::*> kills;
    std::vector<std::string> lines;  ///< the branch lines, in the order they first appear
};

class Mission27Log : public GunfightTest, public testing::WithParamInterface<Mission27Trace> {};

TEST_P(Mission27Log, NamesEachAnswerAsItRuns) {
    std::vector<std::string> seen;
    // Keeps the five branch lines and drops repeats, so a branch that logs every frame counts
    // once. The sink is set before the mission is built and refers to a local, so it has to be
    // taken off before the test returns.
    log::setSink([&](log::Level, std::string_view line) {
        const bool branch =
            line == "Black......." || line == "Not Black shirt" || line == "Blue" || line == "H1" || line == "H2";
        if (branch && std::ranges::find(seen, line) == seen.end()) seen.emplace_back(line);
    });
    Level27Work& work = mission27();
    step(130);
    for (Ref<Object> Level27Work::*kill : GetParam().kills) shoot(work.*kill);
    wait(3s);
    log::setSink(nullptr);
    EXPECT_EQ(seen, GetParam().lines);
}

// Black alone gives no line, though the blue gunman does answer that kill. Killing grey after
// black brings "Blue" and "H1" as grey alone does, but "Not Black shirt" takes the place of the
// first line.
INSTANTIATE_TEST_SUITE_P(ByKillOrder, Mission27Log,
                         testing::Values(Mission27Trace{{&Level27Work::BlueShirt}, {"Black.......", "H2"}},
                                         Mission27Trace{{&Level27Work::GreyShirt}, {"Black.......", "Blue", "H1"}},
                                         Mission27Trace{{&Level27Work::Black, &Level27Work::GreyShirt},
                                                        {"Not Black shirt", "Blue", "H1"}},
                                         Mission27Trace{{&Level27Work::Black}, {}}));

TEST_F(GunfightTest, Mission28PolicemanDiesOnTimeWhileNothingIsDecided) {
    Level28Work& work = mission28();
    // A tenth of a second past his time. The fail panel needs some seconds more, hence the second
    // wait.
    wait(30.1s);
    EXPECT_FALSE(cast::alive(work.Policeman));
    wait(4.1s);
    EXPECT_EQ(failReason(), " Hard Luck...");  // this mission's own text for an innocent
}

TEST_F(GunfightTest, Mission28PolicemanLivesOnceACriminalWasHit) {
    Level28Work& work = mission28();
    step();
    // Sets the outcome without killing anyone, which shows that the outcome alone keeps the
    // policeman alive.
    Gun::Var1 = outcome::criminal;
    wait(31s);
    EXPECT_TRUE(cast::alive(work.Policeman));
}

TEST_F(GunfightTest, Mission28FirstKillTurnsTheSurvivorAndRaisesTheAlarm) {
    Level28Work& work = mission28();
    step();
    shoot(work.White);
    EXPECT_TRUE(pose(work.Black, "Firing Rifle"));
    EXPECT_TRUE(world.find(objects::levels)->get<Alarm>().enabled());
    const float before = work.PlayerHealth;
    // The survivor needs about a second and a half before his fire counts, so these 90 frames may
    // cost 0.3 at most. The 60 after them cost 0.14 each, 8.4 in all.
    step(90);
    const float atOneAndAHalf = work.PlayerHealth;
    EXPECT_NEAR(before - atOneAndAHalf, 0, 0.3f);
    step(60);
    EXPECT_NEAR(atOneAndAHalf - work.PlayerHealth, 0.14f * 60, 0.3f);
}

TEST_F(GunfightTest, Mission28AlarmMakesTheGunmenNervousAndFireTwoSecondsLater) {
    Level28Work& work = mission28();
    step();
    // Called directly, in place of the alarm, so no kill is involved. The two poses exclude each
    // other: Nervous has to be cleared when Firing Rifle is set.
    work.DoAnimation();
    step();
    EXPECT_TRUE(pose(work.White, "Nervous"));
    EXPECT_FALSE(pose(work.White, "Firing Rifle"));
    wait(2s);
    EXPECT_TRUE(pose(work.White, "Firing Rifle"));
    EXPECT_FALSE(pose(work.White, "Nervous"));
}

TEST_F(GunfightTest, Mission29PartnersFireTwoSecondsAfterAKillFiveASecondEach) {
    Level29Work& work = mission29();
    step(70);
    shoot(work.Blue);
    shoot(work.White);
    wait(2s);
    EXPECT_TRUE(pose(work.Black, "Firing Rifle"));
    EXPECT_TRUE(pose(work.BlackBald, "Firing Rifle"));
    EXPECT_FALSE(work.PathForBlue->active());
    wait(0.6s);
    const float before = work.PlayerHealth;
    wait(2s);
    // Two gunmen are left, each taking 5 a second, which makes 20 in two seconds.
    EXPECT_FLOAT_EQ(before - work.PlayerHealth, 20);
    EXPECT_TRUE(work.BlackMuzzle->get<Tweener>().enabled() || work.BlackBaldMuzzle->get<Tweener>().enabled() ||
                before > work.PlayerHealth);
}

/// Mission 29 with the boss's path stops as trigger volumes in a physics scene.
class BossTest : public GunfightTest {
protected:
    // The mission comes first because the boss and his path must exist before the colliders and
    // StopBoss are attached. His collider is the trigger; the stops, 20 and 40 units along Z, are
    // plain boxes.
    void SetUp() override {
        work = &mission29();
        Object& boss = *work->Boss;
        boss.add<SphereCollider>(0.5f).trigger = true;
        boss.add<StopBoss>().PathForBoss = work->PathForBoss;
        firstStop = &world.create(objects::stopBossPoint).setPosition({0, 0, 20});
        firstStop->add<BoxCollider>(Vec3{2});
        lastStop = &world.create(objects::stopBossPoint1).setPosition({0, 0, 40});
        lastStop->add<BoxCollider>(Vec3{2});
    }
    /// Walks the boss onto a stop while his path follower is on, as the follower would.
    void walkTo(Object& stop) {
        // Ends when the script switches the path off, when the boss is within 0.3 of the stop, or
        // after 200 frames. A step is 0.25 units, so 20 units take about 80 frames and the limit
        // allows 50 units. If the path is already off he does not move at all.
        for (int i = 0; i < 200 && work->PathForBoss->active(); ++i) {
            Object& boss = *work->Boss;
            boss.setPosition(boss.position() + Vec3{0, 0, 0.25f});
            step();
            if (glm::distance(boss.position(), stop.position()) < 0.3f) break;
        }
    }

    Level29Work* work = nullptr;
    Object* firstStop = nullptr;
    Object* lastStop = nullptr;
};

TEST_F(BossTest, BossWaitsAtHisFirstStopUntilHeIsTheLastAndGivesHimselfUpAtTheSecond) {
    // He sets off on his own cue after about seven seconds.
    wait(7.1s);
    EXPECT_TRUE(pose(work->Boss, "Walk"));
    walkTo(*firstStop);
    EXPECT_FALSE(work->PathForBoss->active());
    EXPECT_NE(work->Boss->tag(), tags::criminalBody);
    // With the four gunmen dead he is the last one left, which switches his path on again.
    for (const Ref<Object>* gunman : {&work->Blue, &work->Black, &work->BlackBald, &work->White}) shoot(*gunman);
    EXPECT_TRUE(work->PathForBoss->active());
    walkTo(*lastStop);
    EXPECT_FALSE(work->PathForBoss->active());
    // Only now does he carry the tag of a criminal, so from here on he can be shot as one.
    EXPECT_EQ(work->Boss->tag(), tags::criminalBody);
    EXPECT_TRUE(pose(work->Boss, "Hands Up"));
}

TEST_F(BossTest, BossWalksPastHisFirstStopWhenTheGunmenDiedBeforeHeGotThere) {
    step(70);
    for (const Ref<Object>* gunman : {&work->Blue, &work->Black, &work->BlackBald, &work->White}) shoot(*gunman);
    EXPECT_TRUE(work->PathForBoss->active());  // he sets off early rather than wait for his cue
    // Waits past his usual cue as well, to show that it does not upset a boss who is already
    // walking.
    wait(7.1s);
    walkTo(*firstStop);
    // The first stop holds him only while gunmen are alive; here he has to pass through it.
    EXPECT_TRUE(work->PathForBoss->active());
    walkTo(*lastStop);
    EXPECT_EQ(work->Boss->tag(), tags::criminalBody);
    kill(*work->Boss);
    EXPECT_TRUE(waitUntil([&] { return stat().a == 1; }, 1s));  // the last kill completes the mission
}

TEST_F(GunfightTest, Mission35HostagesDieWhenNobodyIsKilledInTwentySeconds) {
    mission35();
    // Nobody has been killed when the twenty seconds end; a single kill would call this failure
    // off.
    wait(20.2s);
    EXPECT_EQ(failReason(), "Hostages are killed by the terrorists.");
    EXPECT_TRUE(characters().child(0).get<Animator>().getBool("Die"));
}

TEST_F(GunfightTest, Mission35AnswersTheFirstKillAndTheGreenOneRuns) {
    Level35Work& work = mission35();
    step(130);
    shoot(work.TargetWhite);
    wait(1s);
    EXPECT_TRUE(pose(work.TargetBlack, "Firing Rifle"));
    EXPECT_TRUE(pose(work.TargetOrange, "Firing Rifle"));
    EXPECT_TRUE(pose(work.TargetGreen, "Nervous"));
    EXPECT_TRUE(work.Chair2->active());
    const float before = work.PlayerHealth;
    step(60);
    // Sixty frames at 0.1 make 6.
    EXPECT_NEAR(before - work.PlayerHealth, 6, 0.2f);
    wait(3s);
    EXPECT_TRUE(pose(work.TargetGreen, "Run"));
    EXPECT_TRUE(work.GreenPath->active());
    // At 6 a second this costs 120 more, enough to finish the player.
    wait(20s);
    EXPECT_EQ(failReason(), "You are dead");  // the drain, not the hostages: they live once someone was killed
}

TEST_F(GunfightTest, Mission35GreenKilledWhileTheOthersTakeAimIsPassedOver) {
    Level35Work& work = mission35();
    step(130);
    shoot(work.TargetBlack);
    shoot(work.TargetGreen);  // within the second before the others answer
    // Long enough for the green one's run to have begun if he were alive. His path stays off and
    // the orange gunman still answers.
    wait(4.5s);
    EXPECT_TRUE(pose(work.TargetOrange, "Firing Rifle"));
    EXPECT_FALSE(work.GreenPath->active());
}

TEST_F(GunfightTest, Mission35DrainStopsWithOneLeft) {
    Level35Work& work = mission35();
    step(130);
    shoot(work.TargetWhite);
    shoot(work.TargetBlack);
    // The third kill leaves only the green one, who does not fire, so 120 frames must cost
    // nothing.
    shoot(work.TargetOrange);
    const float before = work.PlayerHealth;
    step(120);
    EXPECT_EQ(work.PlayerHealth, before);
}

/// Every gunfight, by mission, once its gunmen fire: at time scale 0 the health holds, and nothing queued while paused
/// lands on the player when the game goes on.
class GunfightPause : public GunfightTest, public testing::WithParamInterface<int> {
protected:
    /// Starts the fire and returns the health script with what its gunmen can cost in 2 s of play.
    std::pair<Gunfight*, float> openFire(int number) {
        // The second value is an upper bound on the loss in 2 s. Drains by the frame allow 121
        // frames, one more than two seconds hold: in mission 5 that is 0.085 * 121, about 10.3.
        // Mission 29 loses 5 at a time, and three hits are allowed because one can fall on the
        // edge of the span.
        switch (number) {
            case 5: {
                Gunfight& work = rooftop<Level5Work>(5, 3);
                step();
                // kill() suffices here, since the caller waits long enough for the gunmen to
                // answer.
                kill(*gunman[0]);
                return {&work, 0.085f * 121};
            }
            case 9: {
                Gunfight& work = rooftop<Level9Work>(9, 2);
                step();
                kill(*gunman[0]);
                return {&work, 0.1f * 121};
            }
            case 27: {
                Level27Work& work = mission27();
                step(130);
                shoot(work.BlueShirt);
                shoot(work.GreyShirt);  // the lone black gunman drains by the frame
                return {&work, 0.2f * 121};
            }
            case 28: {
                Level28Work& work = mission28();
                step();
                shoot(work.White);  // the survivor fires every frame
                return {&work, 0.14f * 121};
            }
            case 29: {
                Level29Work& work = mission29();
                step(70);
                shoot(work.Blue);
                return {&work, 5 * 3};
            }
            // Stands for mission 35, the one remaining value in the list of parameters.
            default: {
                Level35Work& work = mission35();
                step(130);
                shoot(work.TargetWhite);
                return {&work, 0.1f * 121};
            }
        }
    }
};

TEST_P(GunfightPause, NothingHurtsThePlayerAtTimeScaleZero) {
    const auto [work, most] = openFire(GetParam());
    // Longer than the delays before the gunmen fire, the longest of which is about two seconds.
    wait(3s);
    const float before = work->PlayerHealth;
    ASSERT_LT(before, 250);  // the fire is on
    world.time().scale = 0;
    stat().PausePanelforOpenAd->setActive(true);
    // The frames go on while game time stands still, so a drain that counts frames without looking
    // at the pause would show up here.
    step(600);
    EXPECT_EQ(work->PlayerHealth, before);
    world.time().scale = 1;
    stat().PausePanelforOpenAd->setActive(false);
    wait(2s);
    // The upper bound catches hits that were saved up during the pause and land together
    // afterwards. The lower one makes sure that the fight went on: in mission 27 the loss must lie
    // above 0 and at most at 24.2.
    EXPECT_LE(before - work->PlayerHealth, most);
    EXPECT_GT(before - work->PlayerHealth, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGunfight, GunfightPause, testing::Values(5, 9, 27, 28, 29, 35));

}  // namespace
}  // namespace vx
