// What a flying bullet does to the zone it hits: the damage, the death it causes and the dead body it leaves, the
// flags that scripts poll, and the points that the score keeper gives by the distance of the shot.
#include <gtest/gtest.h>

#include "core/damage/hit_zones.h"
#include "core/damage/score_manager.h"
#include "platform/physics/collider.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// One person with a head and a body zone, three dead bodies to leave, and a rifle far off.
class DamageTest : public WorldTest {
protected:
    void SetUp() override { Hit_Head::head_shot = Hit_Body::body_shot = false; }

    /// Builds the person at the origin with `hp`, and a score keeper unless `scored` is false.
    void build(int hp, bool scored = true) {
        world.build([&](World& w) {
            Object& person = w.create("Person");
            receiver = Ref(person.add<DamageManager>());
            receiver->hp = hp;
            for (const char* name : {"Body 0", "Body 1", "Body 2"})
                receiver->deadbody.push_back({name, [](Object&) {}});
            Object& body = person.addChild("Body", {0, 1, 0});
            body.add<BoxCollider>(Vec3{0.5f, 1.2f, 0.3f});
            bodyZone = &body.add<Hit_Body>();
            bodyZone->RootObject = person;
            Object& head = person.addChild("Head", {0, 1.8f, 0});
            head.add<SphereCollider>(0.15f);
            headZone = &head.add<Hit_Head>();
            headZone->RootObject = person;
            if (scored) score = &w.create("Score").add<ScoreManager>();
        });
        step();
    }
    /// Fires a flying bullet from 605 units in front of the part named `part`, and steps until it lands; a person
    /// that it killed is still there for one more frame.
    void fire(std::string_view part) {
        const Vec3 target = world.find(part)->position();
        Object& round = world.create("AS_Bullet");
        round.setPosition(target + Vec3{0, 0, 605.15f});  // 605 from the zone's surface
        round.lookAt(target);
        round.add<AS_Bullet>();
        ASSERT_TRUE(waitUntil([this] { return !world.find("AS_Bullet"); }, 2s));
    }
    /// The dead bodies left in the scene, by name.
    std::vector<std::string> deadBodies() const {
        std::vector<std::string> found;
        for (const char* name : {"Body 0(Clone)", "Body 1(Clone)", "Body 2(Clone)"}) {
            if (world.find(name)) found.emplace_back(name);
        }
        return found;
    }

    Ref<DamageManager> receiver;
    Hit_Body* bodyZone = nullptr;
    Hit_Head* headZone = nullptr;
    ScoreManager* score = nullptr;
};

/// One hit on a zone, and what it leaves.
struct HitCase {
    const char* name;
    const char* part;  ///< "Head" or "Body"
    float multiplier;
    int hpBefore;
    int hpAfter;
    const char* deadBody;  ///< none while the person lives
    int points;            ///< the score keeper's award
};

class ZoneHits : public DamageTest, public testing::WithParamInterface<HitCase> {};

TEST_P(ZoneHits, DealTheBulletsDamageTimesTheZonesAndKillWithTheZonesBody) {
    const HitCase c = GetParam();
    build(c.hpBefore);
    const bool head = std::string_view(c.part) == "Head";
    (head ? headZone->DamageMult : bodyZone->DamageMult) = c.multiplier;
    fire(c.part);
    EXPECT_EQ(receiver->hp, c.hpAfter);
    step(2);
    EXPECT_EQ(head ? Hit_Head::head_shot : Hit_Body::body_shot, true);
    EXPECT_EQ(head ? Hit_Body::body_shot : Hit_Head::head_shot, false);
    EXPECT_EQ(deadBodies(), c.deadBody ? std::vector<std::string>{c.deadBody} : std::vector<std::string>{});
    EXPECT_EQ(world.find("Person").get() != nullptr, !c.deadBody) << "the dead body takes the person's place";
    EXPECT_EQ(score->Score, c.points);
}

