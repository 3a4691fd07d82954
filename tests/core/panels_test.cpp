// What the result panels pay and show, and how the briefing types.
#include <gtest/gtest.h>

#include "core/intro/animated_text.h"
#include "core/mission/enemy_counter.h"
#include "core/panels/mission_rewards.h"
#include "core/panels/result_panels.h"
#include "core/rifle/gun.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A complete panel with its rows, on its own.
class CompletePanel : public WorldTest {
protected:
    // The Text sits on a child of the line, not on the line itself, so a test reads the figure
    // through the Text and the line's visibility through object().parent(). The line starts
    // inactive, which lets a test tell when the panel reveals it.
    Text& row(std::string_view name) {
        Object& line = world.create(name);
        line.setActive(false);
        Object& number = world.create(std::string(name) + " Number");
        number.setParent(&line);
        return number.add<Text>();
    }
    // Returns the panel after its first step, so the pay is already worked out but the reveal has
    // not yet run its course. The mission index goes into the save and the kills into a counter
    // component, the two places the panel gets them from.
    CompleteMissionAnimatedScore& open(int mission, int criminals, int headshots) {
        world.service<Preferences>().set(keys::levelNum, mission);
        // HeadshotCounter is a static and does not belong to the world, so it is set on every
        // call; otherwise a count left by an earlier test would be paid here.
        Gun::HeadshotCounter = headshots;
        Object& panel = world.create("Complete Panel");
        // The panel stays inactive until its references are filled in, so that it first runs with
        // its texts, counter and buttons in place. Activating it earlier would let it start on
        // empty references.
        panel.setActive(false);
        CompleteMissionAnimatedScore& score = panel.add<CompleteMissionAnimatedScore>();
        score.MissionRewardText = row("Mission");
        score.EnemiesKilledReward = row("Kills");
        score.HeadshotText = row("Headshots");
        score.TotalText = row("Total");
        EnemyCounter& counter = world.create("Counter").add<EnemyCounter>();
        counter.a = criminals;
        score.CounterScr = counter;
        score.AccomplishedText = world.create("Accomplished");
        score.Glow = world.create("Glow");
        score.rewardGrantedPopup = world.create("Granted");
        for (Ref<Button>* button : {&score.NextButton, &score.RestartButton, &score.homeBtn, &score.rewardBtn})
            *button = world.create("Button").add<Button>();
        panel.setActive(true);
        step();
        return score;
    }
    int coins() { return world.service<Preferences>().getInt(keys::coins); }
};

// Three kills show 300, which is 100 each, and two headshots show 400, which is 200 each, so the
// total is the mission's reward plus 700. Doubling adds the mission's reward once more and leaves
// the 700 alone: 2 * mission + 700.
TEST_F(CompletePanel, PaysTheMissionTheKillsAndTheHeadshotsAndDoublesTheMissionOnce) {
    const int mission = missionRewards[4];
    CompleteMissionAnimatedScore& score = open(4, 3, 2);
    EXPECT_EQ(score.MissionRewardText->text, std::to_string(mission));
    EXPECT_EQ(score.EnemiesKilledReward->text, "300");
    EXPECT_EQ(score.HeadshotText->text, "400");
    EXPECT_EQ(score.TotalText->text, std::to_string(mission + 700));
    EXPECT_EQ(coins(), mission + 700);
    // The coins are in the save while the total's line is still hidden, so the pay does not wait
    // for the animation.
    EXPECT_FALSE(score.TotalText->object().parent()->active());
    wait(3.5s);
    EXPECT_TRUE(score.TotalText->object().parent()->active());
    EXPECT_TRUE(score.NextButton->interactable);

    score.AfterYouDoubleReward();
    score.AfterYouDoubleReward();  // a second reward for the same panel pays nothing
    EXPECT_EQ(score.MissionRewardText->text, std::to_string(2 * mission));
    EXPECT_EQ(score.TotalText->text, std::to_string(2 * mission + 700));
    EXPECT_EQ(coins(), 2 * mission + 700);
    EXPECT_TRUE(score.rewardGrantedPopup->active());
    wait(3s);
    EXPECT_FALSE(score.rewardGrantedPopup->active());
}

