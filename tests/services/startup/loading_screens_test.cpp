#include "services/startup/loading_screens.h"

#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/scenes/start_scenes.h"
#include "support/world_test.h"

namespace vx {
namespace {

TEST(LoadingScreens, QualityFollowsMemory) {
    // The upper limits belong to the lower step: 1024 still gives 0 and 4096 still gives 2, while
    // one more moves up.
    for (const auto& [memory, quality] : {std::pair{1024, 0}, {1025, 1}, {4096, 2}, {4097, 3}}) {
        EXPECT_EQ(qualityForMemory(memory), quality) << memory;
    }
}

class SplashTest : public WorldTest {};

TEST_F(SplashTest, TheSplashFillsForAboutEightSecondsThenOpensTheMenuOnce) {
    int menus = 0;
    world.addScene("Splash", buildSplashScene);
    world.addScene("Menu Scene", [&menus](World& w) {
        ++menus;
        w.create("Menu");
    });
    world.loadScene(0);
    step(2);
    EXPECT_FALSE(log::enabled()) << "the release's log is off";
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(world.service<Preferences>().getInt(keys::dailyRewardCanvas, -1), 0);
    wait(8s);
    EXPECT_EQ(world.sceneName(), "Splash");
    ASSERT_TRUE(waitUntil([&] { return world.sceneName() == "Menu Scene"; }, 2s));
    // Waits on after the menu has opened, so that a second load would show in the count.
    wait(3s);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(world.find("Services")) << "the services outlive the splash";
}

TEST_F(SplashTest, TheFixedBarHoldsTheNextSceneBackUntilItIsFull) {
    // Filled in when the scene is built, so it and `text` can be used only after loadScene().
    // Nothing reads it once the menu has replaced the scene.
    SceneLoader* loader = nullptr;
    world.addScene("Loading", [&loader](World& w) {
        Object& screen = w.create("Loading Screen");
        loader = &screen.add<SceneLoader>();
        loader->loadingImage = Ref(screen.add<ImageView>());
        loader->loadingText = Ref(w.create("Percent").add<Text>());
    });
    world.addScene("Menu Scene", [](World& w) { w.create("Menu"); });
    world.loadScene(0);
    const auto text = [&loader] { return loader->loadingText->text; };
    // The bar takes 10 s: 5 s shows one half, and 4.9 s more stops just short of full.
    wait(5s);
    EXPECT_EQ(text(), "50%");
    EXPECT_NEAR(loader->loadingImage->fillAmount(), 0.5f, 0.01f);
    wait(4.9s);
    EXPECT_EQ(world.sceneName(), "Loading") << "the menu is held back while the bar fills";
    ASSERT_TRUE(waitUntil([&] { return world.sceneName() == "Menu Scene"; }, 1s));
}

}  // namespace
}  // namespace vx
