#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace vx {

/// The typefaces that ship beside the program.
enum class Face : std::uint8_t { Regular, Bold, CondensedBold };

/// Where text sits in its box: a row (top, middle, bottom) and a column (left, centre, right).
enum class Align : std::uint8_t { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set.
struct TextFormat {
    Face face = Face::Regular;
    float size = 28;  ///< the height of a line's letters, in the units of the box
    Color color = rgb(0xffffff);
    Align align = Align::TopLeft;
    bool wrap = true;      ///< breaks lines between words at the box's width
    bool richText = true;  ///< reads `<color=...>`, `<b>` and `<size=...>`
    float minSize = 0;     ///< above 0, shrinks the text down to this size until it fits the box
    float lineSpacing = 1;
};

/// One letter placed on the screen, with its place in the glyph atlas.
struct GlyphQuad {
    Rect rect;
    Rect uv;
    Color color;
};

/// A text set in a box: its letters and how much room they take.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    float size = 0;  ///< in pixels, after any shrinking
    Vec2 extent;     ///< of the lines, in pixels
    int lines = 0;
    bool fits = true;
    int atlasGeneration = 0;  ///< of the glyph atlas that the letters were placed in

    /// False once the glyph atlas has been begun again: the letters' places are then someone else's.
    bool current() const;
};

/// Sets `text` in `box` (pixels), `pixelsPerUnit` pixels to each unit of the format's sizes. Letters are rasterised at
/// the pixel size they are shown at, so text is sharp in any window. A tag that is still being typed (an opening `<`
/// with no `>` yet) shows nothing, and a tag the markup does not know shows as it is written.
TextLayout layoutText(std::string_view text, const TextFormat& format, Rect box, float pixelsPerUnit);

/// The text without its markup, as a player reads it.
std::string plainText(std::string_view markup);

/// The picture that every `GlyphQuad` is cut from; white letters on transparency, to be tinted.
const TexturePtr& glyphAtlas();

/// A colour by its markup name ("red", "orange") or `#rrggbb` / `#rrggbbaa`; false if it is neither.
bool parseColor(std::string_view text, Color& color);

}  // namespace vx