// 605 units: the second band, 61 tens of units; a head kill counts five times.
const HitCase hitCases[] = {
    {"BodyWounds", "Body", 1.5f, 100, 63, nullptr, 0},
    {"BodyKills", "Body", 1, 10, -15, "Body 0(Clone)", 10 * 2 * 61},
    {"HeadKills", "Head", 3, 10, -65, "Body 2(Clone)", 5 * 10 * 2 * 61},
    {"HeadWounds", "Head", 3, 100, 25, nullptr, 0},
};

INSTANTIATE_TEST_SUITE_P(Zones, ZoneHits, testing::ValuesIn(hitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageTest, PointsLoweredByHandKillOnTheNextFrameAndADeadPersonTakesNoMore) {
    build(100);
    receiver->hp = 0;
    step();
    ASSERT_EQ(deadBodies().size(), 1U) << "a dead body of any of the three";
    const int award = deadBodies().front() == "Body 2(Clone)" ? 50 : 10;  // the head's body counts as a head shot
    EXPECT_EQ(score->Score, award);
    receiver->ApplyDamage(50, {}, 900, 2);  // in the frame before the person is gone
    EXPECT_EQ(receiver->hp, 0);
    step(2);
    EXPECT_EQ(deadBodies().size(), 1U);
    EXPECT_EQ(score->Score, award) << "one death, one report";
}

TEST_F(DamageTest, ABulletThatTouchesTheHeadKillsAtOnceWithTheFirstBodyOnce) {
    build(100, false);
    Object& round = world.create("Round");
    round.setTag(tags::bullet);
    round.add<SphereCollider>(0.05f).trigger = true;
    round.setPosition({0, 1.8f, 3});
    step();
    round.setPosition({0, 1.8f, 0});
    step();
    EXPECT_TRUE(Hit_Head::head_shot);
    EXPECT_TRUE(headZone->temp);
    EXPECT_LE(receiver->hp, 0) << "whoever polls the points sees the death";
    round.setPosition({0, 1.8f, 3});
    step();
    round.setPosition({0, 1.8f, 0});
    step(2);
    EXPECT_EQ(deadBodies(), std::vector<std::string>{"Body 0(Clone)"}) << "once, with the first body";
}

TEST_F(DamageTest, AKillWithNoScoreKeeperReportsToNobody) {
    build(10, false);
    fire("Body");
    step(2);
    EXPECT_EQ(deadBodies(), std::vector<std::string>{"Body 0(Clone)"});
    EXPECT_FALSE(world.findService<KillReports>());
}

/// An award for `points` at `distance`: the band multiplies, and so does every ten units.
struct AwardCase {
    int points;
    float distance;
    int award;
};

class Awards : public WorldTest, public testing::WithParamInterface<AwardCase> {};

TEST_P(Awards, GrowWithTheBandAndTheTensOfUnits) {
    ScoreManager* keeper = nullptr;
    world.build([&](World& w) { keeper = &w.create("Score").add<ScoreManager>(); });
    step();
    keeper->AddScore(GetParam().points, GetParam().distance);
    EXPECT_EQ(keeper->scorePlus, GetParam().award);
    EXPECT_EQ(keeper->Score, GetParam().award);
    EXPECT_EQ(keeper->BestDistance, GetParam().distance);
    EXPECT_TRUE(keeper->showdistance);
    wait(2.9s);
    EXPECT_TRUE(keeper->showdistance);
    wait(0.2s);
    EXPECT_FALSE(keeper->showdistance) << "the award shows for 3 s";
}

// Each bound belongs to the band below it.
INSTANTIATE_TEST_SUITE_P(Bands, Awards,
                         testing::Values(AwardCase{10, 600, 1220}, AwardCase{10, 500, 510}, AwardCase{10, 500.5f, 1020},
                                         AwardCase{10, 1000, 2020}, AwardCase{10, 1000.5f, 5050},
                                         AwardCase{10, 1500, 7550}, AwardCase{10, 1500.5f, 15100},
                                         AwardCase{50, 0, 50}));

}  // namespace
}  // namespace vx
