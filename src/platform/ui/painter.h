#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/text_layout.h"

namespace vx {

/// What a UI element draws with: the frame's draw list, clipped to the scroll view it lies in.
class Painter {
public:
    Painter(DrawList& list, Rect clip) : list_(list), clip_(clip) {}

    Rect clip() const { return clip_; }
    /// The part of the clip that also lies inside `rect`; nothing is drawn outside it.
    void narrow(Rect rect);
    void setClip(Rect clip) { clip_ = clip; }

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
    DrawList& list_;
    Rect clip_;
};

/// Channel by channel.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// The overlap of two rectangles; empty if they do not meet.
Rect intersect(Rect a, Rect b);

}  // namespace vx
