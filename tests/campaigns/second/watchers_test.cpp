/*
 * Checks how the mission watchers turn deaths, zone entries and hits into one word in the outcome
 * channel, where "null" means no verdict so far. The table builds a watcher with its people,
 * destroys some of them in one frame and compares the word; the tests after it cover order, timing
 * and static flags, which a table row cannot express. People are linked before the first step,
 * because an empty reference can count as a target already gone. Where a test looks for a further
 * verdict in the same world, it first writes none, so that a new word can be told from the old
 * one.
 */
#include "campaigns/second/watchers.h"

#include "platform/kits/first_person/damage_manager.h"
#include "platform/kits/sniper/bullet_hiter.h"
#include "platform/physics/physics.h"
#include "second_fixture.h"

namespace vx {
namespace {

/// Who dies, or walks in, and what the mission makes of it.
struct WatchCase {
    // Becomes the suffix of the test's name through the generator at the end of the table, so it
    // must be unique and hold nothing but letters, digits and underscores.
    const char* name;
    std::function<void(World&, std::vector<Object*>&)> build;  ///< makes the watcher and its people
    // Indices into the people vector, which follows the order of the fields passed to watching:
    // {0, 2} in the first case is civil_red and civil_green.
    std::vector<int> killed;                                   ///< destroyed in one frame
    std::string word;                                          ///< "" for none
};

class WatcherTableTest : public SecondTest, public testing::WithParamInterface<WatchCase> {};

// Returns a builder instead of building at once, since the table's values are made before any test
// has a World. The member pointers are captured by value and so outlive this call.
template <class Watcher, class... Fields>
std::function<void(World&, std::vector<Object*>&)> watching(Fields... fields) {
    return [=](World& w, std::vector<Object*>& people) {
        Watcher& watcher = w.create("Watcher").add<Watcher>();
        // The braces deduce one initializer list, so the fields must all have the type Ref<Object>
        // Watcher::*. A field of another type, such as a vector of people, does not compile here.
        for (Ref<Object> Watcher::*field : {fields...}) {
            Object& person = w.create(fmt::format("Person {}", people.size()));
            watcher.*field = person;
            people.push_back(&person);
        }
    };
}

TEST_P(WatcherTableTest, DecidesByWhoIsGone) {
    const WatchCase& test = GetParam();
    std::vector<Object*> people;
    test.build(world, people);
    // Lets the watcher run with its people alive. The check after it catches one that decides
    // before anybody is gone, which the final check alone would miss.
    step(2);
    EXPECT_EQ(channel(), "null");
    // No step runs between the destroys, so the watcher meets these deaths together. That is what
    // lets {0, 2} ask which one counts more when a target and a bystander fall in the same frame.
    for (int i : test.killed) people[static_cast<std::size_t>(i)]->destroy();
    step(2);
    EXPECT_EQ(channel(), test.word.empty() ? "null" : test.word);
}

using L1 = level_1_failed;
using L6 = level_6_failed;
using L14 = level_14_failed;
// For level 6 the indices run red, blue, green, red1, blue1, green1. So {1} kills one blue twin
// and decides nothing, {1, 4} kills both and wins, and {3} kills red1 and fails. For level 1 the
// target is index 0: its death wins even along with index 2, while index 1 alone fails. Level 2
// has the same three fields, but its target is index 2.
INSTANTIATE_TEST_SUITE_P(
    Watchers, WatcherTableTest,
    testing::Values(
        WatchCase{"TargetAndBystanderTogetherWins",
                  watching<L1>(&L1::civil_red, &L1::civil_blue, &L1::civil_green),
                  {0, 2},
                  "complete"},
        WatchCase{"BystanderFails", watching<L1>(&L1::civil_red, &L1::civil_blue, &L1::civil_green), {1}, "failed"},
        WatchCase{"MissionTwoTargetIsGreen",
                  watching<level_2_failed>(&level_2_failed::civil_red, &level_2_failed::civil_blue,
                                           &level_2_failed::civil_green),
                  {2},
                  "complete"},
        WatchCase{"EitherRedTwinFails",
                  watching<L6>(&L6::civil_red, &L6::civil_blue, &L6::civil_green, &L6::civil_red1, &L6::civil_blue1,
                               &L6::civil_green1),
                  {3},
                  "failed"},
        WatchCase{"OneBlueTwinIsNotEnough",
                  watching<L6>(&L6::civil_red, &L6::civil_blue, &L6::civil_green, &L6::civil_red1, &L6::civil_blue1,
                               &L6::civil_green1),
                  {1},
                  ""},
        WatchCase{"BothBlueTwinsWin",
                  watching<L6>(&L6::civil_red, &L6::civil_blue, &L6::civil_green, &L6::civil_red1, &L6::civil_blue1,
                               &L6::civil_green1),
                  {1, 4},
                  "complete"},
        WatchCase{"BothSoldiersWin",
                  watching<level_9_failed>(&level_9_failed::soldier_1, &level_9_failed::soldier_2),
                  {0, 1},
                  "complete"},
        WatchCase{"ThiefWins",
                  watching<L14>(&L14::civil_red, &L14::civil_blue, &L14::civil_green, &L14::thief),
                  {3},
                  "complete"},
        WatchCase{
            "GangsterWins", watching<level_17>(&level_17::civil_security, &level_17::civil_gangster), {1}, "complete"},
        WatchCase{"AllThreeNeeded",
                  watching<level_20_failed>(&level_20_failed::civil_red, &level_20_failed::civil_blue,
                                            &level_20_failed::civil_green),
                  {0, 1},
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Nobody is assigned to the watcher, so its target reads as gone from the start and the level is
// won without a kill.
TEST_F(SecondTest, AnUnlinkedTargetDecidesAtOnce) {
    world.create("Watcher").add<level_7_failed>();
    step(2);
    EXPECT_EQ(channel(), "complete");
}

TEST_F(SecondTest, WritesOnceAndThenFallsSilent) {
    level_13_failed& watcher = zone().add<level_13_failed>();
    watcher.civil = person("Hostage");
    watcher.villian = person("Villain");
    step();
    watcher.villian->destroy();
    step(2);
    EXPECT_EQ(channel(), "complete");
    // With the old word left in place, a second "complete" would look the same as silence.
    outcome_channel::write(world, outcome_channel::none);
    watcher.civil->destroy();
    step(2);
    EXPECT_EQ(channel(), "null");
}

// The target stays alive throughout, so the failure can come from the entry alone, and the
// wrong-kill mark must stay down because nobody was killed.
TEST_F(SecondTest, AnEscapeFailsWithoutNamingAWrongKill) {
    level_8_failed& watcher = zone().add<level_8_failed>();
    watcher.civil = person("Target");
    enter("helicoptor");
    EXPECT_EQ(channel(), "failed");
    EXPECT_FALSE(wrongKill());
}

TEST_F(SecondTest, AnEscapeAfterTheWinChangesNothing) {
    level_8_failed& watcher = zone().add<level_8_failed>();
    watcher.civil = person("Target");
    step();
    watcher.civil->destroy();
    step(2);
    // The win has been written by now; clearing it shows whether the entry that follows would
    // still write "failed", as it does in the test above.
    outcome_channel::write(world, outcome_channel::none);
    enter("helicoptor");
    EXPECT_EQ(channel(), "null");
}

TEST_F(SecondTest, TheClimbersDeathWinsOnlyOnceHeIsOnTheRope) {
    level_11_failed& early = world.create("Early").add<level_11_failed>();
    early.civil1 = person("Climber");
    step();
    early.civil1->destroy();
    step(2);
    EXPECT_EQ(channel(), "failed");
    EXPECT_TRUE(wrongKill());

    // The first watcher remains in the world with its climber gone. The second half therefore also
    // relies on it staying silent after its verdict, or its "failed" could cover the later
    // "complete".
    outcome_channel::write(world, outcome_channel::none);
    level_11_failed& late = zone().add<level_11_failed>();
    late.civil1 = person("Climber 2");
    enter("Rope");
    late.civil1->destroy();
    step(2);
    EXPECT_EQ(channel(), "complete");
}

class HandshakeTest : public SecondTest {
protected:
    void SetUp() override {
        SecondTest::SetUp();
        // Both flags are static and would carry over from the test that ran before, so they are
        // put back before the new watcher starts.
        level_5_failed::check = false;
        level_5_failed::check1 = true;
        watcher = &zone().add<level_5_failed>();
        watcher->civil1 = person("Buyer");
        watcher->civil2 = person("Courier");
        step();
    }
    level_5_failed* watcher = nullptr;
};

TEST_F(HandshakeTest, KillingEitherManBeforeTheExchangeFails) {
    watcher->civil1->destroy();
    step(2);
    EXPECT_EQ(channel(), "failed");
}

TEST_F(HandshakeTest, TheBuyerMayDieTenSecondsAfterTheCourierArrives) {
    enter("Civilian");
    // The two waits bracket the ten seconds: the flag is still down at 9.5 s and up at 10.1 s. The
    // kill comes after that and wins, where the same kill at 5 s fails in the next test.
    wait(9.5s);
    EXPECT_FALSE(level_5_failed::check);
    wait(0.6s);
    EXPECT_TRUE(level_5_failed::check);
    watcher->civil1->destroy();
    step(2);
    EXPECT_EQ(channel(), "complete");
}

TEST_F(HandshakeTest, TheBuyerKilledTooSoonFails) {
    enter("Civilian");
    wait(5s);
    watcher->civil1->destroy();
    step(2);
    EXPECT_EQ(channel(), "failed");
}

class GunmanTest : public SecondTest {
protected:
    void SetUp() override {
        SecondTest::SetUp();
        watcher = &zone().add<level_4_failed>();
        for (int i = 0; i < 3; ++i) watcher->civil.emplace_back(person(fmt::format("Talker {}", i)));
        watcher->civil_enemy = person("Gunman");
        watcher->gun = world.create("Gun");
        step();
    }
    level_4_failed* watcher = nullptr;
};

TEST_F(GunmanTest, TheFirstTalkerIsNotWatched) {
    EXPECT_FALSE(watcher->gun->active());
    // The death of talker 0 must leave the watcher undecided as well as the channel empty, since
    // the death of talker 2 still has to produce "failed" afterwards.
    watcher->civil[0]->destroy();
    step(2);
    EXPECT_EQ(channel(), "null");
    watcher->civil[2]->destroy();
    step(2);
    EXPECT_EQ(channel(), "failed");
}

TEST_F(GunmanTest, HeDrawsWhenHeWalksIn) {
    enter("civil_enemy");
    EXPECT_TRUE(watcher->gun->active());
    watcher->civil_enemy->destroy();
    step(2);
    EXPECT_EQ(channel(), "complete");
}

/// The bomber with his two zones, on one damage receiver, and a round that stands still for the hits.
class BomberZonesTest : public SecondTest {
protected:
    // Both zones are children that name the bomber as their RootObject, and the receiver sits on
    // the bomber himself, so a hit on either zone lowers the same hp.
    void SetUp() override {
        SecondTest::SetUp();
        Object& bomber = person("Bomber");
        receiver = bomber.add<DamageManager>();
        bomb = bomber.addChild("Bomb").add<level_12_failed>();
        bomb->RootObject = bomber;
        head = bomber.addChild("Head").add<level_12_failed1>();
        head->RootObject = bomber;
        Object& shot = world.create("Round").setPosition({40, 0, 0});
        round = shot.add<AS_Bullet>();
        round->Damage = 10;
        round->pointShoot = shot.position();
        round->setEnabled(false);
        step();
    }
    // Calls the zone directly, without a flight or a ray, so the result depends on the zone and on
    // the round's fields alone.
    void hit(AS_BulletHiter& zone) { zone.OnHit(RayHit{.point = zone.object().position()}, *round); }

    Ref<DamageManager> receiver;
    Ref<level_12_failed> bomb;
    Ref<level_12_failed1> head;
    Ref<AS_Bullet> round;
};

// A round of 10 costs 30 on the head, so hp goes 100, 70, 40, 10, and three hits keep it above
// zero. Unlike the watchers, this zone writes on each hit, which is why the channel is cleared
// inside the loop.
TEST_F(BomberZonesTest, EveryHeadHitWinsAgainAndDealsThreeTimesTheRound) {
    for (int hits = 1; hits <= 3; ++hits) {
        outcome_channel::write(world, outcome_channel::none);
        hit(*head);
        EXPECT_EQ(channel(), "complete") << hits;
        EXPECT_EQ(receiver->hp, 100 - 30 * hits);
    }
    EXPECT_FALSE(level_12_failed::hit_bomb);
}

TEST_F(BomberZonesTest, AHitOnTheBombSetsItOffWithoutNamingAWrongKill) {
    hit(*bomb);
    EXPECT_TRUE(level_12_failed::hit_bomb);
    EXPECT_EQ(channel(), "failed");
    EXPECT_FALSE(wrongKill());
    // The bomb takes the plain 10 of the round, not three times as much as the head does.
    EXPECT_EQ(receiver->hp, 90);
}

TEST_F(BomberZonesTest, TheBombIsWholeAgainWhenItsZoneStarts) {
    // Raised after SetUp has already started one bomb zone, so the start of the second zone is
    // what must lower this static flag.
    level_12_failed::hit_bomb = true;
    world.create("Another Bomb").add<level_12_failed>();
    step();
    EXPECT_FALSE(level_12_failed::hit_bomb);
}

}  // namespace
}  // namespace vx
