/*
 * Checks the rules of a whole level: which soldiers and arena it enables, how it ends, what
 * progress it saves, and how shots, sight, pause and sound behave in it. Level and progress travel
 * through Preferences, so build() writes both before it creates GamePlay and then steps once to
 * let it start. Tests act on the soldiers through their index in GamePlay's list and read the
 * result from panels, counters and stored keys. A test that needs several levels calls fresh()
 * before it builds the next one.
 */
#include <gtest/gtest.h>

#include "campaigns/soldier/detectors.h"
#include "campaigns/soldier/game_play.h"
#include "campaigns/soldier/menus.h"
#include "campaigns/soldier/soldier.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A level of fifty soldiers in five bands, with a player and its hit point, and the scenes that its exits load.
class SoldierLevels : public WorldTest {
protected:
    void SetUp() override {
        world.provide<Preferences>(std::make_unique<Preferences>());
        for (const std::string_view name : {scenes::soldierMenu, scenes::soldierLevels, scenes::loading}) {
            world.addScene(std::string(name), [](World&) {});
        }
    }

    Preferences& prefs() { return world.service<Preferences>(); }
    /// An empty scene in place of the last one.
    void fresh() {
        // Afterwards `game` still points into the scene that was left, so build() must set it
        // again before any helper uses it.
        world.loadScene(scenes::loading);
        step();
    }

    /// Builds the level; `soldierAt` places soldier i.
    void build(int level, int missionCheck = 0, Vec3 soldierAt = {0, 0, 10}) {
        prefs().set(keys::soldierLevel, level);
        prefs().set(keys::missionCheck, missionCheck);
        // Everything is made in one callback, so the lists of soldiers and arenas are complete
        // before GamePlay starts and picks from them.
        world.build([&](World& w) {
            game = &w.create("Game Play").add<GamePlay>();
            // Both panels begin hidden, so finding one active later proves that the level opened
            // it.
            game->GameOverPanel = w.create("Game Over").setActive(false);
            game->LevelCompletePanel = w.create("Complete").setActive(false);
            game->NextBtn = w.create("Next");
            game->TimerText = w.create("Timer").add<Text>();
            for (int band = 0; band < 5; ++band) game->Mission.emplace_back(w.create("Arena"));
            Object& player = w.create("Player").setTag(tags::player);
            player.addChild("Hit", {0, 1.2f, 0}).setTag(tags::hit);
            player.add<BoxCollider>(Vec3{1, 2, 1}).centre = {0, 1, 0};
            for (int i = 0; i < 50; ++i) {
                Object& soldier = w.create(fmt::format("Soldier {}", i)).setTag(tags::enemy);
                soldier.setPosition(soldierAt);
                Enemy& enemy = soldier.add<Enemy>();
                enemy.OwnFirePoint = soldier.addChild("Fire Point", {0, 1.4f, 0.5f});
                enemy.Bullet = {"Round", [](Object&) {}};
                // The place in this list is the soldier's number: soldiers 0 to 9 belong to the
                // first band, 10 to 19 to the second, and so on.
                game->Enemy.emplace_back(soldier);
            }
        });
        step();
    }

    std::vector<int> activeSoldiers() {
        std::vector<int> active;
        for (int i = 0; i < 50; ++i) {
            if (game->Enemy[static_cast<std::size_t>(i)]->active()) active.push_back(i);
        }
        return active;
    }
    // Works for soldiers that the level left inactive too. Fetching the base type gives access to
    // what the kinds of soldier share.
    Soldier& soldier(int i) { return game->Enemy[static_cast<std::size_t>(i)]->get<Soldier>(); }
    int rounds() { return static_cast<int>(world.allNamed("Round(Clone)").size()); }

    GamePlay* game = nullptr;
};

// Both ends are included, so range(0, 9) has ten numbers; a start above the end gives an empty
// list.
std::vector<int> range(int from, int to) {
    std::vector<int> all;
    for (int i = from; i <= to; ++i) all.push_back(i);
    return all;
}

