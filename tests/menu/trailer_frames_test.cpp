#include "menu/menu_fixture.h"
#include "platform/sdk/promotion_art.h"
#include "services/promotion/promotion.h"

namespace vx {
namespace {

class TrailerFramesTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        save().set(keys::firstTime, 1);
        open();
    }
    CPad2& trailers() { return menu().MorePanel->descendantNamed("Panel")->get<CPad2>(); }
    std::size_t framesHeld() {
        std::size_t frames = 0;
        for (const cpAds& entry : trailers().ad) frames += entry.videoClip.size();
        return frames;
    }
};

// The title screen holds no trailer frame until "More Games" opens, and lets every one go when it closes, to be drawn
// again at the next opening.
TEST_F(TrailerFramesTest, AreDrawnWhileTheDialogIsOpenAndFreedWhenItCloses) {
    EXPECT_EQ(framesHeld(), 0U);
    std::weak_ptr<Texture> lastShown;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        press("More Games");
        ASSERT_TRUE(shown(menu().MorePanel));
        EXPECT_EQ(framesHeld(), 2 * promotionClip(PromotedGame::Orrin).size());
        const TexturePtr& screen = world.find("Screen")->get<ImageView>().texture;
        ASSERT_TRUE(screen);
        EXPECT_TRUE(lastShown.expired()) << "the last opening's frames were kept";
        lastShown = screen;
        wait(0.5s);

        press("NOT NOW");
        EXPECT_EQ(framesHeld(), 0U);
        EXPECT_FALSE(world.find("Screen")) << "the dialog is still shown";
    }
    EXPECT_TRUE(lastShown.expired()) << "a frame outlives the dialog";
}

}  // namespace
}  // namespace vx
