/*
 * Checks the promotion components in small scenes built by hand, and the escaping of the feedback
 * mail link without a world. The fixture replaces the world's link opener with one that records
 * each link in `opened`, so a click can be judged by the link it asked for. The scenes get a step
 * after they are built, before anything is read from them, and the timed changes are reached by
 * waiting.
 */
#include "services/promotion/promotion.h"

#include "platform/sdk/link_opener.h"
#include "services/share/share.h"
#include "support/world_test.h"

namespace vx {
namespace {

class PromotionTest : public WorldTest {
protected:
    std::vector<std::string> opened;
    PromotionTest() {
        // Answers true, as though the link had opened, and only notes it.
        world.provide<LinkOpener>(std::make_unique<LinkOpener>([this](const std::string& link) {
            opened.push_back(link);
            return true;
        }));
    }
    // The button and the image sit on the same object, which lets the test go from an image to the
    // button that opens its link.
    ImageView& picture(Object& parent, std::string_view name) {
        Object& child = parent.addChild(name);
        child.add<RectTransform>();
        child.add<Button>();
        return child.add<ImageView>();
    }
};

TEST_F(PromotionTest, EachOfTwoPicturesOpensTheLinkOfWhatItShows) {
    InhouseAds* ads = nullptr;
    std::vector<TexturePtr> images;
    // Each texture is an object of its own, so comparing pointers tells the four apart although
    // their pixels match.
    for (int i = 0; i < 4; ++i) images.push_back(std::make_shared<Texture>(Image(1, 1)));
    world.build([&](World& w) {
        Object& root = w.create("Promotions");
        ads = &root.add<InhouseAds>();
        for (int i = 0; i < 4; ++i)
            ads->ads.push_back({images[static_cast<std::size_t>(i)], fmt::format("https://g/{}", i)});
        ads->adImage1 = &picture(root, "One");
        ads->adImage2 = &picture(root, "Two");
    });
    step();
    // Across several changes, each picture's link is that of its own picture.
    for (int change = 0; change < 6; ++change) {
        for (ImageView* image : {ads->adImage1.get(), ads->adImage2.get()}) {
            const auto shown = std::ranges::find(images, image->texture) - images.begin();
            opened.clear();
            image->object().get<Button>().onClick();
            ASSERT_EQ(opened.size(), 1U);
            EXPECT_EQ(opened[0], fmt::format("https://g/{}", shown)) << "change " << change;
        }
        wait(3.05s);
    }
}

TEST_F(PromotionTest, TrailersWrapBothWays) {
    CPad2* panel = nullptr;
    world.build([&](World& w) {
        panel = &w.create("Trailers").add<CPad2>();
        for (const char* name : {"a", "b", "c"}) panel->ad.push_back({name, {}, std::string("https://") + name});
    });
    step();
    // The list starts at "a", so one step back wraps to "c" and one step forward from there wraps
    // to "a". The wait then passes one 10 s change but not a second, which leaves "b".
    panel->PreviousAero();
    EXPECT_EQ(panel->GameLink, "https://c");
    panel->NextAero();
    EXPECT_EQ(panel->GameLink, "https://a");
    wait(10.1s);
    EXPECT_EQ(panel->GameLink, "https://b") << "moves on by itself every 10 s";
}

TEST(FeedbackMail, SubjectAndBodyAreEscaped) {
    const std::string link = SendMailClass::mailLink("feedback@example.com");
    EXPECT_EQ(link,
              "mailto:feedback@example.com?subject=Vexmoor%3fFEEDBACK&body=Please%20Enter%20your%20message%20here"
              "%0a%0a%0a%0a________%0a%0a%0a%0a________");
    // The letter é is two bytes in UTF-8, c3 and a9, and each is escaped by itself in lower-case
    // hex. A space becomes %20, not a plus sign.
    EXPECT_EQ(SendMailClass::MyEscapeURL("a+b é"), "a%2bb%20%c3%a9");
}

}  // namespace
}  // namespace vx
