#pragma once

#include <string_view>

#include "platform/ui/controls.h"

/// The one look of the game's screens: dark translucent panels, amber for the main action, condensed bold
/// headings, and touch targets no smaller than 7% of the screen's height. Sizes are reference units.
namespace vx::theme {

inline constexpr Color panel = rgb(0x12161d, 0.86f);
inline constexpr Color panelEdge = rgb(0xffffff, 0.08f);
inline constexpr Color amber = rgb(0xffb020);
inline constexpr Color amberText = rgb(0x1a1204);
inline constexpr Color secondary = rgb(0x303743, 0.95f);
inline constexpr Color text = rgb(0xf2f4f7);
inline constexpr Color mutedText = rgb(0xa9b1bd);
inline constexpr Color track = rgb(0x000000, 0.45f);

inline constexpr float corner = 14;
inline constexpr float minTouch = 0.07f * 720;  ///< at 1280x720 and, scaled by height, on every screen
inline constexpr float headingSize = 44;
inline constexpr float bodySize = 24;

enum class Look : std::uint8_t { Main, Secondary };

/// A rounded dark panel filling `rect`'s place; it blocks the fingers that land on it.
ImageView& makePanel(RectTransform& rect);
/// A heading in condensed bold, shrinking to fit its box.
Text& makeHeading(RectTransform& rect, std::string_view words);
Text& makeLabel(RectTransform& rect, std::string_view words, float size = bodySize, Align align = Align::TopLeft);
/// A rounded button with its label; amber for the main action. Pressed and disabled looks come from the tints.
Button& makeButton(RectTransform& rect, std::string_view label, Look look = Look::Main);
/// A rounded track with an amber fill and a round handle.
Slider& makeSlider(RectTransform& rect);

}  // namespace vx::theme
