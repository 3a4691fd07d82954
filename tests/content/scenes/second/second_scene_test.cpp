#include "content/scenes/second/second_scene.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaigns/second/outcome.h"
#include "campaigns/second/result_screen.h"
#include "content/scenes/second/second_endings.h"
#include "core/rifle/gun.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// The second campaign's scene, built for one mission and run for a while with no one touching it.
class SecondScene : public WorldTest {
protected:
    void SetUp() override {
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.service<Preferences>().set(keys::tutorial, 1);
        world.addScene("main_scene", &second::buildSecondScene);
    }
    void load(int mission) {
        world.service<Preferences>().set(keys::levelNum, mission);
        world.loadScene(0);
        step();
    }
};

class EachSecondMission : public SecondScene, public ::testing::WithParamInterface<int> {};

TEST_P(EachSecondMission, BuildsAndRunsWithoutAHandlerError) {
    load(GetParam());
    wait(3s);
    ASSERT_EQ(world.all<level_failed_complete>().size(), 1u);
    EXPECT_FALSE(world.all<level_failed_complete>().front()->ended());
}

INSTANTIATE_TEST_SUITE_P(EachMission, EachSecondMission,
                         ::testing::Range(0, static_cast<int>(second::missions().size())));

TEST_F(SecondScene, AMissionNumberOutsideTheListIsBroughtIntoRange) {
    load(57);
    EXPECT_TRUE(world.find(fmt::format("Mission {}", second::missions().size())));
    load(-3);
    EXPECT_TRUE(world.find("Mission 1"));
}

TEST_F(SecondScene, AWinLeftInTheChannelFromAnEarlierRunDoesNotEndTheMission) {
    outcome_channel::win(world);
    load(0);
    wait(2s);
    EXPECT_FALSE(world.all<level_failed_complete>().front()->ended());
}

// The opening of "Small Change": the beggar runs off while the view is on the pair. He runs, rather than creeping
// off at the pace of an agent that is set down again every frame.
TEST_F(SecondScene, ThoseWhoFleeRunForIt) {
    load(2);
    const Ref<Object> beggar = world.find("Beggar");
    ASSERT_TRUE(beggar);
    const Vec3 from = beggar->position();
    wait(5s);  // the opening holds him for five seconds
    wait(2s);
    EXPECT_GT(glm::distance(beggar->position(), from), 5.0f);
}

class SecondEnding : public SecondScene, public ::testing::WithParamInterface<Ending> {
protected:
    /// Through the briefing's pause to the rifle in hand.
    void begin() {
        Ui& ui = world.service<Ui>();
        if (until([&ui] { return ui.findControl("GOT IT").has_value(); }, 4s)) tap("GOT IT");
        if (until([&ui] { return ui.findControl("Slide Track").has_value(); }, 4s)) tap("Slide Track");
        ASSERT_TRUE(until([this] { return world.time().scale == 1; }, 4s));
    }
    level_failed_complete& screen() { return *world.all<level_failed_complete>().front(); }
    /// Plays the road and tells which canvas it ends on: "complete", "failed", or "" if neither.
    std::string play(const Road& road) {
        load(GetParam().mission);
        begin();
        wait(road.before);
        for (std::string_view name : road.fall) {
            const Ref<Object> person = world.find(name);
            EXPECT_TRUE(person) << name;
            if (person) person->destroy();
            step();
        }
        if (!until([this] { return screen().ended(); }, road.within)) return "";
        wait(1.5s);
        if (screen().complete_canvas->activeInScene()) return "complete";
        return screen().failed_canvas->activeInScene() ? "failed" : "";
    }
};

TEST_P(SecondEnding, CanBeWon) { EXPECT_EQ(play(GetParam().win), "complete"); }

TEST_P(SecondEnding, CanBeLostByItsOwnWay) {
    const Road& lose = GetParam().lose;
    if (lose.fall.empty() && lose.within == Road{}.within) GTEST_SKIP() << "nothing in this mission loses it";
    EXPECT_EQ(play(lose), "failed");
}

INSTANTIATE_TEST_SUITE_P(EachMission, SecondEnding, ::testing::ValuesIn(endings),
                         [](const auto& info) { return fmt::format("Mission{}", info.param.mission + 1); });

/// Whether a shot from the rifle's eye could meet some limb of `person` now.
bool inSight(World& world, Vec3 eye, const Object& person) {
    for (const Ref<Collider>& limb : person.allInChildren<Collider>()) {
        if (!limb->live() || limb->trigger) continue;
        const Vec3 toward = limb->bounds().centre() - eye;
        const float distance = glm::length(toward);
        const std::optional<RayHit> hit = world.service<Physics>().raycast(eye, toward / distance, distance + 1);
        if (hit && hit->collider.get() == limb.get()) return true;
    }
    return false;
}

using MarksInSight = SecondEnding;

// A mark behind a wall, a crowd or a row of trees for most of the time that it may fall cannot be played.
TEST_P(MarksInSight, ForMostOfTheirTime) {
    load(GetParam().mission);
    begin();
    wait(GetParam().win.before);
    std::vector<std::string_view> marks = GetParam().win.fall;
    marks.insert(marks.end(), GetParam().lose.fall.begin(), GetParam().lose.fall.end());
    std::vector<int> looks(marks.size()), seen(marks.size());
    for (int sample = 0; sample < 40 && !screen().ended(); ++sample) {
        ASSERT_TRUE(Gun::instance && Gun::instance->NormalCamera);
        const Vec3 eye = Gun::instance->NormalCamera->object().position();
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Ref<Object> person = world.find(marks[i]);
            if (!person) continue;
            ++looks[i];
            seen[i] += inSight(world, eye, *person) ? 1 : 0;
        }
        wait(0.5s);
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_GE(seen[i] * 4, looks[i] * 3) << marks[i] << " was in sight " << seen[i] << " times of " << looks[i];
    }
}

INSTANTIATE_TEST_SUITE_P(EachMission, MarksInSight, ::testing::ValuesIn(endings),
                         [](const auto& info) { return fmt::format("Mission{}", info.param.mission + 1); });

}  // namespace
}  // namespace vx