// A band covers ten levels. Level 27 is the seventh of the third band, so it enables arena 2 and
// soldiers 20 to 26; level 10 fills its band and level 11 starts the next with soldier 10 alone.
// Levels 0 and 51 lie outside the bands and enable no soldier.
TEST_F(SoldierLevels, ALevelEnablesItsBandsArenaAndItsFirstSoldiers) {
    struct Case {
        int level;
        std::vector<int> soldiers;
        int arena;  ///< -1: as the scene has them
    };
    // Each level is a fresh scene: one world a case.
    for (const Case& each : {Case{1, {0}, 0}, Case{10, range(0, 9), 0}, Case{11, {10}, 1}, Case{27, range(20, 26), 2},
                             Case{50, range(40, 49), 4}, Case{0, {}, -1}, Case{51, {}, -1}}) {
        SCOPED_TRACE(each.level);
        fresh();
        build(each.level, 50);
        EXPECT_EQ(activeSoldiers(), each.soldiers);
        EXPECT_EQ(game->TotalEnemies, static_cast<int>(each.soldiers.size()));
        // An arena of -1 ends the loop at once, so for those levels nothing is asked of the
        // arenas.
        for (int band = 0; band < 5 && each.arena >= 0; ++band) {
            EXPECT_EQ(game->Mission[static_cast<std::size_t>(band)]->active(), band == each.arena);
        }
    }
}

// Level 12 with 12 reached raises the stored value to 13, while replaying level 7 leaves it at 12.
// Level 50 has no successor, so the value stays and the next button is hidden.
TEST_F(SoldierLevels, CompletingOpensTheNextLevelOnlyFromTheHighestOne) {
    struct Case {
        int level, reached, after;
        bool nextShown;
    };
    for (const Case& each : {Case{12, 12, 13, true}, Case{7, 12, 12, true}, Case{50, 50, 50, false}}) {
        SCOPED_TRACE(each.level);
        fresh();
        build(each.level, each.reached);
        for (int i : activeSoldiers()) soldier(i).EnemyHit();
        // The complete panel follows the last death by a second, so checking right after the hits
        // would be too early.
        wait(1.1s);
        EXPECT_TRUE(game->LevelCompletePanel->active());
        EXPECT_EQ(prefs().getInt(keys::missionCheck), each.after);
        EXPECT_EQ(game->NextBtn->active(), each.nextShown);
        EXPECT_EQ(world.time().scale, 0);
    }
}

TEST_F(SoldierLevels, TheFirstStartOfLevelOneOpensIt) {
    build(1, 0);
    EXPECT_EQ(prefs().getInt(keys::missionCheck), 1);
}

// The text reads 21 less the seconds gone: 20 after one, 2 after nineteen, and 1 after twenty,
// when the level ends. It therefore stops at 1 and does not show 0.
TEST_F(SoldierLevels, TheClockCountsDownFromItsValueAndEndsTheLevelWithoutTellingTheSoldiers) {
    build(1, 1);
    wait(1s);
    EXPECT_EQ(game->TimerText->text, "20");
    wait(18s);
    EXPECT_EQ(game->TimerText->text, "2");
    // Set by hand, without an alert, to see whether the end clears it. Running out of time leaves
    // it alone, whereas the player's death clears it.
    soldier(0).FollowPlayer = true;
    EXPECT_FALSE(game->GameOverPanel->active());
    wait(1.05s);
    EXPECT_EQ(game->TimerText->text, "1");
    EXPECT_TRUE(game->GameOverPanel->active());
    EXPECT_TRUE(soldier(0).FollowPlayer);
}

TEST_F(SoldierLevels, ALevelEndsOnceByWhicheverComesFirst) {
    // The last soldier dies, and the player dies during the second before the complete panel.
    build(1, 1);
    soldier(0).EnemyHit();
    // Here 0, and further down -5, both count as the player's death, so the argument acts as the
    // health left and not as the damage done.
    game->Handledamege(0);
    wait(1.1s);
    EXPECT_TRUE(game->LevelCompletePanel->active());
    EXPECT_FALSE(game->GameOverPanel->active());
    // The win was settled by the last soldier's death, so the next level is opened although the
    // player died before the panel appeared.
    EXPECT_EQ(prefs().getInt(keys::missionCheck), 2);

    // The player dies first: a soldier's death after it opens nothing.
    fresh();
    build(2, 2);
    game->Handledamege(-5);
    soldier(0).EnemyHit();
    soldier(1).EnemyHit();
    wait(1.1s);
    EXPECT_TRUE(game->GameOverPanel->active());
    EXPECT_FALSE(game->LevelCompletePanel->active());
    EXPECT_EQ(prefs().getInt(keys::missionCheck), 2);
}

