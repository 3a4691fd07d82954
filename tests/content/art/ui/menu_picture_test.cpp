/*
 * Builds a mission menu from theme widgets, rasterises its draw list into an image in memory and
 * saves one PNG for each window size. The test sets the display size, calls build, steps the world
 * and only then reads the draw list, controls and visible texts from the Ui service. A few checks
 * on pixels and controls catch gross breakage, while the finish is left to the person who opens
 * the picture.
 */
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "platform/ui/draw_list_raster.h"
// The order matters: the picture writer's code is compiled here, for this file alone.

#include <filesystem>

#include "content/art/ui/icons.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A menu built from the theme, drawn on the processor at several window sizes and saved for a person to look at.
class MenuPicture : public WorldTest, public ::testing::WithParamInterface<Vec2> {
protected:
    // Puts everything under one Menu object with a Canvas. The names given to the PLAY and LOCKED
    // buttons and the heading's text are what the test searches for, so a change here has to be
    // made there too.
    void build() {
        world.build([this](World& w) {
            Object& root = w.create("Menu");
            root.add<Canvas>();
            // A stand-in for the 3D view behind: a dusk sky.
            RectTransform& sky = addElement(root, "Sky").stretch();
            sky.object().add<ImageView>().color = rgb(0x33475e);
            RectTransform& ground = addElement(sky.object(), "Ground");
            // Anchored from 0.62 of the sky's height to its far edge with no size of its own, so
            // the horizon keeps its proportion in every window.
            ground.anchorMin = {0, 0.62f};
            ground.anchorMax = {1, 1};
            ground.size = {0, 0};
            ground.object().add<ImageView>().color = rgb(0x26303a);

            RectTransform& panel = addElement(root, "Panel").place({0.5f, 0.5f}, {0, 0}, {760, 560});
            theme::makePanel(panel);
            theme::makeHeading(addElement(panel.object(), "Heading").place({0, 0}, {36, 24}, {520, 60}),
                               "SELECT MISSION");
            // Hung from the panel's right edge, hence the negative offset that brings it inwards.
            RectTransform& coins = addElement(panel.object(), "Coins").place({1, 0}, {-36, 30}, {160, 48});
            RectTransform& coinIcon = addElement(coins.object(), "Icon").place({0, 0.5f}, {0, 0}, {44, 44});
            ImageView& coinImage = coinIcon.object().add<ImageView>();
            coinImage.texture = icons::texture(icons::Icon::Coin);
            coinImage.preserveAspect = true;
            theme::makeLabel(addElement(coins.object(), "Amount").place({1, 0.5f}, {0, 0}, {108, 44}), "12,450", 30,
                             Align::Right)
                .format.face = Face::CondensedBold;

            // The briefing mixes plain words with nested colour and bold tags, so the picture
            // shows marked-up text in the muted colour of the rest.
            Text& briefing =
                theme::makeLabel(addElement(panel.object(), "Briefing").place({0, 0}, {36, 100}, {688, 110}),
                                 "Three men are planning where to sell their drugs. Kill <color=orange><b>the "
                                 "guy with the blue shirt</b></color>, he is the boss of this plan.");
            briefing.color = theme::mutedText;

            const char* labels[] = {"PLAY", "UPGRADE", "RIFLES"};
            for (int i = 0; i < 3; ++i) {
                RectTransform& place =
                    addElement(panel.object(), labels[i]).place({0, 0}, {36 + 232.0f * i, 236}, {212, 64});
                theme::makeButton(place, labels[i], i == 0 ? theme::Look::Main : theme::Look::Secondary);
            }
            RectTransform& locked = addElement(panel.object(), "Locked").place({0, 0}, {36, 318}, {212, 64});
            // Has the same look as PLAY but is switched off, so the picture shows the disabled
            // style and the test can expect findControl to pass over it.
            theme::makeButton(locked, "LOCKED", theme::Look::Main).interactable = false;

            theme::makeLabel(addElement(panel.object(), "SoundLabel").place({0, 0}, {272, 322}, {140, 56}), "Sound", 26,
                             Align::Left);
            theme::makeSlider(addElement(panel.object(), "Sound").place({0, 0}, {392, 318}, {332, 64})).setValue(0.65f);

            // The icons in a row, and a radial and a straight fill.
            for (int i = 0; i < static_cast<int>(icons::Icon::Count); ++i) {
                // Steps of 40.5 leave 6.5 between icons 34 wide. An eighteenth icon would end at
                // 758.5, just inside the panel, and a nineteenth would stick out.
                RectTransform& place = addElement(panel.object(), "Icon")
                                           .place({0, 0}, {36 + 40.5f * static_cast<float>(i), 414}, {34, 34});
                ImageView& image = place.object().add<ImageView>();
                image.texture = icons::texture(static_cast<icons::Icon>(i));
                image.preserveAspect = true;
            }
            RectTransform& ring = addElement(panel.object(), "Timer").place({0, 0}, {36, 470}, {64, 64});
            ImageView& timer = ring.object().add<ImageView>();
            timer.texture = icons::texture(icons::Icon::Clock);
            timer.color = theme::amber;
            // Both fills stop partway, so the picture shows the filled share and the missing one.
            timer.fill = ImageView::Fill::Radial;
            timer.setFillAmount(0.7f);
            RectTransform& bar = addElement(panel.object(), "Loading").place({0, 0}, {124, 490}, {600, 24});
            ImageView& back = bar.object().add<ImageView>();
            back.color = theme::track;
            back.cornerRadius = 12;
            // Stretched over the whole track and cut by the fill amount rather than resized: 0.42
            // of 600 shows 252.
            RectTransform& fill = addElement(bar.object(), "Fill").stretch();
            ImageView& front = fill.object().add<ImageView>();
            front.color = theme::amber;
            front.cornerRadius = 12;
            front.fill = ImageView::Fill::Horizontal;
            front.setFillAmount(0.42f);
        });
    }
};

