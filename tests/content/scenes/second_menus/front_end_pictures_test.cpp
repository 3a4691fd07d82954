#include <optional>

#include "campaigns/second/carousel_menu.h"
#include "campaigns/second/panel_menu.h"
#include "content/scenes/second_menus/front_ends.h"
#include "platform/render/drawing_test.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "support/text_checks.h"

namespace vx {
namespace {

/// A label on a button that is switched off beneath the one that takes its place, as the rifle's price covers its
/// "play with it" until it is bought.
bool onADisabledButton(const Object& object) {
    for (const Object* up = &object; up; up = up->parent()) {
        if (const Ref<Button> button = up->find<Button>()) return !button->interactable;
    }
    return false;
}

/// Each screen of the second campaign's two front ends, reached as a player reaches it, drawn at the shapes of screen
/// that the game is laid out for: 16:9, 4:3 and a phone's 20:9. Every text shown is checked for being cut short,
/// leaving the screen or running into another, and each picture is kept for a person when VEXMOOR_SHOTS names a folder.
class FrontEndPictures : public DrawingTest, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        windowSize = GetParam();
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        world.provide<LinkOpener>(std::make_unique<LinkOpener>([](const std::string&) { return true; }));
        world.service<Preferences>().set(keys::coins, 12500);
        world.addScene("Menu Scene", [](World&) {});
        world.addScene("Operations", &second_menus::buildPanelMenu);
        world.addScene("Case Files", &second_menus::buildCarouselMenu);
        world.addScene("main_scene", [](World&) {});
    }

    /// Draws the screen, keeps it as `name`, and checks the texts under the object named `root`: the screen or the
    /// dialog in front, since a dialog's dimmed backdrop covers the texts of the screen behind it.
    void look(std::string_view name, std::string_view root) {
        SCOPED_TRACE(name);
        const Ref<Object> front = world.find(root);
        ASSERT_TRUE(front) << root << " is not shown";
        const Image picture = drawn(world.service<Ui>().drawList());
        keep(picture,
             fmt::format("second-{}x{}-{}.png", static_cast<int>(windowSize.x), static_cast<int>(windowSize.y), name));
        expectTextsClear(world, *front, onADisabledButton);
    }
};

TEST_P(FrontEndPictures, TheMenuOfPanelsLooksFinished) {
    world.loadScene("Operations");
    step(3);
    look("panel-gift", "Gift");
    press("COLLECT");
    look("panel-main", "Panel Canvas");
    press("RIFLES");
    wait(1s);
    look("panel-rifle", "Panel Canvas");
    press("Next Rifle");
    wait(1s);
    look("panel-rifle-for-sale", "Panel Canvas");
    press("ARMOURY");
    look("panel-armoury", "Panel Canvas");
    press("Back");
    press("Back");
    press("MISSIONS");
    look("panel-missions", "Panel Canvas");
    world.loadScene("Operations");  // back on the main screen, the gift given
    step(3);
    press("SHOP");
    look("panel-shop", "Panel Canvas");
    press("Back");
    press("Settings");
    look("panel-settings", "Settings");
    press("CLOSE");
    press("More Games");
    look("panel-more-games", "More Games");
    press("NOT NOW");
    press("MISSIONS");
    press("Mission 1");
    look("panel-loading", "Loading");
}

TEST_P(FrontEndPictures, TheCarouselLooksFinished) {
    world.loadScene("Case Files");
    step(3);
    look("carousel-start", "Carousel Canvas");
    press("RIFLES");
    wait(2.5s);
    look("carousel-rifles", "Carousel Canvas");
    for (const char* kind : {"SCOPE", "MUZZLE", "MAGAZINE", "AMMO"}) {
        press(kind);
        wait(1.5s);
        look(fmt::format("carousel-{}", kind), "Carousel Canvas");
        press("Done");
    }
    press("TO MISSIONS");
    wait(2.5s);
    look("carousel-files", "Carousel Canvas");
    press("Next Mission");
    look("carousel-file-locked", "Carousel Canvas");
    press("Back");
    wait(0.5s);
    press("Quit");
    look("carousel-quit", "Quit");
    press("STAY");
    press("MISSIONS");
    wait(2.5s);
    press("Previous Mission");
    press("START");
    look("carousel-loading", "Loading");
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrontEndPictures, testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return fmt::format("{}x{}", static_cast<int>(info.param.x),
                                                static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace vx
