#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/display.h"
#include "platform/ui/graphics.h"

namespace vx {

/// The letters of a shown text, as one box in window pixels; empty for a text with nothing on the screen.
inline std::optional<Rect> inkOf(const Text& text) {
    const TextLayout& layout = text.layout();
    if (layout.glyphs.empty()) return std::nullopt;
    Vec2 low = layout.glyphs.front().rect.origin, high = low;
    for (const GlyphQuad& glyph : layout.glyphs) {
        low = glm::min(low, glyph.rect.origin);
        high = glm::max(high, glyph.rect.origin + glyph.rect.size);
    }
    return Rect{low, high - low};
}

/// Whether `object` is `root` or lies somewhere below it.
inline bool within(const Object& object, const Object& root) {
    for (const Object* up = &object; up; up = up->parent())
        if (up == &root) return true;
    return false;
}

/// Whether two boxes share more than `slack` pixels each way.
inline bool overlap(const Rect& a, const Rect& b, float slack) {
    return a.origin.x + slack < b.end().x && b.origin.x + slack < a.end().x && a.origin.y + slack < b.end().y &&
           b.origin.y + slack < a.end().y;
}

/// Checks every text shown under `root`, as last laid out, for being cut short, leaving the screen or running into
/// another; `passOver` names the texts that a screen may leave out of the check.
inline void expectTextsClear(World& world, const Object& root, const std::function<bool(const Object&)>& passOver) {
    struct Shown {
        const Text* text;
        Rect ink;
    };
    std::vector<Shown> shown;
    const Vec2 screen = world.service<Display>().size();
    for (const Ref<Text>& text : world.all<Text>()) {
        if (!text->object().activeInScene() || !text->enabled() || text->text.empty()) continue;
        if (!within(text->object(), root) || passOver(text->object())) continue;
        const std::optional<Rect> ink = inkOf(*text);
        if (!ink) continue;
        EXPECT_TRUE(text->layout().fits) << "\"" << text->text << "\" is cut short";
        EXPECT_TRUE(ink->origin.x >= 0 && ink->origin.y >= 0 && ink->end().x <= screen.x && ink->end().y <= screen.y)
            << "\"" << text->text << "\" leaves the screen";
        for (const Shown& other : shown) {
            EXPECT_FALSE(overlap(other.ink, *ink, 1))
                << "\"" << other.text->text << "\" runs into \"" << text->text << "\"";
        }
        shown.push_back({&*text, *ink});
    }
}

}  // namespace vx
