#include <gtest/gtest.h>

#include "content/scenes/second_menus/front_ends.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "support/world_test.h"

namespace vx::second_menus {
namespace {

/// How far right of the picture's middle its ink lies, as a share of its width: a right-pointing triangle is wide
/// at its left, so its weight lies left of the middle, and a left-pointing one's right of it.
float inkRightOfMiddle(const Image& image) {
    double weighted = 0, total = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double alpha = image.at(x, y)[3];
            weighted += alpha * x;
            total += alpha;
        }
    }
    return static_cast<float>(weighted / total / image.width - 0.5);
}

/// Every object of this name under `root`, shown or not.
void collect(Object& root, std::string_view name, std::vector<Object*>& found) {
    if (root.name() == name) found.push_back(&root);
    for (Object* child : root.children()) collect(*child, name, found);
}

class FrontEndArrows : public WorldTest {};

TEST_F(FrontEndArrows, BackAndPreviousPointLeftAndNextPointsRight) {
    const struct {
        const char* what;
        void (*build)(World&);
        const char* canvas;
        std::vector<std::string_view> left, right;
    } cases[] = {
        {"panel menu",
         &buildPanelMenu,
         "Panel Canvas",
         {"Back", "Previous Rifle", "Previous Part"},
         {"Next Rifle", "Next Part"}},
        {"carousel",
         &buildCarouselMenu,
         "Carousel Canvas",
         {"Back", "Rifle 1", "Previous Mission", "SCOPE Left"},
         {"Rifle 2", "Next Mission", "SCOPE Right"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        World built;
        built.service<Preferences>();
        each.build(built);
        const auto check = [&](std::string_view name, bool pointsLeft) {
            SCOPED_TRACE(name);
            std::vector<Object*> buttons;
            collect(*built.find(each.canvas), name, buttons);
            EXPECT_FALSE(buttons.empty());
            for (const Object* button : buttons) {
                const Ref<Object> icon = button->childNamed("Icon");
                ASSERT_TRUE(icon);
                const float lean = inkRightOfMiddle(icon->get<ImageView>().texture->image());
                EXPECT_EQ(lean > 0.02f, pointsLeft) << lean;
                EXPECT_EQ(lean < -0.02f, !pointsLeft) << lean;
                // A mirrored button would also mirror the finger's target, so none is.
                for (const Object* up = icon.get(); up; up = up->parent()) {
                    EXPECT_GT(up->localScale().x, 0) << up->name();
                }
            }
        };
        for (std::string_view name : each.left) check(name, true);
        for (std::string_view name : each.right) check(name, false);
    }
}

}  // namespace
}  // namespace vx::second_menus
