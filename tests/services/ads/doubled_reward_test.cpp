#include <gtest/gtest.h>

#include "content/scenes/mission/mission_scene.h"
#include "content/scenes/rewarded_videos.h"
#include "core/mission/game_stat.h"
#include "core/panels/mission_rewards.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/scenes/start_scenes.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// The first mission won with one head shot, played through touches from the splash's services to the complete
/// panel, where the player may watch a video to be paid the mission's reward once more.
class DoubledRewardTest : public WorldTest {
protected:
    void SetUp() override {
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        Preferences& save = world.service<Preferences>();
        save.set(keys::tutorial, 1);
        save.set(keys::levelNum, 0);
        save.set(keys::levelNum1, 0);
        wireRewardedVideos();
        world.addScene("Splash", &buildSplashScene);
        world.addScene("Menu Scene", [](World&) {});
        world.addScene("final sniper city", &stage::buildMissionScene);
        // The splash starts the services that outlive it; the mission is then opened as the grid would open it.
        world.loadScene(0);
        step(30);
        world.loadScene("final sniper city");
        step();
    }

    int coins() { return world.service<Preferences>().getInt(keys::coins); }

    /// Turns the player to look at `zone` of `person`, as a rotation given from outside, which the look takes over.
    void lookAt(std::string_view person, std::string_view zone) {
        Object& player = *world.findWithTag("Player");
        Object& eye = *world.find("FPSCamera");
        player.setRotation(lookRotation(world.find(person)->descendantNamed(zone)->position() - eye.position()));
        eye.setLocalEuler({});
        step(2);
    }
    /// The stealth key held down steadies the scope, as the button under a second finger does.
    void holdBreath(bool on) {
        if (on) {
            world.service<Input>().keyDown(Key::P);
        } else {
            world.service<Input>().keyUp(Key::P);
        }
        step(2);
    }
    std::string countdown() {
        const Ref<Object> shown = world.find("Countdown");
        return shown ? shown->get<Text>().text : "";
    }

    /// Through the briefing and the slide, one steadied head shot, the bullet camera and the panel's count.
    void winTheFirstMission() {
        step(30);
        tap("GOT IT");
        wait(2.5s);
        tap("Slide Track");
        wait(3s);
        lookAt("Real Target", "Head Zone");
        tap("Scope Button");
        wait(1.5s);
        holdBreath(true);
        wait(0.8s);
        lookAt("Real Target", "Head Zone");
        tap("Fire Button");
        holdBreath(false);
        ASSERT_TRUE(waitUntil([&] { return GameStat::_instance->CompletePanel->activeInScene(); }, 60s));
        wait(4s);  // the rows count in, and the buttons come alive
        ASSERT_EQ(coins(), missionRewards[0] + 100 + 200) << "the mission, the head shot and the target's kill";
    }
};

TEST_F(DoubledRewardTest, AVideoWatchedThroughPaysTheMissionRewardOnceMore) {
    winTheFirstMission();
    const int before = coins();
    tap("DOUBLE REWARD");
    wait(0.2s);
    EXPECT_EQ(countdown(), "Reward in 5");
    EXPECT_TRUE(world.held()) << "the game stands still under the video";
    wait(3s);
    EXPECT_EQ(countdown(), "Reward in 2");
    wait(2.5s);
    EXPECT_EQ(countdown(), "Reward earned");
    tap("Close");
    wait(1s);
    EXPECT_FALSE(world.held());
    EXPECT_EQ(coins(), before + missionRewards[0]);
    EXPECT_FALSE(world.find("DOUBLE REWARD")->get<Button>().interactable) << "one doubling for each mission";
    wait(4s);
    EXPECT_EQ(coins(), before + missionRewards[0]) << "paid once";
}

TEST_F(DoubledRewardTest, AVideoClosedEarlyPaysNothingAndCanBeWatchedAgain) {
    winTheFirstMission();
    const int before = coins();
    tap("DOUBLE REWARD");
    wait(2s);
    tap("Close");
    wait(6s);
    EXPECT_FALSE(world.held());
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(world.find("DOUBLE REWARD")->get<Button>().interactable);
    // The next video has loaded meanwhile; watched through, it pays.
    tap("DOUBLE REWARD");
    wait(5.5s);
    tap("Close");
    wait(1s);
    EXPECT_EQ(coins(), before + missionRewards[0]);
}

}  // namespace
}  // namespace vx
