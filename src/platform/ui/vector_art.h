#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace vx {

/// An outline made of straight and curved pieces, in pixels of the picture it is drawn into, y down.
class Path {
public:
    Path& moveTo(Vec2 point);
    Path& lineTo(Vec2 point);
    Path& quadTo(Vec2 control, Vec2 point);
    Path& cubicTo(Vec2 first, Vec2 second, Vec2 point);
    /// Along a circle about `centre`, from `from` to `to` degrees clockwise from straight right.
    Path& arc(Vec2 centre, float radius, float from, float to);
    Path& close();

    Path& circle(Vec2 centre, float radius);
    Path& roundedRect(Rect rect, float radius);
    Path& polygon(const std::vector<Vec2>& corners);

    /// Each piece as a run of points; closed pieces end where they began.
    const std::vector<std::vector<Vec2>>& pieces() const { return pieces_; }
    const std::vector<bool>& closed() const { return closed_; }

private:
    std::vector<std::vector<Vec2>> pieces_;
    std::vector<bool> closed_;
};

/// Draws paths into a picture with smooth edges, for the game's drawn icons.
class VectorImage {
public:
    VectorImage(int width, int height) : image_(width, height) {}
    /// Drawing over a picture already made, such as a backdrop shared by many frames.
    explicit VectorImage(Image base) : image_(std::move(base)) {}

    /// The inside by the non-zero rule, so that overlapping pieces add up and a reversed piece cuts a hole.
    void fill(const Path& path, Color color);
    /// Round joins and caps, `width` pixels wide.
    void stroke(const Path& path, float width, Color color);
    /// Makes transparent what `path` covers: a keyhole, a gap.
    void erase(const Path& path);
    void eraseStroke(const Path& path, float width);

    const Image& image() const { return image_; }
    Image take() { return std::move(image_); }

private:
    void blend(const std::vector<float>& coverage, Color color, bool erasing);
    std::vector<float> fillCoverage(const Path& path) const;
    std::vector<float> strokeCoverage(const Path& path, float width) const;

    Image image_;
};

}  // namespace vx