TEST_P(MenuPicture, LooksFinishedAtEverySize) {
    const Vec2 size = GetParam();
    // Set before the menu is built and stepped, so the layout works from the size under test.
    world.service<Display>().setSize(size);
    build();
    step(2);
    // One picture pixel stands for one window unit, which lets control rectangles serve as picture
    // coordinates below.
    Image picture(static_cast<int>(size.x), static_cast<int>(size.y));
    raster::draw(world.service<Ui>().drawList(), picture);
    std::filesystem::create_directories("pictures");
    raster::save(picture, fmt::format("pictures/menu_{}x{}.png", size.x, size.y));

    // The main button is amber at its middle, and its label dark on it.
    const auto play = world.service<Ui>().findControl("PLAY");
    ASSERT_TRUE(play);
    // That is 50.4 at a height of 720, 42 at 600 and 75.6 at 1080.
    EXPECT_GE(play->rect.size.y, 0.07f * size.y) << "a touch target of at least 7% of the height";
    // Samples the button six pixels in from its left edge at half its height, so the label in the
    // middle does not decide the colour.
    const Vec2 edge = play->rect.origin + Vec2{6, play->rect.size.y * 0.5f};
    const std::uint8_t* amber = picture.at(static_cast<int>(edge.x), static_cast<int>(edge.y));
    // Amber means strong red, fair green and little blue, with slack for shading.
    EXPECT_GT(amber[0], 220);
    EXPECT_GT(amber[1], 150);
    EXPECT_LT(amber[2], 80);
    EXPECT_FALSE(world.service<Ui>().findControl("LOCKED")) << "a disabled control cannot be tapped";
    const auto texts = world.service<Ui>().visibleTexts();
    EXPECT_NE(std::ranges::find(texts, "SELECT MISSION"), texts.end());
}

// The shapes run from 4:3 through 16:9 to a wide 21:9. The size is part of the picture's name, so
// the runs do not overwrite one another.
INSTANTIATE_TEST_SUITE_P(Windows, MenuPicture, ::testing::Values(Vec2{1280, 720}, Vec2{800, 600}, Vec2{2520, 1080}));

}  // namespace
}  // namespace vx
