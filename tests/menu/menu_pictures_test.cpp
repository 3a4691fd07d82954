#include "content/scenes/menu/menu_scene.h"
#include "menu/main_menu.h"
#include "platform/render/drawing_test.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"

namespace vx {
namespace {

/// The title screen as a player first sees it, drawn at the three shapes of screen the menu is laid out for; the
/// pictures are kept for a person to look at when VEXMOOR_SHOTS names a folder.
class MenuPictureTest : public DrawingTest, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        windowSize = GetParam();
        DrawingTest::SetUp();
    }
};

TEST_P(MenuPictureTest, TheTitleScreenDrawsTheRifleAndItsControls) {
    world.service<Preferences>().set(keys::firstTime, 1);
    world.addScene("Menu Scene", buildMenuScene);
    world.loadScene(0);
    step(3);
    Ui& ui = world.service<Ui>();
    step();
    const Image picture = drawn(ui.drawList());
    keep(picture, fmt::format("menu-{}x{}.png", static_cast<int>(windowSize.x), static_cast<int>(windowSize.y)));
    // The amber play button stands on the left, over the darkened side of the showroom.
    ASSERT_TRUE(ui.findControl("PLAY"));
    const Vec2 play = ui.findControl("PLAY")->rect.centre();
    const auto colour = rgbAt(picture, static_cast<int>(play.x), static_cast<int>(play.y));
    EXPECT_GT(colour[0], 200);
    EXPECT_GT(colour[1], 130);
    EXPECT_LT(colour[2], 90);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuPictureTest, testing::Values(Vec2{1280, 720}, Vec2{1600, 1200}, Vec2{2560, 1080}));

}  // namespace
}  // namespace vx
