#pragma once

#include <optional>

#include "platform/render/draw_list.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

namespace vx {

/// What a UI element draws with: the frame's draw list, clipped to the scroll view it lies in. Rectangles are in the
/// element's own frame, which `frame` takes to the window, so that a turned element draws turned; the clip is in
/// window pixels.
class Painter {
public:
    Painter(DrawList& list, Rect clip) : list_(list), clip_(clip) {}

    Rect clip() const { return clip_; }
    /// Nothing is drawn outside `rect` (in the frame) from now until the clip is set again.
    void narrow(Rect rect);
    /// Also forgets what `narrow` cut away.
    void setClip(Rect clip) {
        clip_ = clip;
        cut_.reset();
    }
    void setFrame(const FlatTransform& frame) { frame_ = frame; }

    void fill(Rect rect, Color color);
    void image(const TexturePtr& texture, Rect rect, Rect uv, Color color);
    /// A picture drawn as nine pieces, so that its `border` (pixels on screen: left, top, right, bottom) keeps its
    /// shape while the middle stretches; `inset` is the same border as a fraction of the texture.
    void sliced(const TexturePtr& texture, Rect rect, Vec4 border, Vec4 inset, Color color);
    /// A fan around `centre`; each corner carries its own uv.
    void fan(const TexturePtr& texture, const std::vector<DrawList::Vertex>& corners);
    /// The letters moved by `offset`, their colours multiplied by `tint`, or all in `recolor` (for shadows).
    void text(const TextLayout& layout, Vec2 offset, Color tint, const Color* recolor = nullptr);

private:
    /// The corners of `rect` on the window, with their uv, colour, in the order of `DrawList::quad`.
    void turnedQuad(Rect rect, Rect uv, Color color);

    DrawList& list_;
    Rect clip_;
    FlatTransform frame_;
    std::optional<Rect> cut_;  ///< what `narrow` keeps of a turned frame, in the frame, since a scissor cannot turn
};

/// Channel by channel.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// The overlap of two rectangles; empty if they do not meet.
Rect intersect(Rect a, Rect b);

}  // namespace vx
