#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"

namespace vx {

/// Something a UI element shows. With `raycastTarget` it also catches fingers, for its own control or any control
/// above it, and so blocks whatever lies under it: a dialog's panel shields the screen behind.
class Graphic : public Component {
public:
    Color color = rgb(0xffffff);
    bool raycastTarget = true;

    /// Draws into `rect` (pixels) at `unit` pixels a reference unit; `tint` comes from the controls above it.
    virtual void paint(Painter& painter, Rect rect, float unit, Color tint) = 0;
};

/// A plain colour or a picture, with rounded corners, nine-slice borders, fills and kept proportions.
class ImageView : public Graphic {
public:
    enum class Fill : std::uint8_t { None, Horizontal, Vertical, Radial };

    TexturePtr texture;  ///< none draws `color` alone
    Rect uv{{0, 0}, {1, 1}};
    /// Nine-slice borders in texture pixels: left, top, right, bottom. Zero draws the picture whole.
    Vec4 border{0};
    /// Rounded corners in reference units, on a picture made by our own code; ignored with a texture.
    float cornerRadius = 0;
    bool preserveAspect = false;

    Fill fill = Fill::None;
    /// Fills from the right, from the top, or anticlockwise, in place of from the left, bottom, or clockwise from the
    /// top.
    bool fillFromEnd = false;
    float fillAmount() const { return fillAmount_; }
    /// Clamped to exactly 0 and 1.
    void setFillAmount(float amount);

    void paint(Painter& painter, Rect rect, float unit, Color tint) override;

private:
    float fillAmount_ = 1;
};

/// A text, with markup, alignment, wrapping and shrinking to fit, and an outline or shadow for text over the 3D view.
class Text : public Graphic {
public:
    enum class Effect : std::uint8_t { None, Shadow, Outline };

    std::string text;
    TextFormat format;
    Effect effect = Effect::None;
    Color effectColor = rgb(0x000000, 0.6f);
    float effectDistance = 1.5f;  ///< reference units

    Text() { raycastTarget = false; }

    /// As set for the last picture.
    const TextLayout& layout() const { return layout_; }

    void paint(Painter& painter, Rect rect, float unit, Color tint) override;

private:
    TextLayout layout_;
    std::string laidText_;  ///< what `layout_` was set from, so that an unchanged text is not set again
    TextFormat laidFormat_;
    Rect laidBox_;
    float laidUnit_ = 0;
};

/// The rounded rectangle that panels and buttons are cut from: white, `radius` pixels to a corner, smooth edges.
const TexturePtr& roundedCorners();
inline constexpr float roundedCornersRadius = 32;  ///< pixels in `roundedCorners()`
inline constexpr float roundedCornersSize = 72;    ///< its width and height, with a solid middle

}  // namespace vx
