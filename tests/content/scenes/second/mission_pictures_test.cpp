#include <cstdlib>
#include <filesystem>
#include <optional>

#include "campaigns/second/result_screen.h"
#include "content/scenes/second/second_endings.h"
#include "content/scenes/second/second_scene.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {
namespace {

struct Shot {
    int mission;  ///< 0-based
    Vec2 size;
};

/// A mission of the second campaign played as a player plays it: the opening view, the scope on the first of those
/// who must fall, the shot with its bullet camera, and the canvas that ends it. The canvas's texts are checked for
/// being cut short or leaving the screen; with VEXMOOR_SHOTS=<dir> each moment is drawn in a hidden window and kept.
class MissionPictures : public WorldTest, public testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.service<Preferences>().set(keys::tutorial, 1);
        world.service<Preferences>().set(keys::levelNum, GetParam().mission);
        world.addScene("main_scene", &second::buildSecondScene);
        world.addScene("Menu Scene", [](World&) {});
        if (const char* folder = std::getenv("VEXMOOR_SHOTS")) {
            try {
                device.emplace(WindowOptions{.size = GetParam().size, .hidden = true});
                renderer.emplace(*device);
                folder_ = folder;
            } catch (const GraphicsError& error) {
                GTEST_SKIP() << error.what();
            }
        }
        world.service<Display>().setSize(device ? device->drawableSize() : GetParam().size);
    }
    void TearDown() override {
        renderer.reset();
        device.reset();
        WorldTest::TearDown();
    }

    void picture(std::string_view moment) {
        if (!renderer) return;
        renderer->draw(world, world.service<Ui>().drawList());
        const Shot& shot = GetParam();
        savePng(device->readPixels(),
                std::filesystem::path(folder_) / fmt::format("mission-{:02}-{}x{}-{}.png", shot.mission + 1,
                                                             static_cast<int>(shot.size.x),
                                                             static_cast<int>(shot.size.y), moment));
    }
    /// Turns the player to look at `person`'s head, as a rotation given from outside, which the look takes over.
    void lookAt(std::string_view person) {
        const Ref<Object> found = world.find(person);
        ASSERT_TRUE(found) << person;
        const Ref<Object> head = found->descendantNamed("Head Zone");
        const Vec3 point = head ? head->position() : found->position() + Vec3{0, 1.6f, 0};
        Object& player = *world.findWithTag(tags::player);
        Object& eye = *world.find(objects::fpsCamera);
        player.setRotation(lookRotation(point - eye.position()));
        eye.setLocalEuler({});
        step(2);
    }
    level_failed_complete& screen() { return *world.all<level_failed_complete>().front(); }

    std::optional<GraphicsDevice> device;
    std::optional<Renderer> renderer;

private:
    std::string folder_;
};

TEST_P(MissionPictures, FromTheOpeningViewToTheCanvas) {
    const Ending& ending = endings[GetParam().mission];
    world.loadScene("main_scene");
    step();
    Ui& ui = world.service<Ui>();
    if (until([&ui] { return ui.findControl("GOT IT").has_value(); }, 4s)) tap("GOT IT");
    if (until([&ui] { return ui.findControl("Slide Track").has_value(); }, 4s)) tap("Slide Track");
    ASSERT_TRUE(until([this] { return world.time().scale == 1 && world.find("Player")->activeInScene(); }, 12s));
    wait(1s);
    picture("open");

    wait(ending.win.before);
    const std::string_view target = ending.win.fall.front();
    lookAt(target);
    tap("Scope Button");
    wait(1.5s);
    lookAt(target);
    picture("scope");
    tap("Fire Button");
    wait(0.4s);
    picture("bullet");
    wait(5s);
    // The others who must fall go as the first did, for the canvas; the pictures are of the first shot.
    for (std::size_t i = 1; i < ending.win.fall.size(); ++i) {
        if (const Ref<Object> other = world.find(ending.win.fall[i])) other->destroy();
        step();
    }
    ASSERT_TRUE(until([this] { return screen().ended(); }, 75s)) << "no canvas after the shot";
    wait(1.5s);
    picture("canvas");

    const Ref<Object> shown =
        screen().complete_canvas->activeInScene() ? screen().complete_canvas : screen().failed_canvas;
    ASSERT_TRUE(shown && shown->activeInScene());
    const Vec2 size = world.service<Display>().size();
    for (const Ref<Text>& text : shown->allInChildren<Text>()) {
        if (!text->object().activeInScene() || text->text.empty()) continue;
        EXPECT_TRUE(text->layout().fits) << "\"" << text->text << "\" is cut short";
        for (const GlyphQuad& glyph : text->layout().glyphs) {
            EXPECT_TRUE(glyph.rect.origin.x >= 0 && glyph.rect.end().x <= size.x) << "\"" << text->text << "\"";
        }
    }
}

std::vector<Shot> shots() {
    std::vector<Shot> all;
    for (int mission = 0; mission < 22; ++mission) all.push_back({mission, {1280, 720}});
    // The narrowest and the widest screens, on a day mission, a night one and the one with the opening view.
    for (const int mission : {0, 2, 13}) {
        all.push_back({mission, {1024, 768}});
        all.push_back({mission, {2400, 1080}});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionPictures, testing::ValuesIn(shots()),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return fmt::format("Mission{}At{}x{}", info.param.mission + 1,
                                                static_cast<int>(info.param.size.x),
                                                static_cast<int>(info.param.size.y));
                         });

}  // namespace
}  // namespace vx
