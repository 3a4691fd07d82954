// Missions 20 to 28 in the real mission scene: their alarm runs without a fault, nobody on the ground walks through a
// wall or a fountain, the marks who break away stay in sight of the nest, the poses they are staged in are ones the
// animator has, and mission 24's gang gives the player time until one of them falls.
#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/scenes/city/city.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "core/shot/get_parent.h"
#include "missions/alarm/level_ai_script.h"
#include "platform/animation/animator.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "services/names/objects.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"
#include "support/mission_play.h"

namespace vx {
namespace {

constexpr int firstMission = 20;
constexpr int lastMission = 28;

class GangMission : public MissionPlay, public testing::WithParamInterface<int> {
protected:
    void play(int number) {
        load(number - 1);
        begin();
    }

    std::vector<Object*> people() {
        std::vector<Object*> found;
        for (Object* person : world.find(objects::characters)->children()) {
            if (person->activeInScene() && person->find<DamageReceiver>()) found.push_back(person);
        }
        return found;
    }
    /// The people whose deaths the mission counts, in the order of "Characters".
    std::vector<Object*> wanted() {
        std::vector<Object*> found;
        for (Object* one : people()) {
            const std::string& tag = one->descendantNamed("Body Zone")->tag();
            if (tag == tags::criminalBody || tag == tags::targetBody || one->tag() == tags::criminalBody)
                found.push_back(one);
        }
        return found;
    }
    Object& person(std::string_view name) {
        const Ref<Object> found = world.find(name);
        if (!found) throw std::runtime_error(fmt::format("nobody is called {}", name));
        return *found;
    }
    void kill(Object& one) {
        one.get<DamageReceiver>().hp = 0;
        step(3);
    }

    /// The first collider that a shot from the nest at the middle of the person's hit zone meets is the person's own.
    bool inSight(Object& one, std::string_view zone) {
        const Vec3 eye = Gun::instance->NormalCamera->object().position();
        const Vec3 to = one.descendantNamed(zone)->get<Collider>().bounds().centre();
        const std::optional<RayHit> hit = world.service<Physics>().raycast(eye, glm::normalize(to - eye), 2000);
        return hit && &characterOf(*hit->object) == &one;
    }

    /// The solid of the city that a person standing on the ground at `feet` would be inside, if any: a wall, a
    /// building, the fountain's basin.
    static const Bounds* solidAround(Vec3 feet) {
        static const city::CityPlan plan = city::planCity();
        const Vec3 knee = feet + Vec3{0, 0.3f, 0};
        for (const Bounds& solid : plan.solids) {
            if (glm::all(glm::greaterThan(knee, solid.min)) && glm::all(glm::lessThan(knee, solid.max))) return &solid;
        }
        return nullptr;
    }

    bool lost() { return stat().FailPanel->activeInScene(); }
    bool won() { return stat().CompletePanel->activeInScene(); }
};

TEST_P(GangMission, RaisesItsAlarmAgainstTheRealSceneWithoutAFault) {
    play(GetParam());
    // As an innocent's death or a shot that gives the player away raises it; its step and warning follow.
    world.find(objects::levels)->get<LevelAIScript>().setEnabled(true);
    wait(6s);
    EXPECT_TRUE(stat().WarningImage->activeInScene() || lost()) << "the alarm showed nothing";
}

TEST_P(GangMission, KeepsEveryoneOnTheGroundOutOfWallsAsTheyGo) {
    play(GetParam());
    // Where a gang is counted, the first kill sets the survivors going along their ways off; mission 26's dealers
    // meet first. A single target's fall would end the mission.
    const int killAt = GetParam() == 26 ? 16 : 3;
    for (int second = 0; second < 40 && !lost() && !won(); ++second) {
        if (second == killAt && wanted().size() > 1) kill(*wanted().front());
        for (Object* one : people()) {
            const Vec3 feet = one->position();
            if (feet.y > 1) continue;  // on a roof, whose solid holds its parapet too
            const Bounds* solid = solidAround(feet);
            EXPECT_FALSE(solid) << one->name() << " stands inside a solid at (" << feet.x << ", " << feet.z
                                << ") after " << second << " s";
            if (solid) return;
        }
        wait(1s);
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, GangMission, testing::Range(firstMission, lastMission + 1),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Mission{}", info.param); });

/// Who breaks away at the first kill, and how long after it to look for them at the end of their way.
struct Getaway {
    int mission;
    std::string_view first;                   ///< the one shot first
    std::vector<std::string_view> survivors;  ///< who must still be in sight of the nest when they stop
    Seconds after;
};

const Getaway getaways[] = {
    {21, "Fat", {"Black", "Blue"}, 12s},          {21, "Blue", {"Fat", "Black"}, 12s},
    {24, "Cap", {"Green", "Grey", "Red"}, 35s},   {24, "Green", {"Cap", "Grey", "Red"}, 35s},
    {25, "Body Guard", {"Man With Jacket"}, 20s}, {26, "Seller", {"Buyer"}, 30s},
};

class GangGetaway : public GangMission {};

TEST_F(GangGetaway, SurvivorsStayInSightOfTheNestWhenTheyBreakAway) {
    for (const Getaway& row : getaways) {
        SCOPED_TRACE(fmt::format("mission {}, {} first", row.mission, row.first));
        world.loadScene(std::string(scenes::mainMenu));
        step(2);
        play(row.mission);
        if (row.mission == 26) wait(15s);  // the dealers meet first
        kill(person(row.first));
        wait(row.after);
        for (std::string_view name : row.survivors) {
            Object& one = person(name);
            EXPECT_TRUE(inSight(one, "Head Zone") || inSight(one, "Body Zone")) << name << " ran out of sight";
        }
    }
}

TEST_F(GangMission, TwentyFourthGangHoldsTheCornerUntilOneFallsThenIsGone) {
    play(24);
    wait(90s);
    EXPECT_FALSE(lost()) << "lost before a shot: " << stat().FailReason->text;
    kill(person("Red"));
    wait(60s);
    EXPECT_FALSE(lost()) << "gone too soon after the first kill";
    ASSERT_TRUE(until([&] { return lost(); }, 20s)) << "the rest never got away";
    EXPECT_EQ(stat().FailReason->text, "You lost your Target");
}

TEST_F(GangMission, GunmenAndHostagesShowThePosesTheyAreStagedIn) {
    const struct {
        int mission;
        std::string_view who;
        std::string_view state;
    } rows[] = {
        {27, "BlueShirt", "Weapon Ready"}, {27, "Black", "Weapon Ready"}, {27, "Businessman", "Phone"},
        {28, "White", "Weapon Ready"},     {28, "Policeman", "Pray"},     {28, "Partner", "Weapon Ready"},
    };
    int loaded = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("mission {}, {}", row.mission, row.who));
        if (row.mission != loaded) {
            world.loadScene(std::string(scenes::mainMenu));
            step(2);
            play(row.mission);
            wait(1s);
            loaded = row.mission;
        }
        EXPECT_EQ(person(row.who).findInChildren<Animator>()->currentState(), row.state);
    }
}

}  // namespace
}  // namespace vx