TEST_F(SoldierLevels, ThePlayersDeathStopsTheClockAndStandsTheSoldiersDown) {
    build(3, 3);
    soldier(0).FollowPlayer = true;
    game->Handledamege(0);
    EXPECT_TRUE(game->GameOverPanel->active());
    EXPECT_FALSE(soldier(0).FollowPlayer);
    const std::string shown = game->TimerText->text;
    // Forces time to run again; with the scale at zero, the unchanged text would not show that the
    // level's own clock has stopped.
    world.time().scale = 1;
    wait(3s);
    EXPECT_EQ(game->TimerText->text, shown);
}

TEST_F(SoldierLevels, TheDeadAreCountedOnceAndNeitherAlertNorFire) {
    build(3, 3);
    soldier(0).EnemyHit();
    soldier(0).EnemyHit();
    // Three soldiers less one is 2; had the second hit on the same body counted, it would be 1.
    EXPECT_EQ(game->CurrentEnemies, 2);
    const int before = rounds();
    soldier(0).AlertEnemy();
    soldier(0).FireBullet();
    EXPECT_FALSE(soldier(0).FollowPlayer);
    EXPECT_EQ(rounds(), before);
}

TEST_F(SoldierLevels, AnAlertCostsAShotWhileTheLevelRunsAndNoneWhenPausedOrEnded) {
    build(2, 2);
    soldier(0).AlertEnemy();
    EXPECT_TRUE(soldier(0).FollowPlayer);
    EXPECT_EQ(rounds(), 1);

    PauseGame& exits = world.create("Panels").add<PauseGame>();
    step();
    exits.PGame();
    soldier(1).AlertEnemy();
    EXPECT_EQ(rounds(), 1);
    // Resumes first, so that the shot refused below is refused because the level is over and not
    // because it is paused.
    exits.RGame();
    game->OnGameOver();
    soldier(1).FireBullet();
    EXPECT_EQ(rounds(), 1);
}

// Sorts each round by which of three points it flies at and compares the shares with 50, 15 and 35
// percent. With 2000 shots the tolerances are more than three and a half standard deviations wide,
// so chance alone seldom fails the test.
TEST_F(SoldierLevels, AShotAimsAtTheHitPointOrMissesItByOneOfTwoOffsets) {
    build(1, 1, {0, 0, 40});
    int direct = 0, near = 0, wide = 0;
    const Vec3 aim = world.findWithTag(tags::hit)->position();
    constexpr int shots = 2000;
    for (int i = 0; i < shots; ++i) {
        soldier(0).FireBullet();
        const std::vector<Ref<Object>> all = world.allNamed("Round(Clone)");
        // Relies on allNamed listing objects in the order they were made, so that the last one is
        // the round just fired.
        const Object& round = *all.back();
        const Vec3 way = glm::normalize(round.forward());
        const auto pointsAt = [&](Vec3 point) {
            // The threshold is about a quarter of a degree. From 40 units the smaller offset
            // already turns the shot by about 1.4 degrees, so a round cannot match two of the
            // points.
            return glm::dot(way, glm::normalize(point - round.position())) > 0.99999f;
        };
        direct += pointsAt(aim);
        near += pointsAt(aim + Vec3{1, 0, 1});
        wide += pointsAt(aim + Vec3{-2, 0, -2});
        if (i % 100 == 99) step();
    }
    // The three classes do not overlap, so this sum shows that no shot went anywhere else.
    EXPECT_EQ(direct + near + wide, shots);
    EXPECT_NEAR(direct / double(shots), 0.5, 0.04);
    EXPECT_NEAR(near / double(shots), 0.15, 0.03);
    EXPECT_NEAR(wide / double(shots), 0.35, 0.04);
}

