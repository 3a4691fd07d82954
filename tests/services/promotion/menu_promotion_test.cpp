/*
 * Presses the menu's buttons as a player would and compares the links that open with those in the
 * settings, and the pictures on show with the promotion data. Links gather in `opened`, which the
 * fixture's base supplies, and pressed() turns them into one answer per press. The title tile
 * changes with time, so its test moves the clock between checks; the two dialogs are opened from
 * their own buttons before anything inside them is pressed.
 */
#include "menu/menu_fixture.h"
#include "platform/sdk/clipboard.h"
#include "platform/sdk/promotion_art.h"
#include "platform/storage/settings.h"
#include "platform/ui/graphics.h"

namespace vx {
namespace {

/// The promoted games, and sharing and feedback, where the menu places them.
class MenuPromotionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Set ahead of open(), so that the menu already finds the flag in the save when it comes
        // up.
        save().set(keys::firstTime, 1);
        open();
    }
    const Settings& settings() { return world.service<Settings>(); }
    // Gives the last link opened by this press, or an empty string when none was. Without the
    // clear, a button that opens nothing would appear to repeat the link of the press before it.
    std::string pressed(std::string_view name) {
        opened.clear();
        press(name);
        return opened.empty() ? "" : opened.back();
    }
    const TexturePtr& shownOn(std::string_view name) { return world.find(name)->get<ImageView>().texture; }
};

TEST_F(MenuPromotionTest, TheTitleTileOpensTheGameItShowsAsItChanges) {
    ASSERT_TRUE(shown(world.find("Our Games")));
    // The third entry repeats the first, which checks that the tile comes round again after its
    // last game.
    for (const PromotedGame game : {PromotedGame::Orrin, PromotedGame::Vesk, PromotedGame::Orrin}) {
        SCOPED_TRACE(promotionText(game).name);
        EXPECT_EQ(world.find("Our Games")->descendantNamed("Game Name")->get<Text>().text, promotionText(game).name);
        EXPECT_EQ(world.find("Our Games")->descendantNamed("Picture")->get<ImageView>().texture,
                  promotionPicture(game));
        EXPECT_EQ(pressed("Our Games"), game == PromotedGame::Orrin ? settings().links.orrin : settings().links.vesk);
        wait(3s);
    }
}

TEST_F(MenuPromotionTest, TheMoreGamesDialogPlaysATrailerAndInstallsTheOneShown) {
    press("More Games");
    ASSERT_TRUE(shown(menu().MorePanel));
    // This has to be a copy: shownOn() returns the image's own field, which would later be
    // compared with itself and never differ.
    const TexturePtr first = shownOn("Screen");
    wait(0.5s);
    EXPECT_NE(shownOn("Screen"), first) << "the trailer stands still";
    // Bound once, so that the search and the end() it is compared with belong to the same
    // container.
    const auto& orrin = promotionClip(PromotedGame::Orrin);
    EXPECT_NE(std::ranges::find(orrin, shownOn("Screen")), orrin.end());
    EXPECT_EQ(pressed("GET GAME"), settings().links.orrin);

    press("Next Game");
    const auto& vesk = promotionClip(PromotedGame::Vesk);
    EXPECT_NE(std::ranges::find(vesk, shownOn("Screen")), vesk.end());
    EXPECT_EQ(pressed("GET GAME"), settings().links.vesk);
    // With two games, the first step back goes from Vesk to Orrin, and the second passes the first
    // game and lands on Vesk again.
    press("Previous Game");
    press("Previous Game");
    EXPECT_EQ(pressed("GET GAME"), settings().links.vesk) << "back past the first wraps to the last";

    // Comes last because this button also closes the dialog that the other presses need.
    EXPECT_EQ(pressed("OPEN STORE"), settings().links.developer);
    EXPECT_FALSE(shown(menu().MorePanel));
}

TEST_F(MenuPromotionTest, TheSettingsShareTheStorePageAndMailUs) {
    press("Settings");
    ASSERT_TRUE(shown(menu().SettingPanel));
    EXPECT_EQ(pressed("SHARE"), "") << "sharing opens no link";
    EXPECT_EQ(world.service<Clipboard>().text(), settings().links.store);
    const std::string mail = pressed("FEEDBACK");
    EXPECT_TRUE(mail.starts_with("mailto:" + settings().feedbackAddress + "?subject=")) << mail;
    EXPECT_TRUE(shown(menu().SettingPanel)) << "both leave the dialog open";
}

}  // namespace
}  // namespace vx
