/*
 * Drives Playthrough through scripts and through its monkey, and checks what it prints, where it
 * stops and how it words a failure. The scripted cases add two small scenes of their own, hand a
 * text to `play`, which parses it and runs it to its end, then look at the world or the output
 * stream. The frame numbers they expect rest on sixty frames to a second, with one more for the
 * load. The last case only asks which scenes the seeds choose.
 */
#include "playtest/playthrough.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/scene/component.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/scenes.h"

namespace vx::playtest {
namespace {

/// Fails in its frame handler once the scene has run a second and a half.
struct FailsLater : Component {
    void frame() override {
        // The limit lies between two frames, so rounding cannot move the fault: 90 frames give
        // 1.500 s and 91 give 1.517 s. With the load's own frame before them that makes frame 92,
        // the number the failure case expects.
        if (time().sinceLoad() > 1.51) throw std::out_of_range("index 3 of 2 in \"Spawner\"");
    }
};

/// A scene that fails after a while, and a menu with one button that counts its presses in the save.
void addScenes(Playthrough& game) {
    game.world().addScene("Yard", [](World& world) { world.create("Spawner").add<FailsLater>(); });
    game.world().addScene("Menu", [](World& world) {
        Canvas& canvas = world.create("Canvas").add<Canvas>();
        RectTransform& rect = addElement(canvas.object(), "Play Button").place({0.5f, 0.5f}, {0, 0}, {300, 100});
        rect.object().add<ImageView>();
        rect.object().add<Button>().onClick.connect([&world] { world.service<Preferences>().add("presses", 1); });
        addElement(rect.object(), "Label").stretch({}).object().add<Text>().text = "PLAY";
    });
}

void play(Playthrough& game, const std::string& text) {
    std::istringstream in(text);
    game.run(readScript(in, "test", Playthrough::commands()));
}

TEST(Playthrough, LoadOpensTheSceneAndWaitRunsRealSeconds) {
    std::ostringstream out;
    Playthrough game{{.seed = 7}, out};
    addScenes(game);
    play(game, "load \"Yard\"\nwait 0.5\n");
    EXPECT_EQ(game.world().sceneName(), "Yard");
    EXPECT_NEAR(game.world().time().frame(), 31, 1);
    EXPECT_TRUE(game.world().quitRequested()) << "a run ends as a player closing the game";
}

TEST(Playthrough, TapsAVisibleControlAndReadsTheSaveAndTheScreen) {
    std::ostringstream out;
    Playthrough game{{.seed = 7}, out};
    addScenes(game);
    // Each tap adds one to the 40 set beforehand, giving 42: the first finds the button by its
    // label, the second by its object's name. `screen` then prints the scene's name ahead of the
    // text on show.
    play(game, "set presses 40\nload \"Menu\"\nwait 0.1\ntap \"PLAY\"\ntap \"Play Button\"\nget presses\nscreen\n");
    EXPECT_EQ(out.str(), "presses=42\nMenu\nPLAY\n");
}

TEST(Playthrough, FailsNamingTheFrameTheLineAndTheFault) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The frame is the one reached at the fault: one for the load and six for 0.1 s make 7, while
    // the same wait without a load makes 6. A load out of place is found in playing, not in
    // reading, so the wait before it has already run.
    const Case cases[] = {
        {"load \"Yard\"\nwait 0.5\nwait 2",
         "frame 92, line 3 (wait): 1 handler error, the last in \"Spawner\": index 3 of 2 in \"Spawner\""},
        {"load \"Nowhere\"", "frame 0, line 1 (load): there is no scene \"Nowhere\""},
        {"load \"Menu\"\nwait 0.1\ntap \"QUIT\"", "frame 7, line 3 (tap): there is no visible control \"QUIT\""},
        {"key Caps Lock", "frame 0, line 1 (key): the game gives no meaning to the key \"Caps Lock\""},
        {"wait 0.1\nload \"Yard\"",
         "frame 6, line 2 (load): load opens the first scene, so it comes before every command but set"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.script);
        std::ostringstream out;
        Playthrough game{{.seed = 7}, out};
        addScenes(game);
        try {
            play(game, each.script);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& error) {
            EXPECT_EQ(std::string(error.what()), each.failure);
        }
    }
}

TEST(Playthrough, TheMonkeyPlaysForItsMinutesAndStopsAtAFault) {
    std::ostringstream out;
    Playthrough calm{{.seed = 3}, out};
    // The argument is in minutes, so 0.1 asks for 6 s of game time.
    calm.monkey(0.1);
    EXPECT_GE(calm.world().time().now(), 6);
    EXPECT_TRUE(calm.world().quitRequested());

    Playthrough troubled{{.seed = 3}, out};
    Object& spawner = troubled.world().create("Spawner");
    spawner.add<FailsLater>();
    spawner.makePersistent();  // the game's own first scene replaces the one it was made in
    try {
        troubled.monkey(1);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& error) {
        EXPECT_NE(std::string(error.what()).find("index 3 of 2"), std::string::npos) << error.what();
        EXPECT_LT(troubled.world().time().now(), 2) << "it stops at the fault";
    }
}

TEST(Playthrough, TheMonkeysOfNineSeedsStartInEveryScene) {
    // CI's monkeys play seeds 0 to 8: between them they must start in every scene but the loading screen.
    std::set<std::string> started;
    // The set drops repeats, so nine seeds reach nine different scenes at the most; a longer list,
    // loading aside, cannot pass with them.
    for (std::uint64_t seed = 0; seed < 9; ++seed) started.insert(monkeyScene(seed));
    for (const GameScene& each : gameScenes()) {
        if (each.name != scenes::loading) {
            EXPECT_TRUE(started.contains(std::string(each.name))) << each.name;
        }
    }
}

}  // namespace
}  // namespace vx::playtest
