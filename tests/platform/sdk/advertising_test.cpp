/*
 * Drives the local Advertising service through load, show, hide and close, and checks what is on
 * the screen, whether the game is held and which notices arrive. The fixture builds a canvas with
 * one button, since a banner appears only on a screen that has controls and only where it covers
 * none. Loading and placing take frames, so the checks wait for them with settle().
 */
#include "platform/sdk/advertising.h"

#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/theme.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// The desktop's own advertisements over a game canvas with one button in its lower left corner.
class LocalAdvertisingTest : public WorldTest {
protected:
    LocalAdvertisingTest() {
        world.build([this](World& w) {
            // Must be set before button() runs, which adds its element to this canvas.
            canvas = &w.create("Game Canvas");
            canvas->add<Canvas>();
            play = &button("Play", {0, 1}, {20, -20});
        });
        ads.listen([this](const AdNotice& notice) { notices.push_back(notice.event); });
        step();
    }

    Object& button(std::string_view name, Vec2 anchor, Vec2 at) {
        RectTransform& rect = addElement(*canvas, name).place(anchor, at, {200, 80});
        theme::makeButton(rect, name);
        return rect.object();
    }
    bool shown(std::string_view name) {
        const Ref<Object> found = world.find(name);
        // A name that is not found and an inactive object both count as not shown.
        return found && found->activeInScene();
    }
    /// Long enough for a load to answer and for the small ones to be placed again.
    void settle() { step(45); }

    // Bound before the constructor's body runs, which already registers a listener on it.
    Advertising& ads = world.provide<Advertising>(Advertising::local(world));
    Object* canvas = nullptr;
    Object* play = nullptr;
    std::vector<AdEvent> notices;
};

TEST_F(LocalAdvertisingTest, ABannerShowsOnceLoadedAndKeepsOffTheControlsAndOffAScreenWithoutAny) {
    ads.load(AdFormat::Banner, "banner");
    ads.show(AdFormat::Banner, "banner");
    step(5);
    EXPECT_FALSE(shown("Banner")) << "not before it has loaded";
    settle();
    EXPECT_TRUE(shown("Banner"));

    // Sits at the middle of the top edge, in the banner's way, unlike the button in the lower left
    // corner.
    Object& topButton = button("Top", {0.5f, 0}, {0, 10});
    settle();
    EXPECT_FALSE(shown("Banner")) << "it would cover a button";
    topButton.destroy();
    settle();
    EXPECT_TRUE(shown("Banner"));

    play->setActive(false);
    settle();
    EXPECT_FALSE(shown("Banner")) << "a screen with no control is one that the player watches";
    play->setActive(true);
    settle();
    EXPECT_TRUE(shown("Banner"));

    ads.hide(AdFormat::Banner, "banner");
    settle();
    EXPECT_FALSE(shown("Banner"));
}

TEST_F(LocalAdvertisingTest, AFullScreenOneHoldsTheGameUntilClosedAndIsUsedUpByShowing) {
    ads.show(AdFormat::Interstitial, "interstitial");
    step();
    EXPECT_EQ(notices, std::vector{AdEvent::DisplayFailed}) << "nothing has loaded yet";
    // Drops the failure, so that the last comparison covers only the page that did load.
    notices.clear();

    ads.load(AdFormat::Interstitial, "interstitial");
    settle();
    ASSERT_TRUE(ads.ready(AdFormat::Interstitial, "interstitial"));
    ads.show(AdFormat::Interstitial, "interstitial");
    step();
    EXPECT_TRUE(world.held());
    EXPECT_TRUE(shown("Advertisement page"));
    EXPECT_FALSE(ads.ready(AdFormat::Interstitial, "interstitial")) << "used up";
    tap("Close");
    EXPECT_FALSE(world.held());
    EXPECT_FALSE(shown("Advertisement page"));
    EXPECT_EQ(notices, (std::vector{AdEvent::Loaded, AdEvent::Displayed, AdEvent::Revenue, AdEvent::Hidden}));
}

}  // namespace
}  // namespace vx