TEST_F(SoldierLevels, TheSightRayAlertsInEveryFrameAndTheOnceKindIsThenGone) {
    build(1, 1);
    soldier(0).object().setEuler({0, 180, 0});  // facing the player
    Object& eyes = soldier(0).object().addChild("Eyes", {0, 1.2f, 0});
    eyes.add<DetectAndAlert>();
    step(2);
    const int early = rounds();
    step(5);
    // One alert a frame, and each alert costs a round: five steps, five rounds.
    EXPECT_EQ(rounds() - early, 5);

    // The player steps out of the second kind's ray; the soldier, no longer alerted, keeps facing the target.
    world.findWithTag(tags::player)->setPosition({30, 0, 0});
    soldier(0).FollowPlayer = false;
    Object& target = world.create("Target").setTag(tags::terrorist);
    target.setPosition({0, 1, -30});
    target.add<BoxCollider>(Vec3{2});
    Object& second = soldier(0).object().addChild("Second Eyes", {0, 1, 0});
    second.add<DetectAndAlert1>();
    // The first kind would go on alerting in each frame it sees its mark, and its rounds would mix
    // with the single one expected below.
    eyes.setActive(false);
    const int before = rounds();
    step(3);
    // Three frames bring one round, because the second kind removes its own object after its first
    // alert.
    EXPECT_EQ(rounds() - before, 1);
    EXPECT_FALSE(world.find("Second Eyes"));
}

/// The sound switch and the exits, across the menu and the play scene.
TEST_F(SoldierLevels, TheSoundChoiceAloneDecidesAndHomeLeavesTheClockAndListenerRunning) {
    Audio& audio = world.service<Audio>();
    world.build([](World& w) { w.create("Menu").add<levelSelection>(); });
    step();
    levelSelection& menu = *world.all<levelSelection>().front();
    menu.SoundOf();
    EXPECT_EQ(audio.volume(), 0);
    // Switching the sound off lowers the volume and does not pause the listener; the pause belongs
    // to PGame.
    EXPECT_FALSE(audio.paused());

    // The play scene starts and pauses: silence throughout, and sound again when switched on in the menu.
    fresh();
    build(1, 1);
    PauseGame& exits = world.create("Panels").add<PauseGame>();
    step();
    EXPECT_EQ(audio.volume(), 0);
    exits.PGame();
    EXPECT_TRUE(audio.paused());
    exits.Home();
    step();
    EXPECT_EQ(world.sceneName(), scenes::loading);
    EXPECT_EQ(world.time().scale, 1);
    EXPECT_FALSE(audio.paused());
    // Leaving by Home puts the volume back to 1 although the stored choice is still off. The next
    // menu applies that choice when it starts, hence the 0 below.
    EXPECT_EQ(audio.volume(), 1);

    world.build([](World& w) { w.create("Menu").add<levelSelection>(); });
    step();
    EXPECT_EQ(audio.volume(), 0);
    world.all<levelSelection>().front()->SoundOnn();
    EXPECT_EQ(audio.volume(), 1);
    EXPECT_EQ(prefs().getInt(keys::soundCheck), 1);
}

// With 11 reached, the level buttons 0 to 10 open. Level 11 is the first of the second band, so
// band buttons 0 and 1 open with them.
TEST_F(SoldierLevels, TheMenuOpensTheBandsAndLevelsThatWereReached) {
    prefs().set(keys::missionCheck, 11);
    levelSelection* menu = nullptr;
    world.build([&](World& w) {
        menu = &w.create("Menu").add<levelSelection>();
        for (int i = 0; i < 50; ++i) {
            Button& button = w.create("Level").add<Button>();
            // Only the first button starts out usable, so the others found usable later were
            // opened by the menu.
            button.interactable = i == 0;
            menu->b.emplace_back(button);
        }
        for (int i = 0; i < 5; ++i) {
            Button& button = w.create("Band").add<Button>();
            button.interactable = i == 0;
            menu->mis.emplace_back(button);
        }
    });
    step();
    for (int j = 0; j < 50; ++j) EXPECT_EQ(menu->b[static_cast<std::size_t>(j)]->interactable, j <= 10) << j;
    for (int j = 0; j < 5; ++j) EXPECT_EQ(menu->mis[static_cast<std::size_t>(j)]->interactable, j <= 1) << j;
}

}  // namespace
}  // namespace vx
