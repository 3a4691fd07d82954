#pragma once

#include "content/art/ui/screen_kit.h"

namespace vx::second_menus {

/// A stat of a rifle card: its caption above, and below it the bar (a full finger high, its track across the middle)
/// with the value beside the track, both centred on the same line, so that the caption clears the bar's knob.
inline screen_kit::StatParts statLine(Object& parent, std::string_view name, std::string_view caption, Vec2 position,
                                      float width, float max) {
    using namespace screen_kit;
    constexpr float height = 22 + theme::minTouch;  ///< the caption's line, then the bar's
    constexpr float valueWidth = 88;
    Object& row = at(parent, name, {0, 0}, position, {width, height}).object();
    words(row, "Caption", caption, {0, 0}, {0, 0}, {width - valueWidth, 22}, 18, Align::Left, Face::CondensedBold)
        .color = theme::mutedText;
    Slider& slider = theme::makeSlider(at(row, "Bar", {0, 1}, {0, 0}, {width - valueWidth - 12, theme::minTouch}));
    slider.min = 0;
    slider.max = max;
    slider.interactable = false;
    slider.disabledTint = rgb(0xffffff);
    Text& value =
        words(row, "Value", "", {1, 1}, {0, 0}, {valueWidth, theme::minTouch}, 24, Align::Right, Face::CondensedBold);
    return {&slider, &value};
}

}  // namespace vx::second_menus
