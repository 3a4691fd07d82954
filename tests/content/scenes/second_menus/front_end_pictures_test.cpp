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

namespace vx {
namespace {

/// The letters of a shown text, as one box in window pixels; empty for a text with nothing on the screen.
std::optional<Rect> inkOf(const Text& text) {
    const TextLayout& layout = text.layout();
    if (layout.glyphs.empty()) return std::nullopt;
    Vec2 low = layout.glyphs.front().rect.origin, high = low;
    for (const GlyphQuad& glyph : layout.glyphs) {
        low = glm::min(low, glyph.rect.origin);
        high = glm::max(high, glyph.rect.origin + glyph.rect.size);
    }
    return Rect{low, high - low};
}

bool within(const Object& object, const Object& root) {
    for (const Object* up = &object; up; up = up->parent())
        if (up == &root) return true;
    return false;
}

/// A label on a button that is switched off beneath the one that takes its place, as the rifle's price covers its
/// "play with it" until it is bought.
bool onADisabledButton(const Object& object) {
    for (const Object* up = &object; up; up = up->parent()) {
        if (const Ref<Button> button = up->find<Button>()) return !button->interactable;
    }
    return false;
}

bool overlap(const Rect& a, const Rect& b, float slack) {
    return a.origin.x + slack < b.end().x && b.origin.x + slack < a.end().x && a.origin.y + slack < b.end().y &&
           b.origin.y + slack < a.end().y;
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

    void press(std::string_view name) {
        const Ref<Object> found = world.find(name);
        ASSERT_TRUE(found) << name;
        Button& button = found->get<Button>();
        ASSERT_TRUE(button.usable()) << name << " cannot be pressed";
        button.onClick();
        step();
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
        struct Shown {
            const Text* text;
            Rect ink;
        };
        std::vector<Shown> shown;
        const Vec2 screen = world.service<Display>().size();
        for (const Ref<Text>& text : world.all<Text>()) {
            if (!text->object().activeInScene() || !text->enabled() || text->text.empty()) continue;
            if (!within(text->object(), *front) || onADisabledButton(text->object())) continue;
            const std::optional<Rect> ink = inkOf(*text);
            if (!ink) continue;
            EXPECT_TRUE(text->layout().fits) << "\"" << text->text << "\" is cut short";
            EXPECT_TRUE(ink->origin.x >= 0 && ink->origin.y >= 0 && ink->end().x <= screen.x &&
                        ink->end().y <= screen.y)
                << "\"" << text->text << "\" leaves the screen";
            for (const Shown& other : shown) {
                EXPECT_FALSE(overlap(other.ink, *ink, 1))
                    << "\"" << other.text->text << "\" runs into \"" << text->text << "\"";
            }
            shown.push_back({&*text, *ink});
        }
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
