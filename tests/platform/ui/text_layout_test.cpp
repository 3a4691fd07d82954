#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include "platform/ui/graphics.h"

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

/// Big letters at sizes that nothing else uses, until the atlas has filled and begun again.
void fillTheAtlas() {
    const std::uint32_t before = glyphAtlasFills();
    for (int size = 300; glyphAtlasFills() == before && size < 600; ++size)
        layoutText("WMQ", {.size = static_cast<float>(size)}, {{0, 0}, {4000, 1000}}, 1);
    ASSERT_NE(glyphAtlasFills(), before) << "the atlas never filled";
}

/// Whether every letter's place in the atlas holds some ink.
bool lettersInkedInTheAtlas(const TextLayout& layout) {
    const Image& atlas = glyphAtlas()->image();
    for (const GlyphQuad& glyph : layout.glyphs) {
        const Vec2 low = glyph.uv.origin * Vec2{atlas.width, atlas.height};
        const Vec2 high = glyph.uv.end() * Vec2{atlas.width, atlas.height};
        int ink = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) ink += atlas.at(x, y)[3];
        }
        if (ink == 0) return false;
    }
    return true;
}

TEST(TextLayout, AShownTextIsSetAgainWhenTheAtlasFillsAndBeginsAgain) {
    // The text's letters go in late, far down a fresh atlas.
    fillTheAtlas();
    const std::uint32_t fresh = glyphAtlasFills();
    for (int size = 100; size < 111; ++size)
        layoutText("WMQ", {.size = static_cast<float>(size)}, {{0, 0}, {4000, 1000}}, 1);
    ASSERT_EQ(glyphAtlasFills(), fresh);
    Text text;
    text.text = "Hold";
    text.format.size = 61;
    DrawList list;
    Painter drawing(list, {{0, 0}, {2000, 2000}});
    const Rect box{{0, 0}, {400, 100}};
    text.paint(drawing, box, 1, rgb(0xffffff));
    ASSERT_TRUE(lettersInkedInTheAtlas(text.layout()));

    // Other text fills the atlas, which begins again with a few letters at its top: the shown text's old places are
    // empty now, so it must take new ones when it is next drawn.
    fillTheAtlas();
    text.paint(drawing, box, 1, rgb(0xffffff));
    EXPECT_TRUE(lettersInkedInTheAtlas(text.layout()));
}

}  // namespace
}  // namespace vx