// The fixed part is 300 and each headshot adds 200, so three headshots pay 300 + 600 = 900. A new
// World for each case starts the coins from zero; with a shared one the second case would read the
// sum of both.
TEST(FailPanel, PaysThreeHundredAndTwoHundredAHeadshot) {
    for (const auto& [headshots, paid] : {std::pair{0, 300}, {3, 900}}) {
        World world;
        Gun::HeadshotCounter = headshots;
        Object& panel = world.create("Fail Panel");
        panel.setActive(false);
        FailedMission& fail = panel.add<FailedMission>();
        for (Ref<Text>* text : {&fail.MissionRewardText, &fail.HeadshotText, &fail.TotalText})
            *text = world.create("Text").add<Text>();
        panel.setActive(true);
        world.step();
        EXPECT_EQ(world.service<Preferences>().getInt(keys::coins), paid);
        EXPECT_EQ(fail.TotalText->text, std::to_string(paid));
    }
}

// The briefing typewriter

class Typewriter : public WorldTest {
protected:
    // Takes no step itself, so the caller's first step finds the level number, the text area and
    // the briefings already set.
    AnimatedText2& type(int levelNum, std::vector<std::string> texts) {
        world.service<Preferences>().set(keys::levelNum, levelNum);
        Object& object = world.create("Briefing");
        Text& text = object.add<Text>();
        AnimatedText2& typist = object.add<AnimatedText2>();
        typist.TextArea = text;
        typist.MissionStateMent = std::move(texts);
        return typist;
    }
    /// How many characters one step of the letter routine adds, measured over the next `frames`.
    int stepSize(AnimatedText2& typist, int frames = 6) {
        // Keeps the largest gain of a single frame, not the sum, because a frame in which the
        // routine adds nothing would otherwise pull the measure down.
        int largest = 0;
        for (int i = 0; i < frames; ++i) {
            const int before = typist.CharterIndex;
            step();
            largest = std::max(largest, typist.CharterIndex - before);
        }
        return largest;
    }
};

// With three texts the valid indices are 0 to 2, so -4 becomes 0 and 50 becomes 2, while 1 and 2
// pass unchanged.
TEST_F(Typewriter, ClampsTheBriefingIndexToItsTexts) {
    for (const auto& [levelNum, index] : {std::pair{-4, 0}, {1, 1}, {2, 2}, {50, 2}}) {
        AnimatedText2& typist = type(levelNum, {"first", "second", "third"});
        step();
        EXPECT_EQ(typist.stringIndex, index) << levelNum;
        wait(1s);
        EXPECT_EQ(typist.TextArea->text, typist.MissionStateMent[static_cast<std::size_t>(index)]);
        // Removes this case's typist before the next case creates its own under the same name.
        typist.object().destroy();
    }
}

TEST_F(Typewriter, TypesFasterTheLongerItIsShownAndKeepsItsSpeedOnANewBriefing) {
    // Five thousand letters are far more than the test types, so the text cannot run out and make
    // a speed look smaller than it is.
    AnimatedText2& typist = type(0, {std::string(5000, 'a'), std::string(5000, 'b')});
    step();
    EXPECT_EQ(stepSize(typist), 2) << "one for creation, one for the start";
    wait(0.9s);
    const int early = stepSize(typist);
    EXPECT_GE(early, 6);
    EXPECT_LE(early, 7);
    wait(1s);
    const int later = stepSize(typist);
    // Speed is compared as characters per frame at two moments about a second apart; a constant
    // speed would make both figures equal.
    EXPECT_GE(later, early + 4);
    world.service<Preferences>().set(keys::levelNum, 1);
    typist.write();
    step();
    // One frame after write() the index is no more than about one frame's worth of letters. Had it
    // gone on from the old text, it would also hold what was typed in the two seconds before.
    EXPECT_LE(typist.CharterIndex, later + 2) << "a new briefing starts from the empty text";
    EXPECT_GE(stepSize(typist), later);
    EXPECT_EQ(typist.TextArea->text.substr(0, 1), "b");
}

}  // namespace
}  // namespace vx
