/*
 * Stages a mission with a crowd of six, stills the animators, and checks what the reaction chosen
 * for that mission does to each person. The fixture's stageFrozen has to run first, since it
 * creates the bullet and installs the reactions; arrive then records the outcome in Gun::Var1 and
 * calls the reaction directly. A parameterised table compares paths, cues and animators person by
 * person, while the plain tests cover missions without a reaction, a person who cannot rub, and
 * props that move or open.
 */
#include "missions/reactions/crowd_reactions.h"

#include <set>

#include "missions/alarm/cast.h"
#include "missions/alarm/mission_test.h"
#include "platform/animation/tweener.h"

namespace vx {
namespace {

/// A mission's crowd of six, frozen by the deciding shot, with the bullet that has just arrived.
class CrowdReactionTest : public MissionTest {
protected:
    void stageFrozen(int mission, const std::function<void(World&)>& more = {}) {
        // The extra setup runs inside the staging callback, so a mission's props already exist
        // when the reactions are installed.
        stage(mission, 6, [&](World& w) {
            Object& holder = w.create("Bullet");
            holder.setActive(false);
            bullet = &holder.add<bullet_follow_action>();
            if (more) more(w);
        });
        installCrowdReactions();
        // Animators go off last, so one found enabled after arrive was woken by the reaction.
        for (int i = 0; i < 6; ++i) animator(i).setEnabled(false);
    }

    /// As the bullet camera does on arrival; false if the mission has no reaction.
    bool arrive(int var1) {
        Gun::Var1 = var1;
        // The mission number comes from the staged world, and at() rejects one beyond the table.
        // An empty entry is legal, hence the test before the call.
        const auto& reaction = bullet_follow_action::reactions.at(static_cast<std::size_t>(cast::missionNumber(world)));
        if (reaction) reaction(*bullet);
        return static_cast<bool>(reaction);
    }

    bullet_follow_action* bullet = nullptr;
};

/// Mission 20's motorbike, with the tween that tips it over.
void stageBike(World& w) {
    // The tween waits disabled, so its enabled state tells whether the reaction has started the
    // fall.
    Tweener& fall = w.create(objects::sportBike).add<Tweener>();
    fall.property = Tweener::Property::Rotation;
    fall.to = {0, 0, 80};
    fall.duration = 0.5s;
    fall.setEnabled(false);
}

// The sets hold crowd indices from 0 to 5. The last two default to empty, so a row can leave them
// out.
struct ReactionCase {
    int mission;
    int var1;
    std::set<int> pathsOn;
    std::set<int> running;
    std::set<int> nervous = {};
    std::set<int> rubbing = {};
};

class CrowdReactionTableTest : public CrowdReactionTest, public testing::WithParamInterface<ReactionCase> {};

TEST_P(CrowdReactionTableTest, WakesWhomTheMissionNames) {
    const ReactionCase& test = GetParam();
    stageFrozen(test.mission);
    arrive(test.var1);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // A path alone does not count as waking. In mission 5 paths 1 to 5 go on but person 1
        // alone runs, so the animators of 2 to 5 must stay off.
        const bool cuedHere = test.running.contains(i) || test.nervous.contains(i) || test.rubbing.contains(i);
        EXPECT_EQ(path(i).active(), test.pathsOn.contains(i));
        EXPECT_EQ(cued(i, "Run"), test.running.contains(i));
        EXPECT_EQ(cued(i, "Nervous"), test.nervous.contains(i));
        EXPECT_EQ(cued(i, "Rub"), test.rubbing.contains(i));
        EXPECT_EQ(animator(i).enabled(), cuedHere) << "only the people it moves are woken";
    }
}

const std::set<int> fromOne{1, 2, 3, 4, 5};
const std::set<int> all{0, 1, 2, 3, 4, 5};
constexpr int target = outcome::target;
constexpr int lastCriminal = outcome::lastCriminal;

// Rows with two empty sets expect that outcome to leave everybody still, as for mission 12 after
// the last criminal.
INSTANTIATE_TEST_SUITE_P(
    Missions, CrowdReactionTableTest,
    testing::Values(ReactionCase{1, target, {1}, {1}}, ReactionCase{1, lastCriminal, {}, {}},
                    ReactionCase{3, lastCriminal, fromOne, fromOne}, ReactionCase{5, target, fromOne, {1}},
                    ReactionCase{7, target, fromOne, all}, ReactionCase{10, lastCriminal, {1}, {1}},
                    ReactionCase{12, target, all, all}, ReactionCase{12, lastCriminal, {}, {}},
                    ReactionCase{16, target, {1, 2}, {1, 2}, {3, 4}},
                    ReactionCase{18, target, all, {1, 2, 4, 5}, {}, {3}},
                    ReactionCase{19, target, fromOne, {1, 2, 4, 5}, {}, {3}},
                    ReactionCase{22, target, fromOne, {1, 2, 4}, {}, {3}}, ReactionCase{22, lastCriminal, {}, {}},
                    ReactionCase{33, lastCriminal, fromOne, all}, ReactionCase{34, target, fromOne, fromOne},
                    ReactionCase{35, lastCriminal, fromOne, all}),
    [](const auto& info) {
        // Missions 1, 12 and 22 appear twice, so the outcome is part of the name to keep it
        // unique, as in Mission12AfterTheTarget.
        return fmt::format("Mission{}After{}", info.param.mission,
                           info.param.var1 == target ? "TheTarget" : "TheLastCriminal");
    });

TEST_F(CrowdReactionTest, MissionsWithoutAReactionLeaveTheCrowdFrozen) {
    stageFrozen(9);
    for (const int mission : {2, 6, 9, 13, 17, 21, 24, 25, 26, 27, 28, 29, 30, 31, 36, 37}) {
        EXPECT_FALSE(bullet_follow_action::reactions.at(static_cast<std::size_t>(mission))) << mission;
    }
}

TEST_F(CrowdReactionTest, ABystanderWhoCannotRubStaysFrozen) {
    stageFrozen(20, stageBike);
    // With this controller person 2 still gets his path but no cue, and he must not fall back to
    // running.
    animator(2).controller = personController(false);
    step();
    arrive(target);
    EXPECT_TRUE(path(2).active());
    EXPECT_FALSE(cued(2, "Rub") || cued(2, "Run"));
    EXPECT_TRUE(cued(0, "Run") && cued(1, "Run") && cued(3, "Run"));
    EXPECT_FALSE(path(4).active());
}

TEST_F(CrowdReactionTest, MissionTwentyBikeFallsHalfASecondOfSlowMotionLater) {
    stageFrozen(20, stageBike);
    Tweener& fall = world.find(objects::sportBike)->get<Tweener>();
    world.time().scale = 0.2f;  // the bullet camera's slow motion
    arrive(target);
    // The waits bracket the delay: 2.3 s at scale 0.2 is 0.46 s of game time, and 2.6 s is 0.52 s,
    // just past the half second.
    wait(2.3s);
    EXPECT_FALSE(fall.enabled()) << "0.5 s of game time is 2.5 s at a fifth of the speed";
    wait(0.3s);
    EXPECT_TRUE(fall.enabled());
}

TEST_F(CrowdReactionTest, MissionElevenLimousineDoorOpens) {
    // The door must be the limousine's first child, because the check reads child(0).
    stageFrozen(11, [](World& w) { w.create(objects::limousine).addChild("Open Door").setActive(false); });
    arrive(target);
    EXPECT_TRUE(world.find(objects::limousine)->child(0).active());
}

}  // namespace
}  // namespace vx
