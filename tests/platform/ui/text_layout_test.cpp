#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/ui/graphics.h"
#include "platform/ui/painter.h"

namespace vx {
namespace {

TEST(RichText, ShowsTheTextWithoutItsMarkup) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=orange> <b>Mr. Velcott </b></color> is out", " Mr. Velcott  is out"},
        {"<color=#ffb020>gold</color>", "gold"},
        {"a <i>b</i>", "a <i>b</i>"},  // a tag it does not know shows as written
        {"Kill <color=ora", "Kill "},  // a tag being typed shows nothing
        {"Kill <color=orange> <b>the th", "Kill  the th"},
        {"the thug </b></col", "the thug "},
        {"3 < 4", "3 "},  // an open bracket hides what follows until its tag closes
        {"<size=40>big</size>", "big"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(plainText(markup), plain) << markup;
}

TEST(RichText, ReadsColoursByNameAndNumber) {
    Color color;
    ASSERT_TRUE(parseColor("red", color));
    EXPECT_EQ(color, rgb(0xff0000));
    ASSERT_TRUE(parseColor("#ffb020", color));
    EXPECT_EQ(color, rgb(0xffb020));
    ASSERT_TRUE(parseColor("#ffb02080", color));
    EXPECT_NEAR(color.a, 0.5f, 0.01f);
    EXPECT_FALSE(parseColor("#ffb0", color));
    EXPECT_FALSE(parseColor("reddish", color));
}

TEST(TextLayout, ColourMarkupTintsItsLetters) {
    const TextLayout layout = layoutText("a<color=red>b</color>c", {.color = rgb(0xffffff)}, {{0, 0}, {500, 100}}, 1);
    ASSERT_EQ(layout.glyphs.size(), 3U);
    EXPECT_EQ(layout.glyphs[0].color, rgb(0xffffff));
    EXPECT_EQ(layout.glyphs[1].color, rgb(0xff0000));
    EXPECT_EQ(layout.glyphs[2].color, rgb(0xffffff));
}

TEST(TextLayout, WrapsBetweenWordsAndAligns) {
    const std::string briefing = "Eliminate all terrorists on the rooftop before they leave.";
    const Rect box{{0, 0}, {200, 400}};
    const TextLayout wrapped = layoutText(briefing, {.size = 20, .wrap = true}, box, 1);
    EXPECT_GT(wrapped.lines, 1);
    EXPECT_LE(wrapped.extent.x, 200);
    for (const GlyphQuad& glyph : wrapped.glyphs) EXPECT_LE(glyph.rect.end().x, 201);

    const TextLayout centred = layoutText("OK", {.size = 20, .align = Align::Centre}, box, 1);
    ASSERT_FALSE(centred.glyphs.empty());
    const float left = centred.glyphs.front().rect.origin.x;
    const float right = centred.glyphs.back().rect.end().x;
    EXPECT_NEAR((left + right) / 2, 100, 3);
    EXPECT_NEAR(centred.glyphs.front().rect.centre().y, 200, 10);
}

TEST(TextLayout, BestFitShrinksUntilItFits) {
    const TextFormat format{.size = 40, .wrap = false, .minSize = 10};
    const TextLayout layout = layoutText("A very long heading indeed", format, {{0, 0}, {200, 50}}, 1);
    EXPECT_TRUE(layout.fits);
    EXPECT_LT(layout.size, 40);
    EXPECT_LE(layout.extent.x, 200.5f);
    const TextLayout roomy = layoutText("Short", format, {{0, 0}, {400, 60}}, 1);
    EXPECT_EQ(roomy.size, 40);
}

TEST(TextLayout, LettersAreSetAtThePixelSizeTheyShowAt) {
    const TextLayout small = layoutText("Mission", {.size = 20}, {{0, 0}, {1000, 100}}, 1);
    const TextLayout large = layoutText("Mission", {.size = 20}, {{0, 0}, {1000, 100}}, 2);
    EXPECT_EQ(small.size, 20);
    EXPECT_EQ(large.size, 40);
    EXPECT_NEAR(large.extent.x, 2 * small.extent.x, 4);
}

TEST(TextLayout, ATextIsSetAgainOnceTheAtlasBeganAgain) {
    // Many window sizes' worth of letters fill the atlas, which then begins again: a text set before points at
    // letters that are no longer there, and a text graphic must notice and set itself again.
    Text heading;
    heading.text = "Mission";
    heading.format = {.size = 20};
    DrawList list;
    Painter painter(list, {{0, 0}, {1000, 1000}});
    heading.paint(painter, {{0, 0}, {1000, 100}}, 1, rgb(0xffffff));
    const TextLayout before = heading.layout();
    ASSERT_TRUE(before.current());
    for (int pixels = 20; pixels < 400 && before.current(); pixels += 3) {
        layoutText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", {.size = static_cast<float>(pixels)},
                   {{0, 0}, {100000, 1000}}, 1);
    }
    ASSERT_FALSE(before.current()) << "the atlas never filled";
    heading.paint(painter, {{0, 0}, {1000, 100}}, 1, rgb(0xffffff));
    EXPECT_TRUE(heading.layout().current());
    ASSERT_EQ(heading.layout().glyphs.size(), before.glyphs.size());

    // A text longer than what is left begins the atlas again part of the way: all its letters are in the new one.
    std::string longText;
    for (int pixels = 0; pixels < 60 && longText.size() < 4000; ++pixels) longText += "Quick brown foxes jump. ";
    const TextLayout large = layoutText(longText, {.size = 90, .wrap = true}, {{0, 0}, {4000, 100000}}, 1);
    EXPECT_TRUE(large.current());
}

}  // namespace
}  // namespace vx
